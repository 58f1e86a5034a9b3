// The search loops driven as an engine, without a window or a program
// context: a fake view stands in for the main window and the result window,
// a scripted Ui answers the questions.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "dictionary/Availability.h"
#include "dictionary/PictureHandover.h"
#include "dictionary/QuizSwitches.h"
#include "dictionary/SearchHandover.h"
#include "support/FakeWindowServices.h"
#include "platform/AppError.h"
#include "search/SearchEngine.h"
#include "support/AudioFakes.h"
#include "support/FakeSearchView.h"
#include "support/ScriptedUi.h"
#include "support/TempDictionary.h"

using namespace orv;
using namespace orv::test;
using search::CategorySource;
using search::MediaWalk;
using search::SearchButton;

namespace {

const QString kNotFound = QStringLiteral("No Record Found, Start Search From Begining of Datalist?");
const QString kEndOfRecords = QStringLiteral("End of records reached. Start search from begining of records?");
const QString kPlayData = QStringLiteral("Play Audio and MultiMedia data?");

// A message box as the user sees it, and the answer given.
struct Prompt {
    const char* text;
    int answer;
    const char* title;
    int style;
};

// Five entries in English order and one more for the Other Lang search;
// "apple", "child" and "come in" lack their Yoruba recording. The engine runs
// over them with a fake view, plain state objects and a scripted Ui, without
// a program context.
struct Rig {
    // The expected lists in the tests rely on these rows coming back as apple, child, come, come
    // in, water, wind. All rows go in before the record set is opened, and the engine is built
    // last because its context needs the open set.
    Rig() {
        EXPECT_TRUE(dict.ok());
        // "NO" in Yoruba_Multi_Ind is what marks an entry as lacking its Yoruba recording here.
        // Three entries carry it, so the Yoruba media walk is expected to stop at exactly those
        // three.
        dict.addKeyedEntry(
            {{"English", "apple"}, {"Yoruba", "apu"}, {"Lession_Category", "fruit"}, {"Yoruba_Multi_Ind", "NO"}});
        dict.addKeyedEntry({{"English", "child"},
                            {"Yoruba", "ọmọ"},
                            {"Ibo", "nwa"},
                            {"Hausa", "yaro"},
                            {"Lession_Category", "family"},
                            {"Yoruba_Multi_Ind", "NO"}});
        // Has a Yoruba text but no "NO" mark. The media walk therefore passes over it from "child"
        // to "come in", while the walk over all Yoruba entries does stop here.
        dict.addKeyedEntry({{"English", "come"}, {"Yoruba", "wá"}, {"Lession_Category", "verbs"}});
        // Its category field holds two values, so a search for "family" has to match inside the
        // list and not just the whole field. Its English text also begins with "come", which gives
        // that search a second hit.
        dict.addKeyedEntry({{"English", "come in"},
                            {"Yoruba", "wọlé"},
                            {"Lession_Category", "verbs, family"},
                            {"Yoruba_Multi_Ind", "NO"}});
        // Both "wasser" here and "vent" on the next entry contain an "e", so typing "e" in the
        // Other Lang search can reach two entries. The sound path is stored with backslashes and a
        // leading one.
        dict.addKeyedEntry({{"English", "water"},
                            {"Yoruba", "omi"},
                            {"Lession_Category", "drinks"},
                            {"MyLang_search", "wasser"},
                            {"MyLangsound", "\\Sound\\MyLang\\5MyLang.wav"}});
        // Names a recording that is never written to the folder, so this entry stands for a path
        // without a file. It is also the last row, which makes the next step from it run past the
        // end.
        dict.addEntry({{"English", "wind"}, {"MyLang_search", "vent"}, {"MyLangsound", "\\Sound\\MyLang\\6.wav"}});
        // Only the file for "water" exists, so that is the one entry whose Other Lang recording
        // can be played.
        dict.writeWav(QStringLiteral("Sound/MyLang/5MyLang.wav"));
        rs = dict.openEntries();
        entries = rs.get();
        // The device reports neither playback nor capture, yet playSound still notes each path, so
        // tests can count the sounds asked for.
        audio.output = audio.input = false;
        // One object fills three places in the context because SearchParts derives from all three
        // interfaces. Tests change main, catedata and services after this point and expect the
        // engine to see it, so the context has to refer to these members and not to copies.
        engine = std::make_unique<search::SearchEngine>(
            view, search::SearchContext{*rs, main, main, main, catedata, availability, services, *ui, audio, dict.folder()});
    }

