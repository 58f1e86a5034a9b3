/*
 * Tests how English meanings and whole rows are removed from the reverse tables, one per language,
 * that lead from a foreign word to its English list. Each test fills tables with putReverseRows,
 * runs the removal through a ReverseRows object and compares what reverseRows reads back. Message
 * boxes are scripted with ui.msg before the call that shows them and looked up afterwards in
 * ui.asked(). Failures are provoked with a closed connection or with a trigger that refuses
 * updates.
 */
#include "ReverseFixture.h"
#include "platform/Ui.h"
#include "reverse/ReverseRows.h"

using namespace orv;
using namespace orv::reverse;
using namespace orv::test;

using RemovalsTest = ReverseFixture;

// The words tagged in the old text but absent from the new one are dropped, and the English is cut
// from the row of each. With old " <1.1> a <1.2> b" and new " <1.1> a" only "b" is dropped, so the
// row of "a" keeps "home". Words are compared whole: "ab" is dropped although "abc" contains it.
TEST_F(RemovalsTest, DroppedAlternativesLoseTheEnglishWithTheBlankBehindIt) {
    // A start row is "word|list". An expected row has more fields: the word, the word without
    // apostrophes, the list, a number, a blank and the length of the word. The number is the
    // highest tag the row started with; a removal does not lower it, so "#1# house " still shows 2
    // after the second meaning is cut.
    struct Case {
        const char* name;
        const char* oldText;
        const char* newText;
        const char* english;
        std::initializer_list<const char*> start;
        std::initializer_list<const char*> expected;
    } cases[] = {
        {"only the dropped word",
         " <1.1> a <1.2> b",
         " <1.1> a",
         "home",
         {"a|#1# home", "b|#1# home #2# house"},
         {"a|a|#1# home|1| |1", "b|b|#2# house|2| |1"}},
        {"the blank before a last meaning stays",
         " <1.1> b",
         "",
         "home",
         {"b|#1# house #2# home"},
         {"b|b|#1# house |2| |1"}},
        {"a list left empty keeps its row", " <1.1> b", "", "home", {"b|#1# home"}, {"b|b||1| |1"}},
        {"a word inside a kept one is still dropped",
         " <1.1> ab",
         " <1.1> abc",
         "home",
         {"ab|#1# home #2# x"},
         {"ab|ab|#2# x|2| |2"}},
        {"a missing row does not end the walk",
         " <1.1> a <1.2> b <1.3> c",
         "",
         "home",
         {"a|#1# home", "c|#1# home"},
         {"a|a||1| |1", "c|c||1| |1"}},
        {"a question is cut like any English",
         " <1.1> b",
         "",
         "how are you?",
         {"b|#1# how are you? #2# x"},
         {"b|b|#2# x|2| |1"}},
        {"a tag from ten on is cut whole",
         " <1.1> b",
         "",
         "home",
         {"b|#9# a #10# home #11# c"},
         {"b|b|#9# a #11# c|11| |1"}},
        {"an old text without tags names no word", "b", "", "home", {"b|#1# home"}, {"b|b|#1# home|1| |1"}},
    };
    for (const auto& c : cases) {
        // All cases share one table, so the rows of the case before have to go first.
        conn->exec(QStringLiteral("DELETE FROM Hausa_reverse"));
        putReverseRows(*conn, Lang::Hausa, u8(c.start));
        ReverseRows rows(*conn, &prompts, &ui);
        // The new text comes before the old one. Both are strings, so the compiler does not notice
        // a swap, and the wrong words would count as dropped.
        EXPECT_TRUE(Delete_Removed_Hausa_Data(rows, u8(c.newText), u8(c.oldText), u8(c.english))) << c.name;
        EXPECT_EQ(reverseRows(*conn, Lang::Hausa), u8(c.expected)) << c.name;
    }
}

