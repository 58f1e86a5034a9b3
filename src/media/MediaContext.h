#pragma once

#include <QString>
#include <functional>

namespace orv {

class AudioDevice;
class Shell;
class Ui;
struct ImportChoice;
struct PictureHandover;
struct Settings;

namespace db {
class Recordset;
}

namespace media {

struct RecordingFile;

// What the entry media steps work on, handed in by whoever runs them: the
// program's wiring builds it from the run (fromRun), tests from a temporary
// dictionary and fakes.
struct MediaContext {
    db::Recordset& entries;  // the shared entry recordset; steps work on its current row
    PictureHandover& main;   // exttest, Multimedia99
    ImportChoice& import;    // the import choice, file_cancel
    RecordingFile& recording;  // AUDIODATA, the file the recording window opens
    AudioDevice& audio;      // asked whether anything can be recorded
    Shell& shell;            // opens documents, starts a configured recorder program
    const Settings& settings;
    QString programFolder;
    Ui& ui;
    // The windows the steps open: the recording window `AUDIO`, shown
    // modally on `recording.AUDIODATA`, and the sound recorder on a real file.
    std::function<void()> showRecordingWindow;
    std::function<void(const QString& realPath)> openRecorder;

    // The run's recordset, window states, services and windows.
    static MediaContext fromRun();
};

}  // namespace media
}  // namespace orv
