#pragma once

#include <QString>
#include <functional>

#include "dictionary/PictureHandover.h"
#include "dictionary/SearchHandover.h"
#include "entryview/ShownEntryCopy.h"

namespace orv {

class AudioDevice;
class AvailabilityModel;

namespace db {
class Recordset;
}

namespace media {
struct AudioLoopContext;
}

namespace entryview {

// What the result windows work on, handed to each when it is made: the
// shared entry recordset (its cursor is the entry shown), the parts of the
// main window's public variables they read and write, the availability
// boxes' model, the sound device and the program folder stored paths are
// resolved in.
struct ResultContext {
    db::Recordset& entries;
    PictureHandover& picture;
    SearchHandover& search;
    ShownEntryCopy& entryCopy;  // taken for the maintenance window
    AvailabilityModel& availability;
    // The run may change its device while a window is open.
    std::function<AudioDevice&()> audio;
    QString programFolder;

    // The audio searches' loop over the same recordset, with the run's Ui.
    media::AudioLoopContext loopContext() const;

    // The run's: the one place the result windows are tied to the program.
    // A window made without a context (by its slot) takes this one.
    static ResultContext fromRun();
};

}  // namespace entryview
}  // namespace orv
