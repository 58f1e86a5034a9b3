#pragma once

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;
class QVBoxLayout;

namespace orv {

class EntryListModel;
class MciDevice;
class PictureBox;

// The controls of the main window `frmDataEnv`. Only the window's own files
// see them: everything else reaches a control by its object name, which is
// the name the system gives it (CheckBox[n] is "CheckBox<n>").
struct MainControls {
    QMenu* FileMenu = nullptr;
    QAction* ExitMenu = nullptr;
    QListView* DataList1 = nullptr;
    EntryListModel* DataList1Model = nullptr;
    QLineEdit* txtEnglish = nullptr;
    QLineEdit* txtYoruba = nullptr;
    QLineEdit* txtIbo = nullptr;
    QLineEdit* txtHausa = nullptr;
    QLineEdit* txtMylang = nullptr;
    QLineEdit* txtLession_Category3 = nullptr;
    QLineEdit* txtEnglish_desc = nullptr;
    QLineEdit* txtCat_order = nullptr;
    QLineEdit* TextBox1 = nullptr;
    // Availability boxes by their numbers (1-15; 4-6 are spare boxes).
    QCheckBox* CheckBox[16] = {};
    PictureBox* Picture1 = nullptr;
    // ---- media controls: audio and multimedia buttons, mmcAudio, Option4 ----
    MciDevice* mmcAudio = nullptr;  // not visible: plays the entry's recordings
    // Audio buttons: play a recording or offer to record it.
    QToolButton* Option1 = nullptr;   // Yoruba pronunciation
    QToolButton* Option2 = nullptr;   // Ibo pronunciation
    QToolButton* Option3 = nullptr;   // Hausa pronunciation
    QToolButton* Option13 = nullptr;  // English pronunciation
    QToolButton* Option6 = nullptr;   // Yoruba dialogue
    QToolButton* Option7 = nullptr;   // Ibo dialogue
    QToolButton* Option8 = nullptr;   // Hausa dialogue
    QToolButton* Option15 = nullptr;  // English dialogue
    QToolButton* Option5 = nullptr;   // Other Lang pronunciation (sound recorder)
    QToolButton* Option9 = nullptr;   // Other Lang dialogue (sound recorder)
    // Multimedia buttons: show or open the entry's file, or offer to import one.
    QToolButton* Option10 = nullptr;  // Yoruba
    QToolButton* Option11 = nullptr;  // Ibo
    QToolButton* Option12 = nullptr;  // Hausa
    QToolButton* Option14 = nullptr;  // English
    QRadioButton* Option4 = nullptr;  // neutral button outside the visible area; takes the focus
    // ---- search controls: search box, search buttons, category lists ----
    QLineEdit* Text3 = nullptr;        // the search box
    QPushButton* Command4 = nullptr;   // English (V1)
    QPushButton* Command9 = nullptr;   // Yoruba (V2)
    QPushButton* Command10 = nullptr;  // Igbo (V3)
    QPushButton* Command11 = nullptr;  // Hausa (V4)
    QPushButton* Command27 = nullptr;  // Category
    QPushButton* Command30 = nullptr;  // Eng_Desc
    QPushButton* Command14 = nullptr;  // Other Lang
    QListView* DataList2 = nullptr;    // category list
    QComboBox* DataCombo1 = nullptr;   // category combo
    // ---- translation controls: the translation field and its buttons ----
    QLineEdit* Text1 = nullptr;        // the sentence to translate
    QLineEdit* Text2 = nullptr;        // the translation
    QPushButton* Command28 = nullptr;  // "Remove Accents"
    // Into English: "Yoruba", "Igbo", "Hausa", "Other_Lang ".
    QPushButton* Command26 = nullptr;
    QPushButton* Command23 = nullptr;
    QPushButton* Command24 = nullptr;
    QPushButton* Command25 = nullptr;
    // From English: " Yoruba", "Igbo", "Hausa" and "Other_Lang" beside
    // Label9 "Translate English to".
    QLabel* Label9 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command15 = nullptr;
    // ---- entry editing: the openers of the maintenance window ----
    QPushButton* Command1 = nullptr;   // "Update"
    QPushButton* Command2 = nullptr;   // "Add"
    QPushButton* Command29 = nullptr;  // "Copy/Add"
    QPushButton* Command7 = nullptr;   // "Delete!"
    // The administrator's batch jobs (all but RUN hidden).
    QPushButton* Command12 = nullptr;        // "System Reset"
    QPushButton* Command8 = nullptr;         // "Reset 2"
    QPushButton* Command20 = nullptr;        // "DESC_RESET"
    QPushButton* Command21 = nullptr;        // "RESET_ENGYOR"
    QPushButton* Command22 = nullptr;        // "COUNTER RESET"
    QPushButton* CommandButton14 = nullptr;  // "RUN"
    // ---- accented keyboards and quiz ----
    // The "K" buttons open a pad over the search box or the translation
    // field, whichever last had the focus.
    QPushButton* Command13 = nullptr;  // Keyboard9Yb
    QPushButton* Command16 = nullptr;  // Keyboard9Ib
    QPushButton* Command17 = nullptr;  // Keyboard9Hb
    QPushButton* Command18 = nullptr;  // Keyboard9Ob
    QPushButton* Command19 = nullptr;  // Keyboard9Eb
    QPushButton* Command31 = nullptr;  // "Quiz Mode"
    // ---- further menus ----
    QMenu* EditMenu = nullptr;
    QAction* CopyMenu = nullptr;
    QAction* Paste = nullptr;
    QMenu* AdminMenu = nullptr;
    QMenu* Audio_Menu = nullptr;
    QMenu* Dialogue_Menu = nullptr;
    QMenu* MultiMedia_Menu = nullptr;
    QAction* Ibo_no_Audio_Menu = nullptr;
    QAction* Yoruba_no_Audio_Menu = nullptr;
    QAction* Hausa_no_Audio_Menu = nullptr;
    QAction* English_no_Audio_Menu = nullptr;
    QAction* Ibo_no_Dialogue_Audio_Menu = nullptr;
    QAction* Yoruba_no_Dialogue_Audio_Menu = nullptr;
    QAction* Hausa_no_Dialogue_Audio_Menu = nullptr;
    QAction* English_no_Dialogue_Audio_Menu = nullptr;
    QAction* Ibo_no_Multimedia_Data_Menu = nullptr;
    QAction* Yoruba_no_Multimedia_Data_Menu = nullptr;
    QAction* Hausa_no_Multimedia_Data_Menu = nullptr;
    QAction* English_no_Multimedia_Data_Menu = nullptr;
    QAction* MemoKey99 = nullptr;
    QMenu* DALU_Video = nullptr;
    QAction* DALU_Searching = nullptr;
    QAction* DALU_UPDATE = nullptr;
    QAction* DALU_Add = nullptr;
    QAction* DALU_Translation = nullptr;
    QAction* QUIZ_MODE_TUT = nullptr;
    QAction* DALU_Lifestyle = nullptr;
    QAction* Velmorax_website2 = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* Help = nullptr;
    QAction* UserManual = nullptr;
    QAction* HelpAboutmenu = nullptr;
    QAction* Velmorax_website = nullptr;
    QPushButton* CommandButton1 = nullptr;  // "User Manual"
    QPushButton* MemoKey = nullptr;         // "Memo"
    // Areas that the searches, media buttons, translation and tools fill.
    QVBoxLayout* searchArea = nullptr;
    QVBoxLayout* mediaArea = nullptr;
    QVBoxLayout* translationArea = nullptr;
    QVBoxLayout* toolsArea = nullptr;
};

}  // namespace orv
