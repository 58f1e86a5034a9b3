#include "editing/UpdateLinks.h"

#include "dictionary/AppContext.h"
#include "dictionary/DataEnvironment.h"
#include "dictionary/MainState.h"
#include "dictionary/Seams.h"

namespace orv::editing {

UpdateLinks UpdateLinks::fromRun() {
    // The hooks live as long as the run; they are read when called.
    Seams* seams = &app().state<Seams>();
    return UpdateLinks{app().state<MainState>(), app().data(), [seams] { return seams->translationPrompts; },
                       [seams](const QString& padClass) {
                           if (seams->openKeyboardPad) seams->openKeyboardPad(padClass);
                       }};
}

}  // namespace orv::editing
