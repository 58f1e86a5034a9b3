#pragma once

#include <QMainWindow>
#include <QSize>
#include <functional>

#include "dictionary/Forms.h"
#include "dictionary/Languages.h"
#include "mainwindow/MainState.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class QLineEdit;
class QListView;
class QMenu;
class QVBoxLayout;
class QGridLayout;

namespace orv {

namespace search {
class SearchEngine;
class SearchView;
}  // namespace search

namespace translation {
class IntoEnglishEngine;
class TranslationView;
class FromEnglishTranslation;
class TranslationAudio;
}  // namespace translation

namespace results {
class BoundBoxes;
}  // namespace results

class AppError;
class PictureBox;
class EntryListModel;
struct QuizTexts;
class TranslationPrompts;
class MciDevice;
struct MediaWindow;

// The main window: the entry list, the current entry's texts, its media
// availability boxes and picture, and the areas where the searches, media
// buttons, translation fields and tools live. Its public variables are in
// MainState (app().state<MainState>()).
class frmDataEnv : public QMainWindow, public FormRoutines {
    Q_OBJECT
public:
    frmDataEnv();
    ~frmDataEnv() override;

    static const QString kCaption;
    static const QSize kOpeningSize;  // grown to what the controls need

    void Form_Load();
    void Form_Unload();
    void ExitMenu_Click();

    // Entry list and current entry
    void DataList1_Click();
    void DataList1_DblClick();
    void refreshBoundBoxes();
    // The text of txtYoruba, txtIbo or txtHausa; the other languages have
    // no box here (empty, and writing does nothing).
    QString translationText(Lang lang) const;
    void setTranslationText(Lang lang, const QString& text);

    // The twelve availability methods
    void Yoruba_audio();
    void Yoruba_dialogue();
    void Yoruba_Multimedia();
    void English_audio();
    void English_dialogue();
    void English_Multimedia();
    void Ibo_audio();
    void Ibo_dialogue();
    void Ibo_Multimedia();
    void Hausa_audio();
    void Hausa_dialogue();
    void Hausa_Multimedia();
    void runAvailability();  // all twelve in their order

    // Picture display
    void Picture1_Click();
    void Picture1_DblClick();
    void Clear_Picture();
    // Fits a picture into an image control, aspect kept, centred.
    void SizeImage(QWidget* imgTarget, const QString& strPictureFileName);

    MainState& vars() { return app().state<MainState>(); }

    // ---- controls ----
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
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option5_Click();
    void Option6_Click();
    void Option7_Click();
    void Option8_Click();
    void Option9_Click();
    void Option13_Click();
    void Option15_Click();
    void Option10_Click();
    void Option11_Click();
    void Option12_Click();
    void Option14_Click();
    // What this window lends to the shared media steps (EntryMedia.h).
    MediaWindow mediaWindow();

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
    void Command4_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command27_Click();
    void Command30_Click();
    void Command14_Click();
    void DataList2_DblClick();
    void DataList2_KeyPress(int& KeyAscii);
    void DataList2_GotFocus();
    void DataCombo1_Change();
    void DataCombo1_GotFocus();
    // The Admin menu's walks over entries without recordings or media.
    void CommandButton2_Click();
    void CommandButton3_Click();
    void CommandButton4_Click();
    void CommandButton5_Click();
    void CommandButton6_Click();
    void CommandButton7_Click();
    void CommandButton8_Click();
    void CommandButton9_Click();
    void CommandButton10_Click();
    void CommandButton11_Click();
    void CommandButton12_Click();
    void CommandButton13_Click();
    // Routines of the window that nothing calls.
    void Play_All_Searches_Prompt();
    void Walk_Ibo_Audio_Entries();
    void Run_English1_File_SQL();
    search::SearchEngine& searchEngine();  // what the search handlers run on
    std::shared_ptr<search::SearchView> searchView_;
    std::shared_ptr<search::SearchEngine> searchEngine_;
    bool categoryFocusBusy_ = false;