    // Queues the message boxes in the order they must come up. Call it before the run, because the
    // answers are taken while the engine is running; a box left over is caught by expectFinished.
    void script(const std::vector<Prompt>& prompts) {
        for (const Prompt& p : prompts)
            ui->msg(QString::fromUtf8(p.text), p.answer, QString::fromUtf8(p.title), p.style);
    }

    // Every run leaves the pointer as it found it and asks nothing more.
    void expectFinished() {
        // A run that returns early, for example on an empty box, must also bring the counter back
        // to zero.
        EXPECT_EQ(view.counter.value(), 0);
        ui->verifyDone();
    }

    // Declaration order matters: members are destroyed in reverse, so the engine goes first, then
    // the view and the record set, and the dictionary folder only after everything that was opened
    // on it.
    TempDictionary dict;
    ScopedScriptedUi ui;
    // The main window's parts the search engine sees.
    struct SearchParts : PictureHandover, SearchHandover, QuizSwitches {};
    // Its fields are both input and output: tests preset some, such as Quiz_mode, and read back
    // others, such as exttest, after the run.
    SearchParts main;
    QString catedata;  // the maintenance window's
    AvailabilityModel availability;
    WindowServices services;
    FakeAudioDevice audio;
    std::unique_ptr<db::Recordset> rs;
    // Must stay declared before the view, which is initialised from it. It is still null at that
    // moment and gets its value in the constructor body.
    const db::Recordset* entries = nullptr;
    FakeSearchView view{entries};
    std::unique_ptr<search::SearchEngine> engine;
};

// Keeps order and duplicates, so comparing with such a list checks the sequence of showings and
// not just which entries were seen. The "again from the start" case needs this, with "come" and
// "come in" each listed twice.
QStringList list(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* i : items) out << QString::fromUtf8(i);
    return out;
}

// ---- the search buttons ------------------------------------------------------------

struct SearchCase {
    const char* name;
    SearchButton button;
    const char* typed;
    const char* answers;  // the result window's hand-backs
    // Boxes in the order expected; an empty list means the run must ask nothing.
    std::vector<Prompt> prompts;
    QStringList shown;
};

