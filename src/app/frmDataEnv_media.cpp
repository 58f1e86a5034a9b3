#include "app/frmDataEnv.h"

namespace orv {

// The current entry's play, record and import buttons.
void frmDataEnv::buildMediaControls() {}

}  // namespace orv
