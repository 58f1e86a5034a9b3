#pragma once

#include <QMainWindow>
#include <QSize>
#include <functional>
#include <memory>

#include "dictionary/Forms.h"
#include "dictionary/Languages.h"
#include "mainwindow/MainState.h"
#include "mainwindow/MainWindowContext.h"

class QAction;
class QLayout;
class QLineEdit;
class QMenu;

namespace orv {

namespace search {
struct SearchContext;
class SearchEngine;
class SearchView;
}  // namespace search

namespace translation {
class IntoEnglishEngine;
class TranslationView;
class FromEnglishTranslation;
class TranslationAudio;
enum class Method;
}  // namespace translation

namespace entryview {
class BoundBoxes;
}  // namespace entryview

namespace media {
struct MediaWindow;
}  // namespace media

class AppError;
struct QuizTexts;
class TranslationPrompts;
struct MainControls;

// The main window: the entry list, the current entry's texts, its media
// availability boxes and picture, and the areas where the searches, media
// buttons, translation fields and tools live. Its public variables are in
// MainState. Its controls are held privately (MainControls.h); everything
// outside reaches one by its object name.
class frmDataEnv : public QMainWindow, public FormRoutines {
    Q_OBJECT
public:
    // The program's window works on the run (MainWindowContext::fromRun()).
    frmDataEnv();
    explicit frmDataEnv(const mainwindow::MainWindowContext& context);
    ~frmDataEnv() override;

    static const QString kCaption;
    static const QSize kOpeningSize;  // grown to what the controls need

    void Form_Load();
    void Form_Unload();

    // After an accepted patch update the window is never shown: the program
    // ends instead.
    void setVisible(bool visible) override;

    // The picture box's double click and routines.
    void Picture1_DblClick();
    void Clear_Picture();
    // Fits a picture into an image control, aspect kept, centred.
    void SizeImage(QWidget* imgTarget, const QString& strPictureFileName);

    // Writes the translation field's output; its change handling has run when
    // this returns.
    void setText2(const QString& text);
    // The recordings of the entry whose English is Englislangtrans in the
    // language of langindicator, into Langfilepath and Langfilepath2.
    void Yoruba_audio_trans();
    void Yoruba_audio_trans_dialogue();

    // The category controls.
    void DataList2_DblClick();
    void DataCombo1_Change();

    // Routines of the window that nothing in the program calls.
    void Play_All_Searches_Prompt();
    void Walk_Ibo_Audio_Entries();
    void Run_English1_File_SQL();

    // The window's public variables, and the engine its searches run on.
    MainState& vars() { return ctx_.vars; }
    search::SearchEngine& searchEngine();  // what the search handlers run on

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    mainwindow::MainWindowContext ctx_;
    std::unique_ptr<MainControls> form_;  // the controls, by their names
    // The views and event filters the window's own files lend its controls.
    class MainSearchView;
    class CategoryEvents;
    class MainTranslationView;
    class FieldFocusEvents;
    class FieldFlags;
    void runFromEnglish(Lang target, translation::Method method);
    void mediaButtonClick(int number);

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
    void Picture1_Click();   // shows Multimedia99

    // ---- media: audio and multimedia buttons, mmcAudio, Option4 ----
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
    media::MediaWindow mediaWindow();

    // ---- search controls: search box, search buttons, category lists ----
    void Command4_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command27_Click();
    void Command30_Click();
    void Command14_Click();
    void DataList2_KeyPress(int& KeyAscii);
    void DataList2_GotFocus();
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
    search::SearchContext searchContext();
    std::shared_ptr<search::SearchView> searchView_;
    std::shared_ptr<search::SearchEngine> searchEngine_;
    bool categoryFocusBusy_ = false;

    // ---- translation controls: the translation field and its buttons ----
    void Command28_Click();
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
    void Reverse_Translate_Yoruba();
    void Reverse_Translate_Ibo();
    void Reverse_Translate_Hausa();
    void Reverse_Translate_MyLang();
    void Reverse_Translate_Yoruba_Interactive();
    void Reverse_Translate_Ibo_Interactive();
    void Reverse_Translate_Hausa_Interactive();
    void Reverse_Translate_MyLang_Interactive();
    // From English.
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
    translation::FromEnglishTranslation& fromEnglish();
    translation::TranslationAudio& translationAudio();
    std::shared_ptr<translation::TranslationAudio> translationAudio_;
    std::shared_ptr<translation::FromEnglishTranslation> fromEnglish_;
    translation::IntoEnglishEngine& intoEnglish();
    std::shared_ptr<translation::TranslationView> translationView_;
    std::shared_ptr<translation::IntoEnglishEngine> intoEnglish_;
    QString lastText1Rewrite_;  // what Text1_LostFocus last left in the field

    // ---- entry editing: the openers of the maintenance window ----
    void Command1_Click();
    void Command2_Click();
    void Command29_Click();
    void Command7_Click();
    // The administrator's batch jobs (all but RUN hidden).
    void Command12_Click();
    void Command8_Click();
    void Command20_Click();
    void Command21_Click();
    void Command22_Click();
    void CommandButton14_Click();
    // ---- accented keyboards and quiz ----
    // The "K" buttons open a pad over the search box or the translation
    // field, whichever last had the focus.
    void Command13_Click();
    void Command16_Click();
    void Command17_Click();
    void Command18_Click();
    void Command19_Click();
    void Command31_Click();

    // ---- further menus ----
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

    void buildEntryView();
    QWidget* buildEntryBoxes(QWidget* parent);
    QWidget* buildAvailabilityStrip(QWidget* parent);
    QLineEdit* translationBox(Lang lang) const;
    void bindBoxes();
    entryview::BoundBoxes* boundBoxes_ = nullptr;

    // The steps of a click in the entry list.
    enum class ClickResume { Media, End };
    void showClickedEntry();
    void showEntryMedia();
    ClickResume resumeAfterClickError(const AppError& e);
    QuizTexts quizTexts();

    // The steps the translation buttons of both directions share.
    // `beforeQuestion`, when given, runs right before the method question
    // is asked: work the run needs whichever method is chosen, done while
    // the user reads the question.
    void translationButton(const std::function<void()>& interactive, const std::function<void()>& automatic,
                           const std::function<void()>& beforeQuestion = {});
    void otherLangTranslationButton(const std::function<void()>& interactive, const std::function<void()>& automatic,
                                    const std::function<void()>& beforeQuestion = {});
    void runChosenMethod(const std::function<void()>& interactive, const std::function<void()>& automatic,
                         const std::function<void()>& beforeQuestion);
    void fromEnglishButton(Lang target);
    TranslationPrompts& translationPrompts();

    // The category list's model, and the categories queried again when a
    // category control gets the focus.
    void bindCategoryList();
    void requeryCategories(const std::function<void()>& bind, const std::function<void()>& show);
    // Each filled by its own subsystem's file.
    void buildFileMenu();
    void buildMenus();
    void buildEditMenu();
    void buildAdminMenu();
    void buildTutorialMenu();
    void buildHelpMenu();
    void buildDocumentButtons();
    QMenu* topMenu(const QString& caption, const char* name);
    QAction* menuItem(QMenu* menu, const QString& caption, const char* name, void (frmDataEnv::*handler)());
    void buildMediaControls();
    void buildSearchControls();
    QLayout* buildCategoryControls(QWidget* group);
    void buildTranslationControls();
    void buildEditControls();
    void buildFromEnglishControls();
    void buildKeyboardControls();

    bool shuttingDown_ = false;
};

}  // namespace orv
