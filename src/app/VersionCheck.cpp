#include "app/Seams.h"

namespace orv {

QString New_Version_Check() { return {}; }

}  // namespace orv
