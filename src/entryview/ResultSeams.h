#pragma once

#include <QString>
#include <functional>

class QLineEdit;

namespace orv {

class PictureBox;

// What the result window's "Update Data" hands to the maintenance window
// `Update`, besides the copy of the entry it leaves in MainState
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

// Hooks through which the result windows reach windows that other parts of
// the program provide. Each is empty until its provider installs it.
struct ResultSeams {
    // Sets up the maintenance window as the request says and shows it modally
    // over the result window; returns when it has closed.
    std::function<void(const UpdateDataRequest&)> showUpdateForUpdate;

    // The main window's search box (`Text3`) and picture box (`Picture1`)
    // while the main window is loaded; null otherwise or when not installed.
    std::function<QLineEdit*()> mainSearchBox;
    std::function<PictureBox*()> mainPicture;
};

}  // namespace orv
