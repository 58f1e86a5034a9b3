#pragma once

#include <QString>
#include <functional>

#include "dictionary/EntryEditMode.h"

namespace orv {

class TranslationPrompts;

// Hooks through which the main window reaches windows that other parts of
// the program provide. Each is empty until its provider installs it, and an
// empty hook does nothing.
struct Seams {
    // Shows the quiz window modally (quiz mode).
    std::function<void()> showQuizForm;

    // Sets the maintenance window up in `mode` over the current entry of the
    // shared recordset, exactly as the main window's Update, Add, Copy/Add
    // and Delete! buttons do, and shows it (modal, except Copy/Add).
    std::function<void(EntryEditMode mode)> openEntryEditor;

    // Shows the main window's Yoruba search button again (an add from a
    // window other than the main window).
    std::function<void()> showMainYorubaSearch;

    // Opens the accented keyboard pad of the named class ("Keyboard9Y",
    // "Keyboard9Yb", "Quiz_Form_Key", ...) over its target field.
    std::function<void(const QString& padClass)> openKeyboardPad;

    // The information and choice windows of the translations and the
    // reverse upkeep; installed with the program's windows, scripted in tests.
    TranslationPrompts* translationPrompts = nullptr;
};

}  // namespace orv
