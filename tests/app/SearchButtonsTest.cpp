/*
 * Drives the main window's search buttons and checks which entries are shown, which questions are
 * asked and where the search leaves the current entry. The first tests call the text cleaning and
 * the pattern building as plain functions; the others type a text, click a button and follow the
 * hits through a sample dictionary, a small one and an empty one. Answers to hits and message
 * boxes are queued before search() is called, because the checks straight after it look at a
 * search that has already ended. A search begins at the current entry and may move it, so a test
 * that runs several searches in a row must know where the previous one stopped.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "support/FakeWindowServices.h"
#include "media/PictureBox.h"
#include "platform/AppError.h"
#include "mainwindow/SearchFixture.h"
#include "support/Controls.h"

using namespace orv;
using namespace orv::test;

namespace {

// The Yoruba and Hausa searches ask this one when they run out of entries. The tests compare it
// letter for letter, so it has to match the window's text exactly; the similar question written
// out in later tests differs by two blanks at its end.
const QString kNotFound = QStringLiteral("No Record Found, Start Search From Begining of Datalist?");
// The English and category searches ask this one at the end of the list.
const QString kEndOfRecords = QStringLiteral("End of records reached. Start search from begining of records?");

// ---- the gate and the pattern, as values ------------------------------------

TEST(SearchTextTest, CleanedTextDecidesWhetherASearchRuns) {
    // A star comes out as "%", and one leading "%" is then dropped: "**" becomes "%%" and then
    // "%", which is not empty, so that search runs. A trailing "%" is kept. An empty result and a
    // blank one are different cases, because each has its own refusal message.
    struct Case {
        const char16_t* box;
        const char16_t* cleaned;
    } cases[] = {
        {u"*", u""},                                                   // the leading "%" goes, nothing is left
        {u"%", u""},          {u"**", u"%"},                           // a second wildcard stays
        {u"%%", u"%"},        {u"   ", u"   "},                        // blanks: the "not a space" refusal
        {u",;", u""},                                                  // punctuation only
        {u" , ", u"  "},                                               // blanks and punctuation
        {u"come%", u"come%"}, {u"*come", u"come"}, {u"Ọmọ!", u"Ọmo"},  // capitals are not folded by the tables
        {u"don't", u"dont"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(search::cleanSearchText(QString::fromUtf16(c.box), Lang::English), QString::fromUtf16(c.cleaned))
            << QString::fromUtf16(c.box).toStdString();
    // Accents are folded for this language too: the é comes out as a plain e.
    EXPECT_EQ(search::cleanSearchText(u"café", Lang::MyLang), u"cafe");
}

TEST(SearchTextTest, PatternKeepsTheTypedText) {
    // With false, a typed wildcard anchors the pattern at the start of the text. With true, a "%"
    // is put in front, so the same text may match anywhere.
    auto p = search::searchPattern(u"come%", false);
    EXPECT_EQ(p.pattern, u"come*");
    // value_or turns a missing box text into an empty string, so the comparison fails instead of
    // reading an optional that holds nothing.
    EXPECT_EQ(p.boxWhileSearching.value_or(QString()), u"come*");
    EXPECT_EQ(search::searchPattern(u"come%", true).pattern, u"%come*");
    p = search::searchPattern(u"Don't Go!", true);
    EXPECT_EQ(p.pattern, u"*Don't Go!*");  // no doubling: the pattern is a value
    EXPECT_FALSE(p.boxWhileSearching.has_value());

    // otherLanguagePattern also writes the changed text back into its argument, as the check after
    // the call shows, so the variable is set anew before each further call. Text without a
    // wildcard gets a star on both sides, "%" at the end becomes a star, and a lone "%" becomes a
    // single star that matches everything.
    QString cleaned = QStringLiteral("come%");
    EXPECT_EQ(search::otherLanguagePattern(cleaned), u"come*");
    EXPECT_EQ(cleaned, u"come*");
    cleaned = QStringLiteral("come");
    EXPECT_EQ(search::otherLanguagePattern(cleaned), u"*come*");
    cleaned = QStringLiteral("%");
    EXPECT_EQ(search::otherLanguagePattern(cleaned), u"*");
}

// ---- the sample dictionary -------------------------------------------------------

class SampleSearchTest : public SampleSearchFixture {};

// Typed without accents, "omo" finds the entries whose Yoruba holds "ọmọ";
// Find Next steps through them to the end and offers the restart.
TEST_F(SampleSearchTest, OmoFindsOmoAndStepsToTheRestart) {
    // The three presses step from "child" to "daughter", from there to "son", and from "son" past
    // the last match. The Yes then restarts at the first entry, which brings up "child" again, and
    // Exit ends the search there.
    press("Command4");  // Find Next
    press("Command4");
    press("Command4");
    ui->msg(kNotFound, mb::Yes, QStringLiteral("Find Yoruba Words/Phrases"), 36);
    press("Command7");  // Exit
    search(control<QPushButton>(main, "Command9"), QStringLiteral("omo"));
    ui->verifyDone();

    EXPECT_EQ(shown, (QStringList{"child", "daughter", "son", "child"}));
    EXPECT_EQ(current(), u"child");
    EXPECT_EQ(control<QLineEdit>(main, "txtYoruba")->text(), u"<1.1> ọmọ");
    // The hits are counted along with the message boxes: the three Find Next answers take 0 to 2,
    // so the question is number 3.
    const auto& q = ui->asked()[3];
    EXPECT_EQ(q.text, kNotFound);
    EXPECT_EQ(q.style, 36);
    EXPECT_EQ(q.title, u"Find Yoruba Words/Phrases");
    EXPECT_EQ(control<QLineEdit>(main, "Text3")->text(), u"omo");
    EXPECT_EQ(vars().exttest, u"yoruba");
    EXPECT_EQ(vars().edit999_text, u"omo");
    expectIdle();
}

TEST_F(SampleSearchTest, AnyLetterCaseAndTheAccentedFormFindTheSameEntry) {
    for (const QString& typed : {QStringLiteral("OMO"), QStringLiteral("Ọmọ"), QStringLiteral("ọmọ")}) {
        // The last round ended on "child". Going back to the first entry makes each spelling find
        // it from the start of the list, not just match the entry it is already on.
        rs().MoveFirst();
        shown.clear();
        stop();
        search(control<QPushButton>(main, "Command9"), typed);
        EXPECT_EQ(shown, QStringList{"child"}) << typed.toStdString();
    }
    ui->verifyDone();
    expectIdle();
}

// Command4 searches the English text, Command10 the Igbo, Command11 the Hausa, Command27 the
// category and Command30 the description. Command9, the Yoruba button, is covered by the two tests
// above.
TEST_F(SampleSearchTest, EachLanguageFindsItsOwnColumn) {
    struct Case {
        const char* button;
        const char* typed;
        const char* first;
    } cases[] = {
        {"Command4", "morning", "good morning"},       {"Command10", "nwa nwoke", "son"},
        {"Command11", "sai gobe", "see you tomorrow"}, {"Command27", "animals", "chicken"},
        {"Command30", "a male child", "son"},
    };
    for (const Case& c : cases) {
        // Without this a round would start at the entry the previous one stopped on, and could
        // reach the end of the list and ask a question that has no scripted answer.
        rs().MoveFirst();
        shown.clear();
        stop();
        search(control<QPushButton>(main, c.button), QString::fromUtf8(c.typed));
        // An assertion that stops the test, because the next line reads shown[0], which must
        // exist.
        ASSERT_EQ(shown.size(), 1) << c.typed;
        EXPECT_EQ(shown[0], QString::fromUtf8(c.first)) << c.typed;
    }
    ui->verifyDone();
    expectIdle();
}

// ---- the small fixture --------------------------------------------------------------

class SearchButtonsTest : public SearchFixture {};

// "come%" becomes the pattern "come*", so only entries that begin with "come" are hits. The box
// shows the star form during the hits and gets the typed text back at the end.
TEST_F(SearchButtonsTest, EnglishStartsWithWildcardShowsStarWhileSearching) {
    rs().MoveFirst();
    next();
    next();
    ui->msg(kEndOfRecords, mb::No, QStringLiteral("Find English Words/Phrases"), 36);
    search(control<QPushButton>(main, "Command4"), QStringLiteral("come%"));
    ui->verifyDone();
    EXPECT_EQ(shown, (QStringList{"come", "come in"}));
    EXPECT_EQ(boxDuringHit, (QStringList{"come*", "come*"}));
    EXPECT_EQ(lastPrompt().title, u"Find English Words/Phrases");
    EXPECT_EQ(control<QLineEdit>(main, "Text3")->text(), u"come%");
    EXPECT_EQ(current(), u"a recipe");  // the first entry after the question
    EXPECT_EQ(vars().original_data99, u"come%");
    expectIdle();
}

TEST_F(SearchButtonsTest, YorubaAndDescriptionMakeATypedPercentAContainsMatch) {
    rs().MoveFirst();
    stop();
    search(control<QPushButton>(main, "Command30"), QStringLiteral("move%"));  // "%move*": anywhere in the description
    EXPECT_EQ(shown, QStringList{"come"});
    EXPECT_EQ(vars().category_data, u"move%");
    // The description search has also added to both lists, and the checks below expect the Yoruba
    // hits alone.
    shown.clear();
    boxDuringHit.clear();
    // The first search stopped on "come", which lies after "child". Starting from there would miss
    // "child" until a restart.
    rs().MoveFirst();
    next();
    stop();
    search(control<QPushButton>(main, "Command9"), QStringLiteral("mọ%"));  // "%mọ*": ọmọ and ọmọkùnrin
    ui->verifyDone();
    EXPECT_EQ(shown, (QStringList{"child", "son"}));
    // The box shows only the star that replaced the typed "%", not the "%" put in front of the
    // pattern.
    EXPECT_EQ(boxDuringHit, (QStringList{"mọ*", "mọ*"}));
    expectIdle();
}

// Each text would find more if its signs had a special meaning: "_" as a wildcard would let "a_b"
// find "axb" as well, and "[c]" as a class would match any entry with a c in it, such as "child".
// "a%b" leaves out "a_b [c]", which does not end in b.
TEST_F(SearchButtonsTest, TypedSignsAreMatchedAsTyped) {
    struct Case {
        const char* typed;
        QStringList hits;
    } cases[] = {
        {"a_b", {"a_b [c]"}},  // the underscore is no wildcard
        {"[c]", {"a_b [c]"}},  // brackets are no character class
        {"don't", {"don't"}},  // an apostrophe is plain text
        {"a%b", {"axb"}},      // the user's wildcard: begins with a, ends with b
    };
    for (const Case& c : cases) {
        rs().MoveFirst();
        shown.clear();
        // One Find Next for each expected hit and then the question at the end, so the whole list
        // is searched and a surplus hit cannot go unnoticed.
        for (qsizetype i = 0; i < c.hits.size(); ++i) next();
        ui->msg(kEndOfRecords, mb::No, QStringLiteral("Find English Words/Phrases"), 36);
        search(control<QPushButton>(main, "Command4"), QString::fromUtf8(c.typed));
        EXPECT_EQ(shown, c.hits) << c.typed;
    }
    // Punctuation stays in the pattern though the cleaned text drops it.
    rs().MoveFirst();
    shown.clear();
    stop();
    search(control<QPushButton>(main, "Command30"), QStringLiteral("not!"));
    EXPECT_EQ(shown, QStringList{"don't"});
    ui->verifyDone();
    expectIdle();
}

// The test is made on the cleaned text, not the typed one: ",;" loses both signs and counts as
// empty, while " ? " loses its question mark and leaves two blanks, which gives the "not a space"
// wording. The category and description buttons name their own field in the message.
TEST_F(SearchButtonsTest, EmptyAndBlankTextsAreRefused) {
    struct Case {
        const char* button;
        const char* typed;
        const char* refusal;
    } cases[] = {
        {"Command4", "", "Enter a Word/Sentence/Phrase to search for"},
        {"Command4", "*", "Enter a Word/Sentence/Phrase to search for"},
        {"Command9", "%", "Enter a Word/Sentence/Phrase to search for"},
        {"Command10", ",;", "Enter a Word/Sentence/Phrase to search for"},
        {"Command11", "   ", "Enter a Word/Sentence/Phrase to search for, not a space"},
        {"Command27", "", "Enter a Category to search for"},
        {"Command27", " ? ", "Enter a Category to search for, not a space"},
        {"Command30", "*", "Enter a Eng_Desc to search for"},
    };
    // Set once, outside the loop: a refused search must not move the current entry, so "come" has
    // to be there still after every case.
    goTo(QStringLiteral("come"));
    for (const Case& c : cases) {
        ui->msg(QString::fromUtf8(c.refusal), mb::OK, QStringLiteral("Orvanti Tutor and Translator"), 48);
        search(control<QPushButton>(main, c.button), QString::fromUtf8(c.typed));
        EXPECT_EQ(lastPrompt().text, QString::fromUtf8(c.refusal)) << c.typed;
        EXPECT_EQ(lastPrompt().style, 48);
        EXPECT_EQ(lastPrompt().title, u"Orvanti Tutor and Translator");
        EXPECT_EQ(control<QLineEdit>(main, "Text3")->text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(current(), u"come");
    }
    ui->verifyDone();
    expectIdle();
}

// "**" passes the empty check because one wildcard is left after cleaning, and its pattern matches
// any entry. The hits are therefore simply the first two entries of the list.
TEST_F(SearchButtonsTest, TwoWildcardsSearchEverything) {
    rs().MoveFirst();
    next();
    stop();
    search(control<QPushButton>(main, "Command4"), QStringLiteral("**"));
    ui->verifyDone();
    EXPECT_EQ(shown, (QStringList{"a recipe", "a_b [c]"}));
    EXPECT_EQ(control<QLineEdit>(main, "Text3")->text(), u"**");
}

// Each Yes starts over from the first entry, finds nothing again and brings the same question
// back. No ends the search and leaves the first entry current, not "child", where it began.
TEST_F(SearchButtonsTest, GuardedMissAsksUntilNo) {
    goTo(QStringLiteral("child"));
    ui->msg(kEndOfRecords, mb::Yes, QStringLiteral("Find English Words/Phrases"), 36);
    ui->msg(kEndOfRecords, mb::Yes, QStringLiteral("Find English Words/Phrases"), 36);
    ui->msg(kEndOfRecords, mb::No, QStringLiteral("Find English Words/Phrases"), 36);
    search(control<QPushButton>(main, "Command4"), QStringLiteral("nothing like it"));
    ui->verifyDone();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(current(), u"a recipe");
    EXPECT_EQ(control<QLineEdit>(main, "Text3")->text(), u"nothing like it");
    expectIdle();
}

TEST_F(SearchButtonsTest, GuardedSearchWithoutCurrentEntryAsksFirst) {
    // Positions count from 0, so the record count itself is one past the last entry and nothing is
    // current.
    rs().moveTo(rs().recordCount());  // past the last entry
    // No to this first question does not end the search. It runs on from past the last entry,
    // meets the end at once and asks the second question, whose Yes restarts it and finds
    // "seafood".
    ui->msg(QStringLiteral("No Record Found, Start Search From Begining of Datalist?  "), mb::No,
            QStringLiteral("Find English Words/Phrases"), 36);
    ui->msg(kEndOfRecords, mb::Yes, QStringLiteral("Find English Words/Phrases"), 36);
    stop();
    search(control<QPushButton>(main, "Command4"), QStringLiteral("seafood"));
    ui->verifyDone();
    EXPECT_EQ(ui->asked()[0].text, u"No Record Found, Start Search From Begining of Datalist?  ");
    EXPECT_EQ(ui->asked()[0].title, u"Find English Words/Phrases");
    EXPECT_EQ(shown, QStringList{"seafood"});

    // Yes with nothing to find: the second message, then the first entry.
    shown.clear();
    // The first half stopped on "seafood", so the position has to be moved past the end again to
    // get the opening question.
    rs().moveTo(rs().recordCount());
    ui->msg(QStringLiteral("No Record Found, Start Search From Begining of Datalist?  "), mb::Yes,
            QStringLiteral("Find English Words/Phrases"), 36);
    ui->msg(QStringLiteral("No Record Found, Change Search Data and Search Again? "), mb::OK,
            QStringLiteral("Find English Words/Phrases"), 48);
    search(control<QPushButton>(main, "Command4"), QStringLiteral("qqq"));
    ui->verifyDone();
    EXPECT_EQ(lastPrompt().style, 48);
    EXPECT_EQ(current(), u"a recipe");
    expectIdle();
}

TEST_F(SearchButtonsTest, SearchStartsAtTheShownEntryAndRestartsOnYes) {
    // The entry shown when the search starts is tested too: from "son" the first hit is "son"
    // itself, not the next match after it.
    goTo(QStringLiteral("son"));
    next();                       // son
    ui->msg(kNotFound, mb::Yes, QStringLiteral("Find Yoruba Words/Phrases"), 36);  // nothing after son
    next();                       // child
    next();                       // son again
    ui->msg(kNotFound, mb::No, QStringLiteral("Find Yoruba Words/Phrases"), 36);
    search(control<QPushButton>(main, "Command9"), QStringLiteral("omo"));
    ui->verifyDone();
    EXPECT_EQ(shown, (QStringList{"son", "child", "son"}));
    EXPECT_EQ(current(), u"a recipe");
    expectIdle();
}

// "son" would match as well, but the answer "NO" stops at the first hit: no question follows and
// "child" stays current.
TEST_F(SearchButtonsTest, AnyHandBackButYesEndsTheSearch) {
    goTo(QStringLiteral("a recipe"));
    hit(QStringLiteral("NO"));  // the window closed without saying anything
    search(control<QPushButton>(main, "Command9"), QStringLiteral("omo"));
    ui->verifyDone();
    EXPECT_EQ(current(), u"child");
    expectIdle();
}

TEST_F(SearchButtonsTest, QuizHidesTranslationsOnlyWhileItsWindowIsShown) {
    QStringList seen;
    // The callback runs while the quiz window is up and records what the three translation boxes
    // show at that moment, joined by bars, so "||" means that all three are empty.
    FakeQuizWindow quiz(
        [&] { seen << control<QLineEdit>(main, "txtYoruba")->text() + u'|' + control<QLineEdit>(main, "txtIbo")->text() + u'|' + control<QLineEdit>(main, "txtHausa")->text(); });
    app().services().quiz = &quiz;
    vars().Quiz_mode = QStringLiteral("YES");

    goTo(QStringLiteral("a recipe"));
    next();  // no translations, no quiz
    next();
    stop();
    search(control<QPushButton>(main, "Command4"), QStringLiteral("c"));
    EXPECT_EQ(shown, (QStringList{"a recipe", "a_b [c]", "child"}));
    // One record for three hits: the first two entries have no translations, so the quiz opens for
    // "child" alone. The English button hides all three texts.
    EXPECT_EQ(seen, QStringList{"||"});
    // The hidden texts are kept in these variables for the quiz, while the boxes show them again
    // once its window has closed.
    EXPECT_EQ(vars().Quiz_mode_Yoruba, u"<1.1> ọmọ");
    EXPECT_EQ(vars().Quiz_mode_Ibo, u"<1.1> nwa");
    EXPECT_EQ(control<QLineEdit>(main, "txtIbo")->text(), u"<1.1> nwa");

    // The Yoruba button hides the Yoruba text alone.
    seen.clear();
    // A leftover value is planted here to prove that the Yoruba search clears it.
    vars().Quiz_mode_Ibo = QStringLiteral("earlier");
    goTo(QStringLiteral("a recipe"));
    stop();
    search(control<QPushButton>(main, "Command9"), QStringLiteral("omo"));
    EXPECT_EQ(seen, QStringList{"|<1.1> nwa|<1.1> yaro"});
    EXPECT_EQ(vars().Quiz_mode_Ibo, u"");  // only the asked language's text is left for the check
    EXPECT_EQ(control<QLineEdit>(main, "txtYoruba")->text(), u"<1.1> ọmọ");
    ui->verifyDone();

    // Nothing was written to the entry.
    EXPECT_FALSE(rs().editPending());
    // Read with a new query, so that the check sees what the database holds and not what the
    // window or its recordset shows.
    auto stored = app().data().query(QStringLiteral("SELECT Yoruba FROM ENGYOR WHERE English = 'child'"));
    EXPECT_EQ(stored->text(u"Yoruba"), u"<1.1> ọmọ");
    expectIdle();
}

TEST_F(SearchButtonsTest, EndingShowsTheEntrysPicture) {
    goTo(QStringLiteral("a recipe"));
    stop();
    search(control<QPushButton>(main, "Command4"), QStringLiteral("child"));
    EXPECT_TRUE(control<PictureBox>(main, "Picture1")->hasPicture());
    EXPECT_EQ(vars().Multimedia99, folder() + QStringLiteral("\\Video\\English\\4_child.JPG"));

    // A document in the picture column clears the picture.
    stop();
    // This search goes on from "child", whose picture is still showing, so an empty box afterwards
    // means that the picture was taken down.
    search(control<QPushButton>(main, "Command4"), QStringLiteral("come"));
    EXPECT_FALSE(control<PictureBox>(main, "Picture1")->hasPicture());
    ui->verifyDone();
}

TEST_F(SearchButtonsTest, FailureIsReportedAndTheSearchEnds) {
    // The replaced finder throws on its first call and stays in place for both searches below, so
    // each button's own error report can be checked.
    main->searchEngine().setFinder([](db::Recordset&, const search::Criterion&) {
        throw AppError(3001, QStringLiteral("Recordset"), QStringLiteral("bad criterion"));
    });
    goTo(QStringLiteral("child"));
    ui->msg(QStringLiteral("Recordset-->bad criterion"), mb::OK, QStringLiteral("Error"), 0);
    search(control<QPushButton>(main, "Command4"), QStringLiteral("child"));
    EXPECT_EQ(lastPrompt().text, u"Recordset-->bad criterion");
    EXPECT_EQ(lastPrompt().title, u"Error");
    EXPECT_EQ(lastPrompt().style, 0);
    // The Yoruba button puts the error number and two blanks before the source and text; the
    // English one above shows them without the number.
    ui->msg(QStringLiteral("3001  Recordset-->bad criterion"), mb::OK, QStringLiteral("Error"), 0);
    search(control<QPushButton>(main, "Command9"), QStringLiteral("omo"));
    ui->verifyDone();
    EXPECT_EQ(control<QLineEdit>(main, "Text3")->text(), u"omo");
    expectIdle();
}

// ---- an empty dictionary -------------------------------------------------------------

class EmptySearchTest : public SearchFixtureT<AppFixture> {};

// With no entries there is never a current one, so the English and category buttons open with
// their question. After Yes the English search finds nothing and asks for other search data; after
// No the category search still runs and reaches the end question.
TEST_F(EmptySearchTest, SearchesAskAndEndQuietly) {
    ui->msg(QStringLiteral("No Record Found, Start Search From Begining of Datalist?  "), mb::Yes,
            QStringLiteral("Find English Words/Phrases"), 36);
    ui->msg(QStringLiteral("No Record Found, Change Search Data and Search Again? "), mb::OK,
            QStringLiteral("Find English Words/Phrases"), 48);
    search(control<QPushButton>(main, "Command4"), QStringLiteral("child"));
    // The Hausa search has no opening question. It looks, misses and asks; Yes makes it look once
    // more and ask the same again, and No ends it.
    ui->msg(kNotFound, mb::Yes, QStringLiteral("Find Hausa Words/Phrases"), 36);
    ui->msg(kNotFound, mb::No, QStringLiteral("Find Hausa Words/Phrases"), 36);
    search(control<QPushButton>(main, "Command11"), QStringLiteral("yaro"));
    ui->msg(QStringLiteral("No Record Found, Start Search From Begining of Datalist?  "), mb::No,
            QStringLiteral("Find English Words/Phrases"), 36);
    ui->msg(kEndOfRecords, mb::No, QStringLiteral("Find English Words/Phrases"), 36);
    search(control<QPushButton>(main, "Command27"), QStringLiteral("family"));
    ui->verifyDone();
    EXPECT_FALSE(control<PictureBox>(main, "Picture1")->hasPicture());
    expectIdle();
}

}  // namespace
