#pragma once

#include "editing/EditContext.h"

namespace orv {

namespace editing {

// "Cancel" of the maintenance window. It ends the edit without writing
// anything: the pending changes of the entry are dropped, the boxes show the
// stored entry again, a pending delete is disarmed, and the window's next
// opening starts from the settings Cancel leaves (keyboard and entry media
// buttons disabled, the category combo hidden). Closing the window is the
// caller's part.
class EditCancel {
public:
    explicit EditCancel(const EditContext& c) : c_(c) {}
    void Command6_Click();

private:
    EditContext c_;
};

}  // namespace editing
}  // namespace orv
