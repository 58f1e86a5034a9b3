// The availability rule and methods on the run's program folder, shared
// recordset and window state, for the windows that call them by name.
#include "dictionary/AppContext.h"
#include "dictionary/Availability.h"
#include "dictionary/DataEnvironment.h"
#include "dictionary/PictureHandover.h"

namespace orv {

AvailabilityContext AvailabilityContext::fromRun() {
    AppContext& a = app();
    return {a.data().rsCommand1(), a.state<PictureHandover>(), a.state<AvailabilityModel>(), a.programFolder()};
}

bool Media_File_Exists(const QVariant& storedPath, long* why) {
    return mediaFileExists(app().programFolder(), storedPath, why);
}

void refreshAvailability(Lang lang, MediaKind kind) { refreshAvailability(AvailabilityContext::fromRun(), lang, kind); }

void refreshAllAvailability() { refreshAllAvailability(AvailabilityContext::fromRun()); }

}  // namespace orv
