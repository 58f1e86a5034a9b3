#include "app/frmDataEnv.h"

namespace orv {

// The search box and the search, browse and walk buttons.
void frmDataEnv::buildSearchControls() {}

}  // namespace orv
