#include "editing/UpdateLinks.h"

#include "dictionary/AppContext.h"
#include "dictionary/DataEnvironment.h"
#include "entryview/ShownEntryCopy.h"
#include "media/ImportChoice.h"
#include "dictionary/WindowServices.h"

namespace orv::editing {

UpdateLinks UpdateLinks::fromRun() {
    // The services live as long as the run; they are read when called, so a
    // provider installed later is the one reached.
    WindowServices* services = &app().services();
    return UpdateLinks{app().state<ShownEntryCopy>(), app().state<ImportChoice>(), app().data(), [services] { return services->translationPrompts; },
                       [services](const QString& padClass) { services->openKeyboardPad(padClass); }};
}

}  // namespace orv::editing
