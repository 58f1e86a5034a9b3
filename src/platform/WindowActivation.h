#pragma once

#include <functional>

class QWidget;

namespace orv {

// The Activate step of the program's windows. A window's step runs when the
// window is shown, and again when one of the program's windows shown above
// it closes; message boxes and file dialogs are not windows of the program
// and never trigger it. The registry keeps the shown windows in the order
// they were shown.
namespace activation {

// Records `w` as shown on top and runs its `activate` step (may be empty).
void shown(QWidget* w, std::function<void()> activate);
// Removes `w` (closed, hidden or destroyed); when it was on top, the window
// now on top runs its step.
void closed(QWidget* w);
// The number of windows the registry holds (tests).
int depth();

}  // namespace activation

// Runs `action` when `w` receives the focus from the user (mouse, Tab,
// Backtab, a shortcut), never for focus that the program or the window
// system moved there, and never while the action for `w` is still running.
void onUserFocus(QWidget* w, std::function<void()> action);

}  // namespace orv
