/*
 * Checks the audio searches that walk the matching entries and ask about them one at a time: first
 * the two pattern builders, then the result window, the bare loop engine, the audio search window
 * and the category window. A typical test picks a starting entry, sets the search text, scripts
 * the expected questions with their answers and has an option button clicked. The loop runs inside
 * that click, so the whole script must be in place beforehand. Afterwards verifyDone confirms that
 * the script was used up, and the test looks at the row where the search stopped and at what it
 * left in the shared state.
 */
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "platform/AppError.h"
#include "ResultFixture.h"
#include "media/AudioSearchLoop.h"
#include "entryview/AudioSearchText.h"
#include "entryview/ResultMedia.h"
#include "results/Play_all_audio_searches.h"
#include "results/play_all_category_searches.h"

using namespace orv;
using namespace orv::test;

namespace {

// The scripts below pass these same styles as plain numbers: 36 is YesNo (4) plus Question (32),
// and 35 is YesNoCancel (3) plus Question.
constexpr int kYesNoQuestion = mb::YesNo | mb::Question;
constexpr int kYesNoCancelQuestion = mb::YesNoCancel | mb::Question;

// ---- patterns ----------------------------------------------------------------------------

TEST(AudioLoopPatternTest, ResultWindowSwapsTheWildcardsOfTheLastSearch) {
    // The direction of the swap depends on whether the text holds a star. With one, stars become
    // percent signs and existing percent signs stay, so "*co*me%" gives "%co%me%"; without one,
    // percent signs become stars. Text with no wildcard is wrapped in stars for the pattern only
    // and is stored back unchanged, so an empty text gives "**".
    struct Case {
        const char* edit999;
        const char* pattern;
        const char* storedBack;
    } cases[] = {
        {"come%", "come*", "come*"},
        {"come*", "come%", "come%"},
        {"*co*me%", "%co%me%", "%co%me%"},
        {"come", "*come*", "come"},
        {"", "**", ""},
        {"don't", "*don't*", "don't"},
    };
    for (const Case& c : cases) {
        // The call rewrites its argument in place, so a named string is needed to check both the
        // returned pattern and the text left behind.
        QString e = QString::fromUtf8(c.edit999);
        EXPECT_EQ(entryview::swapWildcardsPattern(e), QString::fromUtf8(c.pattern)) << c.edit999;
        EXPECT_EQ(e, QString::fromUtf8(c.storedBack)) << c.edit999;
    }
}

// Unlike the result window's swap, this builder only turns percent signs into stars. A typed star
// does not count as a wildcard, so "*come" is still wrapped and becomes "**come*", while a star on
// its own is refused. Quotes and apostrophes are refused too, with style 0.
TEST(AudioLoopPatternTest, AudioSearchWindowRefusesOrBuildsItsPattern) {
    struct Case {
        const char* text;
        const char* refusalPart;  // "" when searched
        int style;
        const char* pattern;
    } cases[] = {
        {"come%", "", 0, "come*"},
        {"come", "", 0, "*come*"},
        {"%", "", 0, "*"},
        {"*come", "", 0, "**come*"},
        {"don't", "Due to database restrictions, Please remove aprostophy ' from your words/phrases", 0, ""},
        {"say \"hi\"", "Please remove (quote) from your words/phrases", 0, ""},
        {"*", " % may be used but * is strictly not allowed.  You may use % at the end of other words e.g come%",
         mb::Exclamation, ""},
        {"", "Enter a Word/Sentence/Phrase to search for", mb::Exclamation, ""},
    };
    for (const Case& c : cases) {
        const entryview::TypedAudioSearch t = entryview::checkTypedAudioSearch(QString::fromUtf8(c.text));
        // An empty refusalPart starts with the terminating zero and so selects the branch for a
        // text that is searched. Style and pattern are each compared in one branch only; the
        // unused column in a row is filler.
        if (*c.refusalPart) {
            EXPECT_EQ(t.refusal, QString::fromUtf8(c.refusalPart)) << c.text;
            EXPECT_EQ(t.refusalStyle, c.style) << c.text;
        } else {
            EXPECT_EQ(t.refusal, u"") << c.text;
            EXPECT_EQ(t.pattern, QString::fromUtf8(c.pattern)) << c.text;
        }
    }
}

// ---- the result window's translated-audio searches -------------------------------------------

TEST_F(ResultsTest, TranslatedAudioSearchStepsThroughTheMatchesAndCloses) {
    // The search looks beyond the current row, so starting on apple makes come the first match,
    // followed by come back and comet.
    moveTo("apple");
    vars().edit999_text = QStringLiteral("come");
    // Differs from the box text in its capital letter, so the check for "Come" at the end shows
    // that the box is refilled from here and not merely left alone.
    vars().original_data99 = QStringLiteral("Come");
    text3()->setText(QStringLiteral("come"));
    QStringList seen;
    // The window is the context object of the connection, so Qt drops the listener when the window
    // is destroyed and it cannot read TextBox1 of a dead window. The hasCurrent test skips moves
    // that leave no row to read.
    expectResult([&](play_all_searches& w) {
        QObject::connect(&rs(), &db::Recordset::currentChanged, &w, [&] {
            if (rs().hasCurrent()) seen << control<QLineEdit>(w, "TextBox1")->text();
        });
        option(w, 5)->click();
    });
    // The wording depends on the recording: a missing file or empty path gives the "PLAY yoruba"
    // question, a playable one gives "Play/Replay Audio?". No moves on to the next match, while
    // Yes plays and asks about the same entry again, which is why comet takes two answers.
    ui->msg(QStringLiteral("PLAY yoruba Audio Data?"), mb::No, QStringLiteral("Play Audio"), 35)  // come: file missing
        .msg(QStringLiteral("PLAY yoruba Audio Data?"), mb::No, QStringLiteral("Play Audio"),
             35)                                                                               // come back: empty path
        .msg(QStringLiteral("Play/Replay Audio?"), mb::Yes, QStringLiteral("Play Audio"), 35)  // comet
        .msg(QStringLiteral("Play/Replay Audio?"), mb::No, QStringLiteral("Play Audio"), 35)
        .msg(QStringLiteral("End of records reached. Start search from begining of records?"), mb::No,
             QStringLiteral("Audio Search Words/Phrases"), 36);
    runResult();
    ui->verifyDone();
    EXPECT_TRUE(seen.contains(u"comet"_qs));
    // Only the single Yes on comet plays anything. ASSERT stops the test here if the list is
    // empty, since the next line reads its first element.
    ASSERT_EQ(audio->sounds.size(), 1);
    EXPECT_TRUE(audio->sounds[0].endsWith(u"Sound/Yoruba/c4Yoruba.wav"));
    EXPECT_EQ(current(), u"apple");       // No at the end: first row
    EXPECT_EQ(vars().FindNext, u"END");   // the search that showed the window ends
    EXPECT_EQ(text3()->text(), u"Come");  // the search box as typed
    EXPECT_EQ(vars().edit999_text, u"come");
    EXPECT_FALSE(form<play_all_searches>().isLoaded());
    EXPECT_EQ(busyOf<play_all_searches>().value(), 0);
    EXPECT_FALSE(ui->busyShown());

    // One item precedes the five scripted questions in this list, so the first question is at
    // index 1 and the end-of-records question at index 5.
    const auto& asked = ui->asked();
    EXPECT_EQ(asked[1].style, kYesNoCancelQuestion);
    EXPECT_EQ(asked[1].title, u"Play Audio");
    EXPECT_EQ(asked[5].style, kYesNoQuestion);
    EXPECT_EQ(asked[5].title, u"Audio Search Words/Phrases");
}

// Starting on comet leaves no later match, so the end-of-records question comes first. Yes
// restarts from the top and finds come, and Cancel then ends the search with that row current.
TEST_F(ResultsTest, TranslatedAudioSearchWrapsRoundAndCancelKeepsTheEntry) {
    moveTo("comet");  // the shown entry is not offered first
    vars().edit999_text = QStringLiteral("come%");
    expectResult([](play_all_searches& w) { option(w, 6)->click(); });
    ui->msg(QStringLiteral("End of records reached. Start search from begining of records?"), mb::Yes,
            QStringLiteral("Audio Search Words/Phrases"), 36)
        .msg(QStringLiteral("PLAY Ibo Audio Data?"), mb::Cancel, QStringLiteral("Play Audio"), 35);
    runResult();
    ui->verifyDone();
    EXPECT_EQ(current(), u"come");
    // The wildcard swap is stored back in the shared text: "come%" went in and "come*" stays after
    // the window has closed.
    EXPECT_EQ(vars().edit999_text, u"come*");
    EXPECT_EQ(vars().FindNext, u"END");
    EXPECT_EQ(busyOf<play_all_searches>().value(), 0);
}

// Yes on a missing file leads to a second question offering to record it. Accepting creates the
// file, starts the recorder on it and ends the search on that entry, although come back and comet
// would still match.
TEST_F(ResultsTest, TranslatedAudioSearchRecordsAMissingFileAndCloses) {
    moveTo("apple");
    vars().edit999_text = QStringLiteral("come");
    expectResult([](play_all_searches& w) { option(w, 5)->click(); });
    ui->msg(QStringLiteral("PLAY yoruba Audio Data?"), mb::Yes, QStringLiteral("Play Audio"), 35)
        .msg(QStringLiteral("No Audio Data Found, RECORD Yoruba audio File?"), mb::Yes, QStringLiteral("Play Audio"),
             36);
    runResult();
    ui->verifyDone();  // no further match is offered
    EXPECT_EQ(current(), u"come");
    EXPECT_TRUE(QFileInfo::exists(folder() + QStringLiteral("/Sound/Yoruba/gone.wav")));
    ASSERT_EQ(recorderRuns().size(), 1);
    EXPECT_TRUE(recorderRuns()[0].endsWith(u"Sound/Yoruba/gone.wav"));
    // The column holds a path relative to the data folder, with backslashes, while the recorder is
    // given one with forward slashes.
    EXPECT_EQ(stored("Yorubasound"), u"\\Sound\\Yoruba\\gone.wav");
    EXPECT_EQ(vars().FindNext, u"END");
    EXPECT_FALSE(form<play_all_searches>().isLoaded());
}

// Declining to record ends the search just as accepting does. The No given for come only moves on,
// because that entry has a Hausa recording; the No that closes the window answers the record
// question on come back.
TEST_F(ResultsTest, TranslatedAudioSearchClosesWhateverTheRecordAnswer) {
    moveTo("apple");
    vars().edit999_text = QStringLiteral("come");
    expectResult([](play_all_searches& w) { option(w, 7)->click(); });
    ui->msg(QStringLiteral("Play/Replay Audio?"), mb::No, QStringLiteral("Play Audio"),
            35)  // come: its Hausa recording
        .msg(QStringLiteral("PLAY Hausa Audio Data?"), mb::Yes, QStringLiteral("Play Audio"), 35)  // come back: none
        .msg(QStringLiteral("No Audio Data Found, RECORD Hausa audio File?"), mb::No, QStringLiteral("Play Audio"), 36);
    runResult();
    ui->verifyDone();
    EXPECT_EQ(current(), u"come back");
    EXPECT_TRUE(recorderRuns().isEmpty());
    EXPECT_EQ(vars().FindNext, u"END");
}

// The apostrophe must not end a quoted literal inside the find. If it did, the find would not
// reach "don't go" and the scripted question would never be asked.
TEST_F(ResultsTest, PatternTextReachesTheFindAsAValue) {
    moveTo("apple");
    vars().edit999_text = QStringLiteral("don't");
    expectResult([](play_all_searches& w) { option(w, 5)->click(); });
    ui->msg(QStringLiteral("Play/Replay Audio?"), mb::Cancel, QStringLiteral("Play Audio"), 35);
    runResult();
    ui->verifyDone();
    EXPECT_EQ(current(), u"don't go");
    EXPECT_EQ(vars().edit999_text, u"don't");
}

// Builds directly on AppFixture, without the entries that the ResultsTest cases move among, so the
// searches have nothing to find.
class EmptyResultsTest : public AppFixture {};

TEST_F(EmptyResultsTest, AFailingSearchSaysSoAndStillClosesWithTheBusyPointerBack) {
    form<frmDataEnv>().show();
    for (int option : {5, 6, 7, 8}) {
        SCOPED_TRACE(option);
        // Each round leaves END behind, so the value is reset first; otherwise the later check
        // could pass on the previous round's result.
        app().state<MainState>().FindNext = QStringLiteral("NO");
        ui->modal(QStringLiteral("play_all_searches"), [option](QDialog& d) {
            // The temporary byte array lives until the end of the full expression, so the pointer
            // from constData stays valid throughout the lookup. For option 5 the name is
            // "Option5".
            control<QToolButton>(d, QByteArray("Option" + QByteArray::number(option)).constData())->click();
            return 0;
        });
        // Scripted after the window because it is asked while the window is open, during the click
        // above.
        ui->msg(QStringLiteral("Record does not exist, Please enter new parameter to search for"), mb::OK,
                QStringLiteral("Audio Search"), 16);
        form<play_all_searches>().showModal();
        ui->verifyDone();
        EXPECT_EQ(ui->asked().back().style, mb::Critical);
        EXPECT_EQ(ui->asked().back().title, u"Audio Search");
        EXPECT_EQ(app().state<MainState>().FindNext, u"END");
        EXPECT_EQ(busyOf<play_all_searches>().value(), 0);
        EXPECT_FALSE(ui->busyShown());
    }
}

// Runs the engine without a search window. The entries are there, so the failure comes from the
// unknown column name; the engine reports it once with the caller's own message and title and
// returns Failed.
TEST_F(ResultsTest, LoopEngineReportsAFailingFindAndEnds) {
    moveTo("apple");
    media::AudioSearch search;
    search.findColumn = QStringLiteral("NoSuchColumn");
    search.pattern = QStringLiteral("*");
    search.soundColumn = QStringLiteral("Yorubasound");
    search.errorMessage = QStringLiteral("Record does not exist, Please enter new parameter to search for");
    search.errorTitle = QStringLiteral("Audio Search");
    ui->msg(search.errorMessage, mb::OK, search.errorTitle, 16);
    EXPECT_EQ(media::AudioSearchLoop(entryview::windowLoopContext()).run(search), media::LoopEnd::Failed);
    ui->verifyDone();
    EXPECT_EQ(ui->asked().back().style, mb::Critical);
    EXPECT_EQ(ui->asked().back().title, u"Audio Search");
}

// ---- the audio search window ------------------------------------------------------------------

class ProbeShell : public RecordingShell {
public:
    // The hook runs before the base class records the start, so a test can see the window's state
    // at the very moment a program is launched. The check is needed because calling an empty
    // std::function throws.
    bool startProgram(const QString& program, const QStringList& args) override {
        if (onStart) onStart();
        return RecordingShell::startProgram(program, args);
    }
    std::function<void()> onStart;
};

// This window passes over entries without a usable recording and hands the others to the recorder
// program, where the result window plays them itself.
TEST_F(ResultsTest, AudioSearchWindowOpensEachRecordingInTheRecorder) {
    auto probe = std::make_unique<ProbeShell>();
    // The raw pointer is taken before std::move empties the unique_ptr. The fixture's shell
    // pointer is redirected as well, so that it refers to the probe now owned by the context.
    ProbeShell* p = probe.get();
    shell = p;
    ctx->setShell(std::move(probe));
    QStringList boxDuringSearch;
    p->onStart = [&] { boxDuringSearch << text3()->text(); };

    moveTo("apple");
    text3()->setText(QStringLiteral("come%"));
    form<Play_all_audio_searches>().show();
    Play_all_audio_searches* w = form<Play_all_audio_searches>().loaded();
    EXPECT_EQ(w->windowTitle(), u"Find and Play Audio");
    EXPECT_FALSE(w->isModal());
    // come (missing) and come back (empty) are passed over without a question.
    ui->msg(QStringLiteral("Play/Repeat Audio Play?"), mb::Yes, QStringLiteral("Play Pronunciation/Dialogue Audio"), 35)
        .msg(QStringLiteral("Play/Repeat Audio Play?"), mb::Yes, QStringLiteral("Play Pronunciation/Dialogue Audio"),
             35)
        .msg(QStringLiteral("Play/Repeat Audio Play?"), mb::No, QStringLiteral("Play Pronunciation/Dialogue Audio"), 35)
        .msg(QStringLiteral("End of records reached. Start search from begining of records? If * used for searching, "
                            "replace with %"),
             mb::No, QStringLiteral("Audio Search Words/Phrases"), 36);
    // The window closes itself during this click, so w must not be used afterwards.
    control<QToolButton>(*w, "Option5")->click();
    ui->verifyDone();
    // The window was opened with show and not as a scripted modal, so the first question sits at
    // index 0 here.
    EXPECT_EQ(ui->asked()[0].title, u"Play Pronunciation/Dialogue Audio");
    EXPECT_EQ(recorderRuns().size(), 2);
    EXPECT_TRUE(recorderRuns()[0].endsWith(u"Sound/Yoruba/c4Yoruba.wav"));
    // While the search runs the box holds the pattern form "come*", once for each of the two
    // recorder starts; on closing, the typed "come%" is put back.
    EXPECT_EQ(boxDuringSearch, (QStringList{u"come*"_qs, u"come*"_qs}));
    EXPECT_EQ(text3()->text(), u"come%");
    EXPECT_EQ(current(), u"apple");
    EXPECT_FALSE(form<Play_all_audio_searches>().isLoaded());
    EXPECT_EQ(busyOf<Play_all_audio_searches>().value(), 0);
}

// "o" is searched as "*o*". Starting on dance skips earlier matches such as come, so don't go is
// the first one offered, and Cancel leaves it current.
TEST_F(ResultsTest, AudioSearchWindowCancelStaysOnTheEntry) {
    moveTo("dance");
    text3()->setText(QStringLiteral("o"));
    form<Play_all_audio_searches>().show();
    ui->msg(QStringLiteral("Play/Repeat Audio Play?"), mb::Cancel, QStringLiteral("Play Pronunciation/Dialogue Audio"),
            35);  // don't go
    control<QToolButton>(*form<Play_all_audio_searches>().loaded(), "Option5")->click();
    ui->verifyDone();
    EXPECT_EQ(current(), u"don't go");
    EXPECT_TRUE(recorderRuns().isEmpty());
}

TEST_F(ResultsTest, AudioSearchWindowRefusalsKeepTheTypedText) {
    struct Case {
        const char* text;
        const char* message;
        const char* title;
        int style;
    } cases[] = {
        {"don't", "Due to database restrictions, Please remove aprostophy ' from your words/phrases", "", 0},
        {"say \"hi\"", "Please remove (quote) from your words/phrases", "", 0},
        {"*", " % may be used but * is strictly not allowed.  You may use % at the end of other words e.g come%",
         "Orvanti Teaching Tool", 48},
        {"", "Enter a Word/Sentence/Phrase to search for", "Orvanti Teaching Tool", 48},
    };
    // A refusal closes the window, so it is opened anew for each text. The row staying on apple
    // shows that no find moved the recordset.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        moveTo("apple");
        text3()->setText(QString::fromUtf8(c.text));
        form<Play_all_audio_searches>().show();
        ui->msg(QString::fromUtf8(c.message), mb::OK, QString::fromUtf8(c.title), c.style);
        control<QToolButton>(*form<Play_all_audio_searches>().loaded(), "Option8")->click();
        ui->verifyDone();
        EXPECT_EQ(text3()->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(current(), u"apple");
        EXPECT_FALSE(form<Play_all_audio_searches>().isLoaded());
        EXPECT_EQ(busyOf<Play_all_audio_searches>().value(), 0);
    }
}

// Find Next asks first and moves only on Yes, and the window stays open throughout, unlike the
// option searches.
TEST_F(ResultsTest, FindNextMovesOnToTheNextEnglishMatch) {
    form<Play_all_audio_searches>().show();
    auto* w = form<Play_all_audio_searches>().loaded();
    text3()->setText(QStringLiteral("co"));

    moveTo("come");
    ui->msg(QStringLiteral("Find Next"), mb::Yes, QStringLiteral("Find English Words/Phrases"), 36);
    control<QPushButton>(*w, "Command1")->click();
    EXPECT_EQ(current(), u"come back");

    ui->msg(QStringLiteral("Find Next"), mb::No, QStringLiteral("Find English Words/Phrases"), 36);
    control<QPushButton>(*w, "Command1")->click();
    EXPECT_EQ(current(), u"come back");

    // Places the recordset past its last row, so nothing can follow. The search reports the end
    // and then goes to the first match for "co", which is come and not the first row, apple.
    rs().MoveLast();
    rs().MoveNext();
    ui->msg(QStringLiteral("Find Next"), mb::Yes, QStringLiteral("Find English Words/Phrases"), 36)
        .msg(QStringLiteral("End of Records reached"), mb::OK, QString(), 0);
    control<QPushButton>(*w, "Command1")->click();
    EXPECT_EQ(current(), u"come");
    ui->verifyDone();
    EXPECT_TRUE(form<Play_all_audio_searches>().isLoaded());
}

// The recording is opened before the question is asked, so one Yes followed by No gives two
// recorder starts. Without a recording there is an error message with an empty file name, no
// question and no further start, so the count stays at 2.
TEST_F(ResultsTest, ReplayOpensTheYorubaRecordingUntilDeclined) {
    form<Play_all_audio_searches>().show();
    auto* w = form<Play_all_audio_searches>().loaded();
    moveTo("apple");
    ui->msg(QStringLiteral("Do you want to replay Audio?"), mb::Yes, QStringLiteral("Audio Search and Play"), 36)
        .msg(QStringLiteral("Do you want to replay Audio?"), mb::No, QStringLiteral("Audio Search and Play"), 36);
    control<QRadioButton>(*w, "Option1")->click();
    EXPECT_EQ(recorderRuns().size(), 2);

    moveTo("egg");  // no recording
    ui->msg(QStringLiteral("Error Message  The sound file \"\" was not found."), mb::OK, QString(), 0);
    control<QRadioButton>(*w, "Option1")->click();
    ui->verifyDone();
    EXPECT_EQ(recorderRuns().size(), 2);
}

// ---- the category audio window --------------------------------------------------------------

TEST_F(ResultsTest, CategoryAudioSearchPlaysTheCategorysRecordings) {
    vars().category_data = QStringLiteral("children's");
    moveTo("apple");
    text3()->setText(QStringLiteral("left alone"));
    form<play_all_category_searches>().show();
    auto* w = form<play_all_category_searches>().loaded();
    EXPECT_EQ(w->windowTitle(), u"Find Next Data");
    ui->msg(QStringLiteral("Play Audio?"), mb::No, QStringLiteral("Play Audio"), 35)    // come: recording missing
        .msg(QStringLiteral("Play Audio?"), mb::Yes, QStringLiteral("Play Audio"), 35)  // don't go
        .msg(QStringLiteral("Play Audio?"), mb::Cancel, QStringLiteral("Play Audio"), 35);
    control<QToolButton>(*w, "Option5")->click();
    ui->verifyDone();
    ASSERT_EQ(audio->sounds.size(), 1);
    EXPECT_TRUE(audio->sounds[0].endsWith(u"Sound/Yoruba/d6Yoruba.wav"));
    EXPECT_EQ(current(), u"don't go");
    EXPECT_EQ(text3()->text(), u"left alone");
    EXPECT_FALSE(form<play_all_category_searches>().isLoaded());
    EXPECT_EQ(busyOf<play_all_category_searches>().value(), 0);
}

// After comet the next entry with a category is dance. Yes leads to the offer to record because
// the Ibo recording is lacking, and declining closes the window with dance still current.
TEST_F(ResultsTest, CategoryAudioSearchOffersToRecordAndThenCloses) {
    vars().category_data.clear();  // every entry with a category
    moveTo("comet");
    form<play_all_category_searches>().show();
    ui->msg(QStringLiteral("Play Audio?"), mb::Yes, QStringLiteral("Play Audio"), 35)  // dance: no Ibo recording
        .msg(QStringLiteral("No Audio Data Found, RECORD Ibo audio File?"), mb::No, QStringLiteral("Play Audio"), 36);
    control<QToolButton>(*form<play_all_category_searches>().loaded(), "Option6")->click();
    ui->verifyDone();
    EXPECT_EQ(current(), u"dance");
    EXPECT_FALSE(form<play_all_category_searches>().isLoaded());
}

TEST_F(ResultsTest, CategoryWindowHandsYesBack) {
    // Starts from the opposite value, so that YES can only come from the button.
    vars().FindNext = QStringLiteral("NO");
    form<play_all_category_searches>().show();
    control<QPushButton>(*form<play_all_category_searches>().loaded(), "Command3")->click();
    EXPECT_EQ(vars().FindNext, u"YES");
    EXPECT_FALSE(form<play_all_category_searches>().isLoaded());
}

}  // namespace
