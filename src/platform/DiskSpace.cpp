#include "platform/DiskSpace.h"

#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>

namespace orv {

bool noSpaceLeft(int systemError, const QString& path) {
    if (systemError == ENOSPC || systemError == EDQUOT) return true;
    // A failure whose reason was lost on the way (a library that closes its
    // file after the failed write) is still a full disk when nothing is left;
    // a read-only disk always has nothing left and is not full.
    if (path.isEmpty()) return false;
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    return disk.isValid() && disk.isReady() && !disk.isReadOnly() && disk.bytesAvailable() == 0;
}

}  // namespace orv
