#pragma once

#include "editing/EditContext.h"

namespace orv {

namespace editing {

// What the maintenance window does each time it becomes active, and its
// small handlers: Load Copy, the category combo, the stored-English box.
class EditActivation {
public:
    explicit EditActivation(const EditContext& c) : c_(c) {}

    // Form_Activate: rebuilds the stored values (UP*) and the working copy
    // of the entry and the defaults of the boxes; with no entry to read (an
    // empty dictionary) as for one with empty columns. Never runs while a
    // save runs.
    void Form_Activate();

    // Load Copy: copies the entry kept by the opener into the window.
    void Command10_Click();

    // The category combo: re-read the categories when it gets the focus;
    // hand a picked or typed one to the category box when it loses it.
    void DataCombo1_GotFocus();
    void DataCombo1_LostFocus();

    // The stored English box losing the focus.
    void txtEnglish_LostFocus();

private:
    EditContext c_;
};

}  // namespace editing
}  // namespace orv