TEST(SearchEngineTest, SearchLoopsStepThroughTheHitsAsTheUserAnswers) {
    // "NNNE" traces the English wrap: N on "come", N on "come in", then Yes to the end question
    // starts over, N on "come" and E on "come in", four showings in all. The Yoruba loop with "N"
    // and Yes shows "water" twice, the second time with no letter left, and ends without another
    // question. Typing ",;" gives the same message as an empty box, while blanks get a message of
    // their own.
    const SearchCase cases[] = {
        // English: the end-of-records question once the finds run out.
        {"english, every hit",
         SearchButton::English,
         "come",
         "NN",
         {{"End of records reached. Start search from begining of records?", mb::No, "Find English Words/Phrases", 36}},
         list({"come", "come in"})},
        {"english, stopped at the first", SearchButton::English, "come", "E", {}, list({"come"})},
        {"english, closed without a choice", SearchButton::English, "come", "O", {}, list({"come"})},
        {"english, again from the start",
         SearchButton::English,
         "come",
         "NNNE",
         {{"End of records reached. Start search from begining of records?", mb::Yes, "Find English Words/Phrases",
           36}},
         list({"come", "come in", "come", "come in"})},
        {"english, no hit",
         SearchButton::English,
         "zebra",
         "",
         {{"End of records reached. Start search from begining of records?", mb::No, "Find English Words/Phrases", 36}},
         {}},
        {"english, empty",
         SearchButton::English,
         "",
         "",
         {{"Enter a Word/Sentence/Phrase to search for", mb::OK, "Orvanti Tutor and Translator", 48}},
         {}},
        {"english, blank",
         SearchButton::English,
         "   ",
         "",
         {{"Enter a Word/Sentence/Phrase to search for, not a space", mb::OK, "Orvanti Tutor and Translator", 48}},
         {}},
        {"english, punctuation only",
         SearchButton::English,
         ",;",
         "",
         {{"Enter a Word/Sentence/Phrase to search for", mb::OK, "Orvanti Tutor and Translator", 48}},
         {}},
        // Yoruba: the not-found question at every miss, accents folded.
        {"yoruba, wraps on yes",
         SearchButton::Yoruba,
         "omi",
         "N",
         {{"No Record Found, Start Search From Begining of Datalist?", mb::Yes, "Find Yoruba Words/Phrases", 36}},
         list({"water", "water"})},
        {"yoruba, stops on no",
         SearchButton::Yoruba,
         "omi",
         "N",
         {{"No Record Found, Start Search From Begining of Datalist?", mb::No, "Find Yoruba Words/Phrases", 36}},
         list({"water"})},
        {"yoruba, folded", SearchButton::Yoruba, "ọmọ", "E", {}, list({"child"})},
        {"yoruba, no hit",
         SearchButton::Yoruba,
         "zebra",
         "",
         {{"No Record Found, Start Search From Begining of Datalist?", mb::No, "Find Yoruba Words/Phrases", 36}},
         {}},
        // Igbo and Hausa ask under their own titles.
        {"ibo, no hit",
         SearchButton::Ibo,
         "zebra",
         "",
         {{"No Record Found, Start Search From Begining of Datalist?", mb::No, "Find Ibo Words/Phrases", 36}},
         {}},
        {"hausa, no hit",
         SearchButton::Hausa,
         "zebra",
         "",
         {{"No Record Found, Start Search From Begining of Datalist?", mb::No, "Find Hausa Words/Phrases", 36}},
         {}},
        // Category and description searches run the English loop on their column.
        {"category",
         SearchButton::Category,
         "family",
         "NN",
         {{"End of records reached. Start search from begining of records?", mb::No, "Find English Words/Phrases", 36}},
         list({"child", "come in"})},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each row, so no row position, handover text or unanswered box carries over
        // from the case before.
        Rig r;
        r.view.box = QString::fromUtf8(c.typed);
        // The answers, the typed text and the boxes must all be in place before runSearch, which
        // does not return until the whole search is over.
        r.view.answer(c.answers);
        r.script(c.prompts);
        r.engine->runSearch(c.button);
        // Also covers the rows where the search must not start: their expected list is empty, so a
        // single showing would fail them.
        EXPECT_EQ(r.view.shown, c.shown);
        EXPECT_EQ(r.view.box, QString::fromUtf8(c.typed));  // the typed text is back in the box
        r.expectFinished();
    }
}

TEST(SearchEngineTest, ASearchShowsEachHitAfreshWithTheBoxAsTyped) {
    Rig r;
    // The trailing "%" must not change the hits: "come%" finds the same two entries as "come" does
    // in the table above.
    r.view.box = QStringLiteral("come%");
    r.view.answer("NE");
    r.engine->runSearch(SearchButton::English);
    EXPECT_EQ(r.view.shown, list({"come", "come in"}));
    // One flag per showing, in order. Both are true here, whereas the media walks expect false for
    // each of theirs.
    EXPECT_EQ(r.view.unloads, (QList<bool>{true, true}));
    EXPECT_EQ(r.view.boxWhileShown, list({"come*", "come*"}));  // a typed "%" shows as "*"
    EXPECT_EQ(r.view.box, u"come%");
    EXPECT_EQ(r.main.exttest, u"english");
    // The handover keeps the text as typed, with "%", although the box shows "*" during the
    // showings.
    EXPECT_EQ(r.main.original_data99, u"come%");
    r.expectFinished();
}

// The order under test is hide, ask, restore: the texts must be gone while the quiz window is up
// and back once the search has ended.
TEST(SearchEngineTest, QuizModeHidesTheTranslationsWhileTheQuizAsks) {
    Rig r;
    r.main.Quiz_mode = QStringLiteral("YES");
    r.view.translations = {{Lang::Yoruba, "ọmọ"}, {Lang::Ibo, "nwa"}, {Lang::Hausa, "yaro"}};
    QMap<Lang, QString> duringQuiz;
    // The callback copies the translations at the moment the quiz asks. A look after the run would
    // come too late, since by then they are shown again.
    FakeQuizWindow quiz([&] { duringQuiz = r.view.translations; });
    // Points at a local of this test, so the search has to run before the function ends.
    r.services.quiz = &quiz;
    r.view.box = QStringLiteral("child");
    r.view.answer("E");
    r.engine->runSearch(SearchButton::English);
    // value() returns a null QString for a missing key, and null compares equal to empty, so this
    // holds whether the text was blanked or its entry removed.
    EXPECT_EQ(duringQuiz.value(Lang::Yoruba), QString());
    EXPECT_EQ(duringQuiz.value(Lang::Hausa), QString());
    EXPECT_EQ(r.view.translations.value(Lang::Yoruba), u"ọmọ");  // shown again as they were
    // The hidden Yoruba text is also handed over to the main window's state.
    EXPECT_EQ(r.main.Quiz_mode_Yoruba, u"ọmọ");
    r.expectFinished();
}

