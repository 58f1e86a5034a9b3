#pragma once

#include <QString>

namespace orv {

namespace media {

// The file the recording window `AUDIO` opens: the record step names it just
// before it shows the window (the maintenance window's public AUDIODATA). It
// lasts the run, as the window comes and goes.
struct RecordingFile {
    QString AUDIODATA;  // full path of the WAV file
};

}  // namespace media
}  // namespace orv
