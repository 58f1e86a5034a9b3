#pragma once

#include <QDialog>

#include "dictionary/Forms.h"
#include "dictionary/Languages.h"
#include "media/EntryMedia.h"

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace orv {

class EntryListModel;
class MciDevice;
class PictureBox;

namespace results {
class BoundBoxes;
class EntryFields;
enum class Recording;
}  // namespace results

// The search result window: shows one found entry (the current row of the
// shared recordset) with its translations, availability boxes and picture,
// plays, records and imports its media, and hands back through
// MainState::FindNext whether the search that showed it goes on.
//
// The hand-back: the caller sets FindNext to "NO" and shows the window
// modally with form<play_all_searches>().showModal(). "Find Next", "Find
// Previous" and "Previous" set "YES"; every other way out (Exit, the close
// box, Esc, the end of a translated-audio search, a close by the caller)
// leaves "END". A caller never reads "NO" after the showing.
class play_all_searches : public QDialog, public FormRoutines {
    Q_OBJECT
public:
    play_all_searches();
    ~play_all_searches() override;

    static const QString kCaption;
    // The window's design size; the further controls come into view when
    // the user makes the window wider than kDesignWidth + kExtraWidth.
    static constexpr int kDesignWidth = 782;
    static constexpr int kDesignHeight = 558;
    static constexpr int kExtraWidth = 240;

    // Load steps: availability boxes, then the picture of the search language.
    void Form_Load();

    // Navigation and hand-back
    void Command4_Click();  // Find Next
    void Command3_Click();  // Find Previous
    void Command5_Click();  // Previous
    void Command7_Click();  // Exit
    void Command1_Click();  // Exit
    void Command6_Click();  // Update Data
    void DataList1_Click();

    // Picture
    void Picture1_Click();
    void Picture1_DblClick();
    void Clear_Picture();

    // Audio: play or record the entry's pronunciation and dialogue
    void Option13_Click();  // English audio
    void Option15_Click();  // English dialogue
    void Option22_Click();  // Yoruba audio
    void Option19_Click();  // Yoruba dialogue
    void Option21_Click();  // Ibo audio
    void Option18_Click();  // Ibo dialogue
    void Option20_Click();  // Hausa audio
    void Option17_Click();  // Hausa dialogue

    // Multimedia: show, open or import the entry's multimedia file
    void Option14_Click();  // English
    void Option16_Click();  // Yoruba
    void Option11_Click();  // Ibo
    void Option12_Click();  // Hausa

    // Translated-audio searches
    void Option5_Click();  // Yoruba
    void Option6_Click();  // Ibo
    void Option7_Click();  // Hausa
    void Option8_Click();  // Other Lang

    // Sound-recorder routines of the translated-audio searches
    void PlayRecord_Yoruba_Sound();
    void PlayRecord_Ibo_Sound();
    void PlayRecord_Hausa_Sound();
    void PlayRecord_MyLang_Sound();
    void Replay_Yoruba_Sound();

    // Routines that nothing in the program calls.
    QString Show_Recordset_Text();
    void Add_English_Record(const QString& english);

    // ---- controls ----
    QLineEdit* TextBox1 = nullptr;       // English
    QPlainTextEdit* TextBox2 = nullptr;  // English_desc
    QLineEdit* TextBox3 = nullptr;       // Yoruba
    QLineEdit* TextBox4 = nullptr;       // Ibo
    QLineEdit* TextBox5 = nullptr;       // Hausa
    QLineEdit* TextBox6 = nullptr;       // Lession_Category

    // Availability boxes by their numbers (1-3, 7-15; there are no 4-6).
    QCheckBox* CheckBox[16] = {};
    PictureBox* Picture1 = nullptr;

    QPushButton* Command1 = nullptr;  // "Exit"
    QPushButton* Command2 = nullptr;  // "Cancel" (no action)
    QPushButton* Command3 = nullptr;  // "Find Previous"
    QPushButton* Command4 = nullptr;  // "Find Next"
    QPushButton* Command5 = nullptr;  // "Previous"
    QPushButton* Command6 = nullptr;  // "Update Data"
    QPushButton* Command7 = nullptr;  // "Exit"

    // Media buttons by their numbers (5-8 translated-audio searches, 11-22
    // the media grid) and the neutral focus targets 2, 3, 4, 9, 10.
    QToolButton* Option[23] = {};
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option9 = nullptr;
    QRadioButton* Option10 = nullptr;

    QListView* DataList1 = nullptr;
    EntryListModel* DataList1Model = nullptr;
    results::EntryFields* Fields = nullptr;  // txtEngID, txtEnglish, ...
    MciDevice* mmcAudio = nullptr;           // plays the entry's recordings

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

private:
    void buildControls();
    QGridLayout* buildEntryTexts(QWidget* main);
    QHBoxLayout* buildMediaArea(QWidget* main);
    QHBoxLayout* buildButtons(QWidget* main);
    QWidget* buildFurtherControls();
    void connectHandlers();
    MediaWindow mediaWindow();
    void audioButton(Lang lang, results::Recording kind);
    void multimediaButton(Lang lang);
    void loadSteps();
    void findNextSteps();
    void translatedAudioSearch(Lang lang);
    void playRecordSound(Lang lang);
    void closeStepsOnce();

    results::BoundBoxes* bound_ = nullptr;
    bool closeStepsRan_ = false;
    QWidget* extraArea_ = nullptr;  // the further controls, right of the design area
};

// The result window's close steps, for callers that close the window whether
// or not it is showing: when it is loaded it is closed (and unloaded);
// otherwise the steps run on their own. FindNext becomes "END" unless it is
// "YES", the main window's picture box shows the closing entry's picture, and
// the window's sound stops.
void closeResultWindow();

// The close steps themselves; `closing` is the window being closed, when
// there is one.
void resultWindowCloseSteps(play_all_searches* closing = nullptr);

}  // namespace orv