// In contrast to a category walk, a button search does not go on with another criterion after a
// bad one: it reports once and stops.
TEST(SearchEngineTest, AFailingFindIsReportedAndTheSearchEnds) {
    Rig r;
    // Replaces the engine's find step, so the error arises on the first find, before anything can
    // be shown.
    r.engine->setFinder([](db::Recordset&, const search::Criterion&) {
        throw AppError(err::BadCriterion, QStringLiteral("Find"), QStringLiteral("bad criterion"));
    });
    r.view.box = QStringLiteral("come");
    // The expected text joins the error's source and its description with "-->". Just one box is
    // queued, so a second attempt that failed again would ask for a box the script does not have.
    r.ui->msg(QStringLiteral("Find-->bad criterion"), mb::OK, QStringLiteral("Error"), 0);
    r.engine->runSearch(SearchButton::English);
    EXPECT_TRUE(r.view.shown.isEmpty());
    EXPECT_EQ(r.view.box, u"come");
    r.expectFinished();
}

// ---- the media walks -------------------------------------------------------------------

struct WalkCase {
    const char* name;
    std::vector<Prompt> prompts;
    const char* answers;
    QStringList shown;
};

TEST(SearchEngineTest, MediaWalkVisitsTheEntriesLackingTheRecording) {
    // The play question comes up until it gets a Yes, and then no more: in "first entry skipped",
    // No passes over "apple", the question returns for "child", and Yes shows it. In "first
    // showing closed", O brings "apple" up a second time, N moves to "child" and E stops there.
    const WalkCase cases[] = {
        {"every hit, then stop",
         {{"Play Audio and MultiMedia data?", mb::Yes, "Play Data", 35}},
         "NNE",
         list({"apple", "child", "come in"})},
        // After the first Yes, anything but Find Next shows that entry again.
        {"first showing closed",
         {{"Play Audio and MultiMedia data?", mb::Yes, "Play Data", 35}},
         "ONE",
         list({"apple", "apple", "child"})},
        {"first entry skipped",
         {{"Play Audio and MultiMedia data?", mb::No, "Play Data", 35},
          {"Play Audio and MultiMedia data?", mb::Yes, "Play Data", 35}},
         "E",
         list({"child"})},
        {"cancelled", {{"Play Audio and MultiMedia data?", mb::Cancel, "Play Data", 35}}, "", {}},
        {"end of records",
         {{"Play Audio and MultiMedia data?", mb::Yes, "Play Data", 35},
          {"End of records reached. Start search from begining of records?", mb::No, "Audio Search Words/Phrases", 36}},
         "NNN",
         list({"apple", "child", "come in"})},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        // Starts with a value in place so that the empty check after the run proves the walk
        // cleared it.
        r.main.category_data = QStringLiteral("left over");
        r.view.answer(c.answers);
        r.script(c.prompts);
        r.engine->runMediaWalk(MediaWalk::YorubaAudio);
        EXPECT_EQ(r.view.shown, c.shown);
        // Builds one false per expected showing. For the cancelled walk the size is zero, so no
        // showing may have been recorded at all.
        EXPECT_EQ(r.view.unloads, QList<bool>(c.shown.size(), false));
        // The combo is cleared exactly once however the walk ends, even when it is cancelled at
        // the first question.
        EXPECT_EQ(r.view.categoryComboClears, 1);
        EXPECT_TRUE(r.main.category_data.isEmpty());
        EXPECT_EQ(r.main.exttest, u"yoruba");
        r.expectFinished();
    }
}

// ---- the category walks -------------------------------------------------------------------

struct CategoryCase {
    const char* name;
    const char* chosen;
    CategorySource source;
    std::vector<Prompt> prompts;
    const char* answers;
    QStringList shown;
};

