/*
 * Gathers the program-wide objects the result windows work on into one context, and derives the
 * audio search loop's context from it.
 */
#include "entryview/ResultContext.h"

#include "dictionary/AppContext.h"
#include "dictionary/Availability.h"
#include "dictionary/DataEnvironment.h"
#include "media/AudioSearchLoop.h"
#include "platform/Ui.h"

namespace orv::entryview {

media::AudioLoopContext ResultContext::loopContext() const { return {entries, ui(), programFolder, {}}; }

ResultContext ResultContext::fromRun() {
    AppContext& a = app();
    // The device is fetched anew at each call of the lambda, whereas the program folder is read
    // once here.
    return {a.data().rsCommand1(),
            a.state<PictureHandover>(),
            a.state<SearchHandover>(),
            a.state<ShownEntryCopy>(),
            a.state<AvailabilityModel>(),
            []() -> AudioDevice& { return app().audio(); },
            a.programFolder()};
}

}  // namespace orv::entryview
