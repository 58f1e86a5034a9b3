#pragma once

#include <QString>

namespace orv {

// True when a write beside `path` failed for want of space: the system gave
// that reason (no space left, or the user's quota used up), or the disk that
// holds `path` has no byte left for the user. Asked only after a write has
// failed, to tell a full disk from a disk that reported an error.
bool noSpaceLeft(int systemError, const QString& path);

}  // namespace orv