TEST(SearchEngineTest, CategoryWalkVisitsTheChosenValue) {
    // From the list, "family" goes straight to "child"; from the combo the play question comes
    // first, and No there passes over "child" so that "come in" is the one shown. An empty choice
    // starts at "apple", just as "all_yoruba_records" does. The last row's value must show nothing
    // and ask nothing.
    const CategoryCase cases[] = {
        {"category from the list",
         "family",
         CategorySource::List,
         {{"End of records reached. Start search from begining of records?", mb::No, "Audio Search Words/Phrases", 36}},
         "NN",
         list({"child", "come in"})},
        {"category ended", "family", CategorySource::List, {}, "E", list({"child"})},
        {"category from the combo asks first",
         "family",
         CategorySource::Combo,
         {{"Play Audio and MultiMedia data?", mb::Yes, "Play Data", 35}},
         "E",
         list({"child"})},
        {"combo, first entry skipped",
         "family",
         CategorySource::Combo,
         {{"Play Audio and MultiMedia data?", mb::No, "Play Data", 35},
          {"Play Audio and MultiMedia data?", mb::Yes, "Play Data", 35}},
         "E",
         list({"come in"})},
        {"every Yoruba entry", "all_yoruba_records", CategorySource::List, {}, "NNE", list({"apple", "child", "come"})},
        {"nothing chosen walks the Yoruba entries", "", CategorySource::List, {}, "E", list({"apple"})},
        {"the value that starts no walk", "ofz_vckiza_kwihfbn133nlaoy1%$", CategorySource::List, {}, "", {}},
    };
    for (const CategoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        r.view.answer(c.answers);
        r.script(c.prompts);
        r.engine->runCategoryWalk(QString::fromUtf8(c.chosen), c.source);
        EXPECT_EQ(r.view.shown, c.shown);
        // Only the control the value came from is cleared, once, and the other is left alone. This
        // also holds for the value that starts no walk.
        EXPECT_EQ(r.view.categoryListClears, c.source == CategorySource::List ? 1 : 0);
        EXPECT_EQ(r.view.categoryComboClears, c.source == CategorySource::Combo ? 1 : 0);
        EXPECT_TRUE(r.main.category_data.isEmpty());
        r.expectFinished();
    }
}

// Translations already on display make the first showing unload; the second, for "come in", does
// not, because the flag applies to the start of the walk only.
TEST(SearchEngineTest, CategoryWalkUnloadsTheFirstShowingWhenTranslationsAreShown) {
    Rig r;
    r.view.translations = {{Lang::Yoruba, "x"}};
    r.view.answer("NE");
    r.engine->runCategoryWalk(QStringLiteral("family"), CategorySource::List);
    EXPECT_EQ(r.view.unloads, (QList<bool>{true, false}));
    r.expectFinished();
}

// A walk whose criterion the find cannot use goes on once as a category walk
// over the maintenance window's category.
TEST(SearchEngineTest, ABadCriterionTurnsTheWalkIntoACategoryWalk) {
    Rig r;
    // Must be a category that a single entry has: "drinks" leads to "water" alone, which the Hausa
    // walk would not reach first, so the result shows which walk ran.
    r.catedata = QStringLiteral("drinks");
    int failures = 0;
    r.engine->setFinder([&](db::Recordset& entries, const search::Criterion& c) {
        // Fails every criterion on another column and passes category finds on to the real record
        // set, so the second walk works on real rows.
        if (c.column != u"Lession_Category") {
            ++failures;
            throw AppError(err::BadCriterion, QStringLiteral("Find"), QStringLiteral("bad"));
        }
        entries.Find(c.column, c.op, c.value);
    });
    r.view.answer("E");
    r.engine->runCategoryWalk(QStringLiteral("all_hausa_records"), CategorySource::List);
    // Exactly one failure: the walk switches at once and does not try the same criterion again. No
    // message box is queued either, so the switch must be silent.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(r.view.shown, list({"water"}));
    r.expectFinished();
}

// ---- the Other Lang search ---------------------------------------------------------------

// The Other Lang search offers the entry it stands on first, and No at the
// end leaves the rows behind it.
struct OtherLanguageCase {
    const char* name;
    const char* startAt;  // "" past the last entry
    const char* typed;
    std::vector<Prompt> prompts;
    const char* endsOn;
    // Number of sounds asked of the device, counted even though it reports no output.
    int plays;
    QStringList recorded;
};

