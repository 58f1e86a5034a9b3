#pragma once

#include <QDialog>
#include <memory>

#include "dictionary/Forms.h"
#include "dictionary/HandBack.h"
#include "dictionary/Languages.h"
#include "media/EntryMedia.h"
#include "entryview/ResultContext.h"

class QGridLayout;
class QHBoxLayout;

namespace orv {

namespace results {
struct ResultControls;
}  // namespace results

namespace entryview {
enum class Recording;
}  // namespace entryview

// The search result window: shows one found entry (the current row of the
// shared recordset) with its translations, availability boxes and picture,
// plays, records and imports its media, and hands back whether the search
// that showed it goes on.
//
// The hand-back: the window emits handedBack() as it closes. "Find Next",
// "Find Previous" and "Previous" hand back HandBack::Next; every other way
// out (Exit, the close box, Esc, the end of a translated-audio search, a
// close by the caller) HandBack::End. The window keeps its public variable
// SearchHandover::FindNext in step: "NO" while it shows, then "YES" or "END".
// Its controls, named as the system names them, are its own; tests reach
// them by object name.
class play_all_searches : public QDialog, public FormRoutines {
    Q_OBJECT
public:
    play_all_searches();
    explicit play_all_searches(const entryview::ResultContext& ctx);
    ~play_all_searches() override;

    static const QString kCaption;
    // The window's design size; the further controls come into view when
    // the user makes the window wider than kDesignWidth + kExtraWidth.
    static constexpr int kDesignWidth = 782;
    static constexpr int kDesignHeight = 558;
    static constexpr int kExtraWidth = 240;

    // Load steps: availability boxes, then the picture of the search language.
    void Form_Load();

    // Routines that nothing in the program calls.
    QString Show_Recordset_Text();
    void Add_English_Record(const QString& english);

Q_SIGNALS:
    void handedBack(orv::HandBack back);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

private:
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

    // Sound-recorder routines of the translated-audio searches
    void PlayRecord_Yoruba_Sound();
    void PlayRecord_Ibo_Sound();
    void PlayRecord_Hausa_Sound();
    void PlayRecord_MyLang_Sound();
    void Replay_Yoruba_Sound();

    void buildControls();
    QGridLayout* buildEntryTexts(QWidget* main);
    QHBoxLayout* buildMediaArea(QWidget* main);
    QHBoxLayout* buildButtons(QWidget* main);
    QWidget* buildFurtherControls();
    void buildTranslatedAudioSearches(QWidget* extra, QGridLayout* row);
    void connectHandlers();
    void connectMediaButtons();
    media::MediaWindow mediaWindow();
    void audioButton(Lang lang, entryview::Recording kind);
    void multimediaButton(Lang lang);
    void loadSteps();
    void findNextSteps();
    void translatedAudioSearch(Lang lang);
    void playRecordSound(Lang lang);
    void stopSound();
    void closeStepsOnce();

    entryview::ResultContext ctx_;
    std::unique_ptr<results::ResultControls> c_;
    HandBack handBack_ = HandBack::Other;
    bool closeStepsRan_ = false;
};

// Shows the result window modally for the current entry, loaded afresh when
// `unloadFirst`; returns what the window handed back as it closed.
HandBack showResultWindowModally(bool unloadFirst);

// The result window's close steps, for callers that close the window whether
// or not it is showing: when it is loaded it is closed (and unloaded);
// otherwise the steps run on their own. FindNext becomes "END" unless it is
// "YES", the main window's picture box shows the closing entry's picture, and
// the window's sound stops.
void closeResultWindow();

}  // namespace orv
