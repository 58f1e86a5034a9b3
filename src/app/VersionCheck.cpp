/*
 * Runs the update check with the current context's folder, settings and shell.
 */
#include "app/AppContext.h"
#include "app/Seams.h"
#include "app/update/UpdateCheck.h"

namespace orv {

QString New_Version_Check() { return update::runVersionCheck(app().programFolder(), app().settings(), app().shell()); }

}  // namespace orv
