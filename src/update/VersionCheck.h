#pragma once

#include <QString>

namespace orv {

// The new-version check run by the main window's load step. Returns the
// latest-version text; "222222222" when the user accepted a patch update.
QString New_Version_Check();

inline const QString kUpdateMarker = QStringLiteral("222222222");

}  // namespace orv
