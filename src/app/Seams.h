#pragma once

#include <QString>
#include <functional>

namespace orv {

// Hooks through which the main window reaches windows that other parts of
// the program provide. Each is empty until its provider installs it, and an
// empty hook does nothing.
struct Seams {
    // Shows the quiz window modally (quiz mode).
    std::function<void()> showQuizForm;
};

// The new-version check run by the main window's load step. Returns the
// latest-version text; "222222222" when the user accepted a patch update.
QString New_Version_Check();

inline const QString kUpdateMarker = QStringLiteral("222222222");

}  // namespace orv
