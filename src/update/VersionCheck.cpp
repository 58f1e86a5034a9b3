/*
 * Runs the version check with the running application's own program folder, settings, shell and
 * Ui.
 */
#include "update/VersionCheck.h"

#include "dictionary/AppContext.h"
#include "platform/Ui.h"
#include "update/UpdateCheck.h"

namespace orv {

QString New_Version_Check() {
    return update::runVersionCheck(app().programFolder(), app().settings(), app().shell(), ui());
}

}  // namespace orv