TEST_F(RemovalsTest, EveryLanguageHasItsDroppedAlternativesRemoval) {
    using Fn = bool (*)(ReverseRows&, const QString&, const QString&, const QString&);
    // The functions have the same signature and can therefore be called from one table. Hausa is
    // missing because the test above covers it.
    const std::pair<Lang, Fn> members[] = {{Lang::Yoruba, Delete_Removed_Yoruba_Data},
                                           {Lang::Ibo, Delete_Removed_Ibo_Data},
                                           {Lang::MyLang, Delete_Removed_Mylang_Data}};
    for (const auto& [lang, fn] : members) {
        putReverseRows(*conn, lang, {u8("b|#1# home #2# x")});
        ReverseRows rows(*conn, &prompts, &ui);
        // With an empty new text every word of the old one counts as dropped.
        EXPECT_TRUE(fn(rows, {}, u8(" <1.1> b"), u8("home")));
        EXPECT_EQ(reverseRows(*conn, lang), u8({"b|b|#2# x|2| |1"}));
    }
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(RemovalsTest, AFailedRemovalShowsBothErrorBoxes) {
    // A connection that was never opened makes the first access fail, without any table being
    // involved.
    db::Connection closed;
    ReverseRows rows(closed, &prompts, &ui);
    // Scripted in the order in which the boxes appear: first the one with number and description,
    // without a title, then the plain one titled "Error". The indexes into asked() below rely on
    // that order.
    ui.msg(u8("Err.Number   3704 dESC Operation is not allowed when the object is closed."), mb::OK, QString(), 0);
    ui.msg(u8("Operation is not allowed when the object is closed."), mb::OK, QStringLiteral("Error"), 48);
    EXPECT_FALSE(Delete_Removed_Yoruba_Data(rows, {}, u8(" <1.1> b"), u8("home")));
    EXPECT_EQ(ui.asked()[0].style, mb::OKOnly);
    EXPECT_EQ(ui.asked()[1].style, mb::Exclamation);
    EXPECT_EQ(ui.asked()[1].title, u8("Error"));
}

// Unlike the removal of dropped alternatives, this one leaves the tag in place, so "#1# yam #2#
// rain" becomes "#1# yam #2# ". The word "rainbow" stays, since only a whole meaning is cut. The
// row of "n'ile" keeps its "rain" because the Yoruba text does not name that word.
TEST_F(RemovalsTest, DeleteAllTakesTheMeaningOutOfEveryTableAndKeepsTheTags) {
    putReverseRows(*conn, Lang::Ibo, {u8("ji|#1# yam #2# rain"), u8("ede|#1# rain #2# rainbow"), u8("x|#1# rain")});
    putReverseRows(*conn, Lang::Yoruba, {u8("ojo|#1# water #2# rain"), u8("n'ile|#1# rain")});
    putReverseRows(*conn, Lang::MyLang, {u8("pluie|#1# rain")});
    ui.msg(u8("Data Updated Successfully, you may Update the audio files now"), mb::OK,
           QStringLiteral("Orvanti Teaching Tool"), 48);
    // The arguments are the English meaning, then the Igbo, Yoruba, Hausa and user language texts;
    // the Hausa one is empty and is passed over. Blanks around the meaning and the case of the
    // words do not matter: " rain " is found as "rain", and "Ji" finds the row "ji".
    ReverseRows rows(*conn, &prompts, &ui);
    // "x" stands before the first tag, and "nope" has no row.
    EXPECT_EQ(rows.deleteAll(u8(" rain "), u8("X <1.1> Ji <1.2> EDE <1.3> nope"), u8(" <1.1>   <1.2> ojo"), {},
                             u8(" <11> pluie")),
              ReverseRows::DeleteAllOutcome::Done);
    EXPECT_EQ(reverseRows(*conn, Lang::Ibo),
              u8({"ji|ji|#1# yam #2# |2| |2", "ede|ede|#1#  #2# rainbow|2| |3", "x|x|#1# rain|1| |1"}));
    EXPECT_EQ(reverseRows(*conn, Lang::Yoruba), u8({"ojo|ojo|#1# water #2# |2| |3", "n'ile|nile|#1# rain|1| |5"}));
    EXPECT_EQ(reverseRows(*conn, Lang::MyLang), u8({"pluie|pluie|#1# |1| |5"}));
    EXPECT_EQ(ui.asked().front().title, u8("Orvanti Teaching Tool"));
}

TEST_F(RemovalsTest, DeleteAllReportsItsFailures) {
    putReverseRows(*conn, Lang::Ibo, {u8("ji|#1# rain")});
    // SQLite now rejects every update of this table. An update refused by the database is reported
    // as AlreadyExists, with the matching box, whereas a closed connection ends as Failed.
    conn->exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Ibo_reverse BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    {
        ReverseRows rows(*conn, &prompts, &ui);
        ui.msg(u8("Data already exist in Database, enter a different English word/Sentence/Phrase"), mb::OK,
               QStringLiteral("Orvanti Teaching Tool"), 48);
        EXPECT_EQ(rows.deleteAll(u8("rain"), u8(" <1.1> ji"), {}, {}, {}),
                  ReverseRows::DeleteAllOutcome::AlreadyExists);
    }
    db::Connection closed;
    ReverseRows rows(closed, &prompts, &ui);
    ui.msg(u8("Operation is not allowed when the object is closed."), mb::OK, QStringLiteral("Error"), 48);
    EXPECT_EQ(rows.deleteAll(u8("rain"), u8(" <1.1> ji"), {}, {}, {}), ReverseRows::DeleteAllOutcome::Failed);
    // The same ui served both calls, so the box of the second one is the last in the list.
    EXPECT_EQ(ui.asked().back().title, u8("Error"));
}

// The sections run Igbo, Yoruba, Hausa, then the user language: a failure
// in the Yoruba section leaves the Igbo cut done and the later ones undone.
TEST_F(RemovalsTest, DeleteAllRunsItsSectionsInOrder) {
    // The same row goes into all four tables, so whichever table has changed at the end shows how
    // far the call came.
    for (Lang lang : {Lang::Ibo, Lang::Yoruba, Lang::Hausa, Lang::MyLang})
        putReverseRows(*conn, lang, {u8("w|#1# rain #2# wet")});
    conn->exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Yoruba_reverse BEGIN SELECT RAISE(ABORT, 'no'); END"));
    ReverseRows rows(*conn, &prompts, &ui);
    ui.msg(u8("Data already exist in Database, enter a different English word/Sentence/Phrase"), mb::OK,
           QStringLiteral("Orvanti Teaching Tool"), 48);
    EXPECT_EQ(rows.deleteAll(u8("rain"), u8(" <1.1> w"), u8(" <1.1> w"), u8(" <1.1> w"), u8(" <11> w")),
              ReverseRows::DeleteAllOutcome::AlreadyExists);
    // The sections are not undone together: the Igbo change stays in the database although the
    // call as a whole reports a failure.
    EXPECT_EQ(reverseRows(*conn, Lang::Ibo), u8({"w|w|#1#  #2# wet|2| |1"}));
    // Yoruba is among the unchanged tables because the trigger's ABORT also takes back the update
    // it refused.
    for (Lang lang : {Lang::Yoruba, Lang::Hausa, Lang::MyLang})
        EXPECT_EQ(reverseRows(*conn, lang), u8({"w|w|#1# rain #2# wet|2| |1"})) << int(lang);
}

// The word is trimmed and compared without case, so " ile " removes both "ile" and "ILE" and the
// result is the number of rows, 2. A word without a row gives 0 and is no error. Only the table of
// the function's own language is touched.
TEST_F(RemovalsTest, DeleteRowRemovesEveryRowOfTheWord) {
    putReverseRows(*conn, Lang::Yoruba, {u8("ile|#1# a"), u8("ILE|#1# b"), u8("oko|#1# c")});
    ReverseRows rows(*conn, &prompts, &ui);
    EXPECT_EQ(Delete_Yoruba_Reverse_Row(rows, u8(" ile ")), 2);
    EXPECT_EQ(reverseRows(*conn, Lang::Yoruba), u8({"oko|oko|#1# c|1| |3"}));
    EXPECT_EQ(Delete_Ibo_Reverse_Row(rows, u8("ile")), 0);
    EXPECT_EQ(Delete_Hausa_Reverse_Row(rows, u8("ile")), 0);
}
