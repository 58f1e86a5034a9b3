#pragma once

#include <QString>

#include "dictionary/EntryEditMode.h"

class QLineEdit;

namespace orv {

class PictureBox;
class TranslationPrompts;

// What the result window's "Update Data" hands to the maintenance window
// `Update`, besides the copy of the entry it leaves in ShownEntryCopy
// (GVENG_TRIM ... GVCatorder) and the emptied Rec_add_Indicator.
//
// The maintenance window is opened in its update layout: Add disabled,
// Delete disabled and visible, Update, Cancel, Load Copy, the accented-
// keyboard buttons (Command7 also made visible) and Option1 to Option9
// enabled, the category combo enabled and visible, the six media buttons
// visible and its text boxes unlocked. Its Ibo_cap, Hausa_cap, Yoruba_cap,
// Ibo_words, Yoruba_words, Hausa_words, Yoruba_Eng_hash, hausa_Eng_hash and
// Ibo_Eng_hash are emptied; MyLang_words and Mylang_Eng_hash stay as they are.
struct UpdateDataRequest {
    // Update.catedata: the category of the running walk (category_data), from
    // where the category browsing takes it back when category_data is empty.
    QString catedata;
};

// The quiz window (quiz mode), shown modally.
class QuizWindow {
public:
    virtual ~QuizWindow() = default;
    virtual void showQuizForm() = 0;
};

// The accented keyboard pads: opens the pad of the named class ("Keyboard9Y",
// "Keyboard9Yb", "Quiz_Form_Key", ...) over its target field.
class PadOpener {
public:
    virtual ~PadOpener() = default;
    virtual void openKeyboardPad(const QString& padClass) = 0;
};

// The maintenance window as the windows that open it see it.
class EntryEditor {
public:
    virtual ~EntryEditor() = default;
    // Sets the window up in `mode` over the current entry of the shared
    // recordset, exactly as the main window's Update, Add, Copy/Add and
    // Delete! buttons do, and shows it (modal, except Copy/Add).
    virtual void openEntryEditor(EntryEditMode mode) = 0;
    // Sets the window up as the result window's request says and shows it
    // modally over the result window; returns when it has closed.
    virtual void showUpdateForUpdate(const UpdateDataRequest& request) = 0;
};

// The parts of the main window that windows below it reach while it is
// loaded; null (or nothing done) when it is not.
class MainWindowParts {
public:
    virtual ~MainWindowParts() = default;
    virtual QLineEdit* searchBox() = 0;  // Text3
    virtual PictureBox* picture() = 0;   // Picture1
    // Shows the Yoruba search button again (an add from another window).
    virtual void showYorubaSearch() = 0;
};

// The windows one part of the program provides to the others, which may not
// include them. The program's wiring installs each provider once; tests
// install fakes the same way. A provider not installed does nothing.
struct WindowServices {
    QuizWindow* quiz = nullptr;
    PadOpener* pads = nullptr;
    EntryEditor* entryEditor = nullptr;
    MainWindowParts* mainWindow = nullptr;
    // The information and choice windows of the translations and the
    // reverse upkeep.
    TranslationPrompts* translationPrompts = nullptr;

    void showQuizForm() const {
        if (quiz) quiz->showQuizForm();
    }
    void openKeyboardPad(const QString& padClass) const {
        if (pads) pads->openKeyboardPad(padClass);
    }
    void openEntryEditor(EntryEditMode mode) const {
        if (entryEditor) entryEditor->openEntryEditor(mode);
    }
    void showUpdateForUpdate(const UpdateDataRequest& request) const {
        if (entryEditor) entryEditor->showUpdateForUpdate(request);
    }
    void showMainYorubaSearch() const {
        if (mainWindow) mainWindow->showYorubaSearch();
    }
    QLineEdit* mainSearchBox() const { return mainWindow ? mainWindow->searchBox() : nullptr; }
    PictureBox* mainPicture() const { return mainWindow ? mainWindow->picture() : nullptr; }
};

}  // namespace orv
