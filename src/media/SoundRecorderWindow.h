#pragma once

#include <QDialog>
#include <QHash>
#include <QPointer>

class QPushButton;

namespace orv {

class MciDevice;
class MciControlBar;

// Our sound recorder: a window of its own for one WAV file, shown without
// waiting, where the user plays the file, records a new take and saves it.
// One window per file; opening a file whose window is open brings that
// window to the front.
class SoundRecorderWindow : public QDialog {
    Q_OBJECT
public:
    explicit SoundRecorderWindow(const QString& realPath);
    ~SoundRecorderWindow() override;

    // Opens (or raises) the recorder window of an existing file.
    static SoundRecorderWindow* openFor(const QString& realPath);
    // The open recorder window of a file, if any.
    static SoundRecorderWindow* windowFor(const QString& realPath);

    const QString& path() const { return path_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void saveClicked();

    QString path_;
    // The controls: the multimedia control ("mmcAudio"), its face, and the
    // buttons "saveButton" and "closeButton".
    MciDevice* mmc = nullptr;
    MciControlBar* bar = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* closeButton = nullptr;
};

// The open recorder windows of the run, by file.
struct SoundRecorderWindows {
    QHash<QString, QPointer<SoundRecorderWindow>> byPath;
    ~SoundRecorderWindows();
};

}  // namespace orv
