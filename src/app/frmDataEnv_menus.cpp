#include "app/frmDataEnv.h"

namespace orv {

// The Edit, Admin, Tutorial and Help menus.
void frmDataEnv::buildMenus() {}

}  // namespace orv