    // ---- translation controls: the translation field and its buttons ----
    QLineEdit* Text1 = nullptr;        // the sentence to translate
    QLineEdit* Text2 = nullptr;        // the translation
    QPushButton* Command28 = nullptr;  // "Remove Accents"
    void Command28_Click();
    // Into English: "Yoruba", "Igbo", "Hausa", "Other_Lang ".
    QPushButton* Command26 = nullptr;
    QPushButton* Command23 = nullptr;
    QPushButton* Command24 = nullptr;
    QPushButton* Command25 = nullptr;
    void Command26_Click();
    void Command23_Click();
    void Command24_Click();
    void Command25_Click();
    // The fields' own handling (focus handlers act only on focus the user gave).
    void Text1_GotFocus();
    void Text1_LostFocus();
    void Text2_Change();
    void Text3_GotFocus();
    void Text3_LostFocus();
    // Writes the translation field's output; its change handling has run when
    // this returns.
    void setText2(const QString& text);
    void Reverse_Translate_Yoruba();
    void Reverse_Translate_Ibo();
    void Reverse_Translate_Hausa();
    void Reverse_Translate_MyLang();
    void Reverse_Translate_Yoruba_Interactive();
    void Reverse_Translate_Ibo_Interactive();
    void Reverse_Translate_Hausa_Interactive();
    void Reverse_Translate_MyLang_Interactive();
    // From English: " Yoruba", "Igbo", "Hausa" and "Other_Lang" beside
    // Label9 "Translate English to".
    QLabel* Label9 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command15 = nullptr;
    void Command3_Click();
    void Command5_Click();
    void Command6_Click();
    void Command15_Click();
    void Translate_Yoruba();
    void Translate_Hausa();
    void Translate_Ibo();
    void Translate_MyLang();
    void Translate_Yoruba_Interactive();
    void Translate_Ibo_Interactive();
    void Translate_Hausa_Interactive();
    void Translate_MyLang_Interactive();
    // The recordings of the entry whose English is Englislangtrans in the
    // language of langindicator, into Langfilepath and Langfilepath2.
    void Yoruba_audio_trans();
    void Yoruba_audio_trans_dialogue();
    translation::FromEnglishTranslation& fromEnglish();
    translation::TranslationAudio& translationAudio();
    std::shared_ptr<translation::TranslationAudio> translationAudio_;
    std::shared_ptr<translation::FromEnglishTranslation> fromEnglish_;
    translation::IntoEnglishEngine& intoEnglish();
    std::shared_ptr<translation::TranslationView> translationView_;
    std::shared_ptr<translation::IntoEnglishEngine> intoEnglish_;
    QString lastText1Rewrite_;  // what Text1_LostFocus last left in the field

    // ---- entry editing: the openers of the maintenance window ----
    QPushButton* Command1 = nullptr;   // "Update"
    QPushButton* Command2 = nullptr;   // "Add"
    QPushButton* Command29 = nullptr;  // "Copy/Add"
    QPushButton* Command7 = nullptr;   // "Delete!"
    void Command1_Click();
    void Command2_Click();
    void Command29_Click();
    void Command7_Click();
    // The administrator's batch jobs (all but RUN hidden).
    QPushButton* Command12 = nullptr;        // "System Reset"
    QPushButton* Command8 = nullptr;         // "Reset 2"
    QPushButton* Command20 = nullptr;        // "DESC_RESET"
    QPushButton* Command21 = nullptr;        // "RESET_ENGYOR"
    QPushButton* Command22 = nullptr;        // "COUNTER RESET"
    QPushButton* CommandButton14 = nullptr;  // "RUN"
    void Command12_Click();
    void Command8_Click();
    void Command20_Click();
    void Command21_Click();
    void Command22_Click();
    void CommandButton14_Click();
    // ---- accented keyboards and quiz ----
    // The "K" buttons open a pad over the search box or the translation
    // field, whichever last had the focus.
    QPushButton* Command13 = nullptr;  // Keyboard9Yb
    QPushButton* Command16 = nullptr;  // Keyboard9Ib
    QPushButton* Command17 = nullptr;  // Keyboard9Hb
    QPushButton* Command18 = nullptr;  // Keyboard9Ob
    QPushButton* Command19 = nullptr;  // Keyboard9Eb
    QPushButton* Command31 = nullptr;  // "Quiz Mode"
    void Command13_Click();
    void Command16_Click();
    void Command17_Click();
    void Command18_Click();
    void Command19_Click();
    void Command31_Click();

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
    void CopyMenu_Click();
    void Paste_Click();
    void MemoKey99_Click();
    void Help_Click();
    void UserManual_Click();
    void CommandButton1_Click();
    void HelpAboutmenu_Click();
    void Velmorax_website_Click();
    // Opens a document of the program folder (a help or tutorial page).
    void openDocument(const QString& fileName);

    // Areas that the searches, media buttons, translation and tools fill.
    QVBoxLayout* searchArea = nullptr;
    QVBoxLayout* mediaArea = nullptr;
    QVBoxLayout* translationArea = nullptr;
    QVBoxLayout* toolsArea = nullptr;

    // After an accepted patch update the window is never shown: the program
    // ends instead.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildEntryView();
    QWidget* buildEntryBoxes(QWidget* parent);
    QWidget* buildAvailabilityStrip(QWidget* parent);
    QLineEdit* translationBox(Lang lang) const;
    void bindBoxes();
    results::BoundBoxes* boundBoxes_ = nullptr;

    // The steps of a click in the entry list.
    enum class ClickResume { Media, End };
    void showClickedEntry();
    void showEntryMedia();
    ClickResume resumeAfterClickError(const AppError& e);
    QuizTexts quizTexts();

    // The steps the translation buttons of both directions share.
    void translationButton(const std::function<void()>& interactive, const std::function<void()>& automatic);
    void otherLangTranslationButton(const std::function<void()>& interactive, const std::function<void()>& automatic);
    void runChosenMethod(const std::function<void()>& interactive, const std::function<void()>& automatic);
    void fromEnglishButton(Lang target);
    TranslationPrompts& translationPrompts();

    // The category list's model, and the categories queried again when a
    // category control gets the focus.
    void bindCategoryList();
    void requeryCategories(const std::function<void()>& bind, const std::function<void()>& show);
    // Each filled by its own subsystem's file.
    void buildMenus();
    void buildMediaControls();
    void buildSearchControls();
    void buildTranslationControls();
    void buildEditControls();
    void buildFromEnglishControls();
    void buildKeyboardControls();

    bool shuttingDown_ = false;
};

}  // namespace orv
