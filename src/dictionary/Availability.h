#pragma once

#include <QObject>
#include <QVariant>
#include <array>

#include "dictionary/Languages.h"
#include "platform/Paths.h"

namespace orv {

class AppError;
struct PictureHandover;

namespace db {
class Recordset;
}

enum class MediaKind { Audio, Dialogue, Multimedia };

// The rule by which an entry's media file counts as present: the program
// folder followed by the stored path names an existing file (not a folder).
// Empty, Null, unsafe and unreadable paths count as missing; `why` receives
// the error number (53 no file, 76 no folder, 75 folder or refused).
// `mediaFile` gives the resolved value, for callers that go on to use the
// file; `mediaFileExists` reads it; `Media_File_Exists` is the same rule for
// the run's program folder.
fs::MediaFile mediaFile(const QString& programFolder, const QVariant& storedPath);
bool mediaFileExists(const QString& programFolder, const QVariant& storedPath, long* why = nullptr);
bool Media_File_Exists(const QVariant& storedPath, long* why = nullptr);

// True when the path names a picture the program can paint: the last
// extension is jpg, jpeg, gif, bmp or png, in any letter case.
bool isPicturePath(const QString& path);

// The twelve availability boxes, one model that every window showing them
// observes. Box numbers are the controls' own: 1-3 English, 7-9 Yoruba,
// 10-12 Ibo, 13-15 Hausa (audio, dialogue, multimedia each).
class AvailabilityModel : public QObject {
    Q_OBJECT
public:
    static int boxNumber(Lang lang, MediaKind kind);
    static QString toolTip(int box);
    static const std::array<int, 12>& boxes();

    bool value(int box) const;
    void set(int box, bool present);
    void clearAll();

Q_SIGNALS:
    void changed(int box, bool present);

private:
    std::array<bool, 16> values_{};
};

// What the availability methods work on: the entry recordset, the main
// window's picture hand-over and the twelve boxes.
struct AvailabilityContext {
    const db::Recordset& entries;
    PictureHandover& main;
    AvailabilityModel& boxes;
    QString programFolder;

    // The run's recordset, state and boxes.
    static AvailabilityContext fromRun();
};

// Runs one availability method on the current entry: sets its box and, for
// a multimedia method whose language tag is in `exttest`, prepares
// `Multimedia99` / `Do_not_display_pic`. Raises the row error when there is
// no current row and the picture step must read it.
void refreshAvailability(const AvailabilityContext& c, Lang lang, MediaKind kind);

// All twelve, in the order Yoruba, English, Ibo, Hausa; audio, dialogue,
// multimedia each.
void refreshAllAvailability(const AvailabilityContext& c);

// The same on the run's shared recordset, for the windows.
void refreshAvailability(Lang lang, MediaKind kind);
void refreshAllAvailability();

}  // namespace orv
