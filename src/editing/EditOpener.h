#pragma once

#include "editing/EditContext.h"
#include "dictionary/EntryEditMode.h"

namespace orv {

namespace editing {

// The set-up of the maintenance window for one of its four layouts, shared
// by every opener (the main window's Update, Add, Copy/Add and Delete!, the
// result window's Update Data, the information window's Update and Add):
// the main window's copy of the shown entry, the flags the save reads, the
// window's variables and the layout of its controls. Showing the window is
// the caller's part.
class EditOpener {
public:
    explicit EditOpener(const EditContext& c) : c_(c) {}

    // False (and nothing changed) when there is no current entry to open on;
    // the Add layouts open without one, so that an empty dictionary can get
    // its first entry.
    bool prepare(EntryEditMode mode);

    // After the window has been shown and activated: the copies that
    // Copy/Add hands the window, which its activation must not overwrite.
    void afterShown(EntryEditMode mode);

    // The main window's copy of the current entry (GVENG_TRIM ... GVCatorder).
    void takeSnapshot();

    // The layouts (table of the four modes).
    static void applyLayout(UpdateForm& f, EntryEditMode mode);
    // The settings that Cancel leaves for the window's next opening.
    static void applyCancelSettings(UpdateForm& f);

private:
    EditContext c_;
};

}  // namespace editing
}  // namespace orv