TEST(SearchEngineTest, OtherLanguageSearchStepsFromTheCurrentEntry) {
    // Starting on "wind", No leads past the end, and "water" is not offered though it matches "e",
    // because the search only goes forward until the user agrees to start over. Starting on
    // "water", Yes plays and asks again about the same entry, and No moves to "wind", where Yes
    // records. Cancel ends the run without moving.
    const OtherLanguageCase cases[] = {
        {"the current entry first",
         "wind",
         "e",
         {{"No Audio Data Found, RECORD Other_Lang audio data?", mb::No, "Play Audio", 35},
          {"No Record Found, Start Search From Begining of Datalist?", mb::No, "Find Other_Lang Words/Phrases", 36}},
         "<none>",
         0,
         {}},
        {"play until No, then record the next",
         "water",
         "e",
         {{"PLAY Other_Lang audio data?", mb::Yes, "Audio Play", 35},
          {"PLAY Other_Lang audio data?", mb::No, "Audio Play", 35},
          {"No Audio Data Found, RECORD Other_Lang audio data?", mb::Yes, "Play Audio", 35}},
         "wind",
         1,
         list({"wind"})},
        {"cancel stays on the entry",
         "wind",
         "e",
         {{"No Audio Data Found, RECORD Other_Lang audio data?", mb::Cancel, "Play Audio", 35}},
         "wind",
         0,
         {}},
        {"Yes when nothing is left starts again from the first entry",
         "",
         "wasser",
         {{"No Record Found, Start Search From Begining of Datalist?", mb::Yes, "Find Other_Lang Words/Phrases", 36},
          {"PLAY Other_Lang audio data?", mb::Cancel, "Audio Play", 35}},
         "water",
         0,
         {}},
    };
    for (const OtherLanguageCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        // Stepping on from the last row puts the set past the end, which is the starting point for
        // a case with an empty startAt.
        r.rs->MoveLast();
        r.rs->MoveNext();
        if (*c.startAt) {
            // Back to a real row first, so that the lookup starts from the top and not from past
            // the end.
            r.rs->MoveFirst();
            r.rs->Find(u"English", db::Recordset::FindOp::Equal, QString::fromUtf8(c.startAt));
        }
        r.view.box = QString::fromUtf8(c.typed);
        r.script(c.prompts);
        r.engine->runOtherLanguageSearch();
        EXPECT_EQ(r.view.current(), QString::fromUtf8(c.endsOn));
        EXPECT_EQ(r.audio.sounds.size(), c.plays);
        EXPECT_EQ(r.view.recordedAt, c.recorded);
        EXPECT_EQ(r.view.box, QString::fromUtf8(c.typed));
        r.expectFinished();
    }
}

TEST(SearchEngineTest, OtherLanguageSearchPlaysAnExistingRecording) {
    Rig r;
    r.view.box = QStringLiteral("wasser");
    // The play question returns after the sound, so the script needs a Yes and a No for one entry.
    // After the No nothing else matches "wasser", which brings up the not-found question.
    r.script(
        {{"PLAY Other_Lang audio data?", mb::Yes, "Audio Play", 35},
         {"PLAY Other_Lang audio data?", mb::No, "Audio Play", 35},
         {"No Record Found, Start Search From Begining of Datalist?", mb::No, "Find Other_Lang Words/Phrases", 36}});
    r.engine->runOtherLanguageSearch();
    // Stops the test here if the count is wrong, since the next line indexes the list.
    ASSERT_EQ(r.audio.sounds.size(), 1);
    // Compares the end only, as the folder in front is a temporary one. The stored path has
    // backslashes and the played one must have forward slashes.
    EXPECT_TRUE(r.audio.sounds[0].endsWith(u"Sound/MyLang/5MyLang.wav"));
    EXPECT_EQ(r.view.box, u"wasser");
    r.expectFinished();
}

TEST(SearchEngineTest, OtherLanguageSearchOffersToRecordAMissingRecording) {
    Rig r;
    r.view.box = QStringLiteral("vent");
    // The entry does name a recording, but the file is not there, and that is enough for the offer
    // to record. One box is all that is asked: after the Yes the search ends on this entry.
    r.ui->msg(QStringLiteral("No Audio Data Found, RECORD Other_Lang audio data?"), mb::Yes,
              QStringLiteral("Play Audio"), 35);
    r.engine->runOtherLanguageSearch();
    EXPECT_EQ(r.view.recordedAt, list({"wind"}));
    r.expectFinished();
}

}  // namespace
