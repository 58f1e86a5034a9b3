/*
 * Calls routines of the main window, the result windows and the data environment directly and
 * checks their messages, return values and effects. Messages are scripted with `ui->msg` before
 * each call, and `verifyDone` confirms that they were used. The recordset is shared through
 * `rs()`, so the tests first move it to a known row, and the text and add checks depend on that
 * position. Database changes are read back with separate queries.
 */
#include <gtest/gtest.h>

#include "dictionary/DataEnvironment.h"
#include "platform/AppError.h"
#include "results/Play_all_audio_searches.h"
#include "results/play_all_category_searches.h"
#include "results/RecordsetRoutines.h"
#include "mainwindow/SearchFixture.h"
#include "support/Controls.h"

using namespace orv;
using namespace orv::test;

namespace {

// Routines of the main window and the result windows that no control
// starts, each driven directly.
class UncalledRoutinesTest : public SearchFixture {
protected:
    // The result windows stay open after the routine that showed them has returned, so they are
    // unloaded before the base fixture takes down what it set up.
    void TearDown() override {
        form<Play_all_audio_searches>().unload();
        form<play_all_searches>().unload();
        SearchFixture::TearDown();
    }
};

TEST_F(UncalledRoutinesTest, PlayAllSearchesPromptRefusesOrShowsAWindowWithoutWaiting) {
    struct Case {
        const char* typed;
        const char* message;  // what is asked
        int answer;
        const char* shownWindow;  // "" none
        const char* boxAfter;
        const char* title;
        int style;
    };
    // The first four rows are refusals: one message, no window, and the typed text left as it was.
    // In the last two the answer picks the window: No shows the plain results, Yes the audio ones.
    // A typed "*" is turned into "%", the SQL wildcard, in the box itself.
    const Case cases[] = {
        {"child's", "Due to database restrictions, Please remove apostrophe symbol ' or 's from data to search for",
         mb::OK, "", "child's", "Orvanti Tutor and Translator", 48},
        {"say \"hi\"", "Please remove (quote) from your words/phrases", mb::OK, "", "say \"hi\"", "", 0},
        {"", "Enter a Word/Sentence/Phrase to search for", mb::OK, "", "", "Orvanti Teaching Tool", 48},
        {" ", "Enter a Word/Sentence/Phrase to search for, not a space", mb::OK, "", " ", "Orvanti Teaching Tool", 48},
        {"*", "Play All Searches by Audio", mb::No, "result", "%", "Play Audio", 36},
        {"come", "Play All Searches by Audio", mb::Yes, "audio", "come", "Play Audio", 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        control<QLineEdit>(main, "Text3")->setText(QString::fromUtf8(c.typed));
        ui->msg(QString::fromUtf8(c.message), c.answer, QString::fromUtf8(c.title), c.style);
        main->Play_All_Searches_Prompt();
        ui->verifyDone();
        EXPECT_EQ(control<QLineEdit>(main, "Text3")->text(), QString::fromUtf8(c.boxAfter));
        // Made a `std::string` so that the comparisons below look at the characters and not at
        // pointers.
        const std::string shownWindow = c.shownWindow;
        EXPECT_EQ(form<play_all_searches>().isLoaded() && form<play_all_searches>().loaded()->isVisible(),
                  shownWindow == "result");
        EXPECT_EQ(form<Play_all_audio_searches>().isLoaded() && form<Play_all_audio_searches>().loaded()->isVisible(),
                  shownWindow == "audio");
        expectIdle();
        // Both are unloaded after each case, so a window left from "*" cannot be taken for one
        // shown by "come".
        form<Play_all_audio_searches>().unload();
        form<play_all_searches>().unload();
    }
    const auto& asked = ui->asked();
    // The log runs through the whole loop with one message per case, so index 0 is "child's" and
    // index 4 is "*".
    EXPECT_EQ(asked[0].style, mb::Exclamation);
    EXPECT_EQ(asked[4].style, mb::YesNo | mb::Question);
    EXPECT_EQ(asked[4].title, u"Play Audio");
}

TEST_F(UncalledRoutinesTest, TheTwoConditionIgboWalkReportsItsCriterionAndEnds) {
    goTo(QStringLiteral("child"));
    vars().category_data = QStringLiteral("family");
    // The failure has to arrive as a message from the routine itself; an exception leaving the
    // call would fail the test.
    ui->msg(QStringLiteral("Recordset-->Arguments are of the wrong type, are out of acceptable range, or are in "
                           "conflict with one another."),
            mb::OK, QStringLiteral("Error"), 0);
    main->Walk_Ibo_Audio_Entries();
    ui->verifyDone();
    EXPECT_EQ(ui->asked()[0].title, u"Error");
    EXPECT_TRUE(shown.isEmpty());
    // The category set above is cleared even though the walk ended in an error.
    EXPECT_EQ(vars().category_data, u"");
    EXPECT_EQ(vars().exttest, u"ibo");
    expectIdle();
}

TEST_F(UncalledRoutinesTest, RecordsetTextAndAddEnglishRecordOnEveryResultWindow) {
    goTo(QStringLiteral("son"));
    const qsizetype at = rs().position();
    const QString text = results::clipText(rs());
    // One line per row from the current one to the end, each ended by a
    // carriage return, columns between tabs.
    const QStringList rows = text.split(u'\r');
    // The closing carriage return adds one empty piece to the split. With 5 rows and position 2,
    // rows 2, 3 and 4 give three lines and so 5 - 2 + 1 = 4 pieces.
    ASSERT_EQ(rows.size(), rs().recordCount() - at + 1);
    EXPECT_EQ(rows.back(), u"");
    EXPECT_EQ(rows[0].count(u'\t'), rs().fieldCount() - 1);
    EXPECT_EQ(rows[0].split(u'\t')[rs().fieldIndex(u"English")], u"son");
    // Reading to the end must leave the current row where it was.
    EXPECT_EQ(rs().position(), at);

    form<play_all_searches>().ensureLoaded();
    form<Play_all_audio_searches>().ensureLoaded();
    form<play_all_category_searches>().ensureLoaded();
    // The routine shows the same text that it returns, so both are compared with the text taken
    // above.
    ui->msg(text, mb::OK, QString(), 0);
    EXPECT_EQ(form<play_all_searches>().loaded()->Show_Recordset_Text(), text);
    ui->msg(text, mb::OK, QString(), 0);
    EXPECT_EQ(form<Play_all_audio_searches>().loaded()->Show_Recordset_Text(), text);

    const qsizetype before = rs().recordCount();
    ui->msg(QStringLiteral("From FUNCTION ADD market"), mb::OK, QString(), 0);
    form<play_all_category_searches>().loaded()->Add_English_Record(QStringLiteral("market"));
    ui->verifyDone();
    // The new row exists only as a pending edit, which is why the cancel below is enough to drop
    // it.
    EXPECT_TRUE(rs().editPending());
    EXPECT_EQ(rs().text(u"English"), u"market");
    // Nothing is saved until someone calls Update.
    rs().CancelUpdate();
    EXPECT_EQ(rs().recordCount(), before);
    // Asks the database itself, as the recordset's own count would not prove that nothing was
    // written.
    EXPECT_EQ(app().data().query(QStringLiteral("SELECT count(*) FROM ENGYOR WHERE English = 'market'"))->value(0), 0);
    form<play_all_category_searches>().unload();

    // Past the last row there is nothing to show.
    rs().moveTo(rs().recordCount());
    EXPECT_EQ(results::clipText(rs()), u"");
}

TEST_F(UncalledRoutinesTest, StatementTextsOfTheProgramRun) {
    // No message is scripted here: this routine runs the text silently, while the main window's
    // routine below announces it first.
    app().data().Run_SQL_Text(QStringLiteral("UPDATE ENGYOR SET ptag = 7 WHERE English = 'son'"));
    EXPECT_EQ(app().data().query(QStringLiteral("SELECT ptag FROM ENGYOR WHERE English = 'son'"))->value(0), 7);

    // The statement is not passed as an argument; the routine takes it from the shared state.
    vars().English1_file = QStringLiteral("UPDATE ENGYOR SET ptag = 9 WHERE English = 'son'");
    ui->msg(QStringLiteral("about to runfile UPDATE ENGYOR SET ptag = 9 WHERE English = 'son'"), mb::OK, QString(), 0);
    main->Run_English1_File_SQL();
    ui->verifyDone();
    EXPECT_EQ(app().data().query(QStringLiteral("SELECT ptag FROM ENGYOR WHERE English = 'son'"))->value(0), 9);

    // Nothing set: the message, then an error the caller sees.
    vars().English1_file.clear();
    // With no statement the announcement is just its fixed beginning, with the trailing blank, and
    // it still comes before the error.
    ui->msg(QStringLiteral("about to runfile "), mb::OK, QString(), 0);
    EXPECT_THROW(main->Run_English1_File_SQL(), AppError);
    // A statement the database rejects also reaches the caller as an `AppError`.
    EXPECT_THROW(app().data().Run_SQL_Text(QStringLiteral("UPDATE NOSUCHTABLE SET x = 1")), AppError);
}

}  // namespace
