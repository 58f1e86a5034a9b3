/*
 * Runs an entry's add, save and delete through the main window's own buttons, so the wiring
 * between that window and the Update window is covered along with the data. Expected prompts and
 * modal windows are queued on ui before the click that raises them, and the code for a modal
 * window does the user's part inside it. verifyDone() then checks that the queue was used up
 * before the database is examined.
 */
#include <QLineEdit>
#include <QPushButton>

#include "editing/EditFixture.h"
#include "dictionary/WindowServices.h"
#include "mainwindow/frmDataEnv.h"
#include "support/ReverseTableRows.h"
#include "support/ScriptedPrompts.h"
#include "support/OpenMainWindow.h"
#include "support/Controls.h"

using namespace orv;
using namespace orv::test;

namespace {

// The road a user takes: the main window's Add, then the save of the new
// entry's Yoruba, then Delete!, all by clicking the windows' buttons.
class MainWindowEditTest : public EditFixture {
protected:
    void SetUp() override {
        EditFixture::SetUp();
        main = test::openMainWindow(prompts);
        show(QStringLiteral("water"));
    }
    void TearDown() override {
        // The main window is unloaded before the base class tears down the environment that SetUp
        // built first.
        form<frmDataEnv>().unload();
        EditFixture::TearDown();
    }
    void click(editing::Ctl c) { static_cast<QPushButton*>(window().widget(c))->click(); }
    void type(editing::Ctl c, const QString& text) {
        auto* e = static_cast<QLineEdit*>(window().widget(c));
        e->setFocus();
        // insert() replaces selected text, so without selectAll() the new text would be added to
        // what the field already holds.
        e->selectAll();
        e->insert(text);
    }
    ScriptedPrompts prompts;
    frmDataEnv* main = nullptr;
};

TEST_F(MainWindowEditTest, AddSaveAndDeleteByClicking) {
    ui->modal(QStringLiteral("Update"), [&](QDialog&) {
        type(editing::Ctl::English_dummy, QStringLiteral("River"));
        ui->msg(QStringLiteral("Data Loaded Successfully, Select YES for Language Translation Data Format or NO for "
                               "VovuRerez Information, CAUTION: NO implies all Yoruba, Igbo and Hausa data entry will "
                               "not be allowed. Multi-Media Data entry e.g. food recipe in word file or pictures and "
                               "Video data are always allowed either way."),
                mb::Yes, QStringLiteral("Data Maintenance"), 36);
        click(editing::Ctl::Command2);
        type(editing::Ctl::txtYoruba, QStringLiteral("odò"));
        // The field puts a sense number before plain text: typing "odò" reads back as " <1.1>
        // odò".
        EXPECT_EQ(static_cast<QLineEdit*>(window().widget(editing::Ctl::txtYoruba))->text(), u" <1.1> odò");
        ui->msg(QStringLiteral("Select YES for Language Translation Data Update or NO for VovuRerez Information, "
                               "CAUTION: NO implies all Yoruba, Igbo and Hausa data will be removed"),
                mb::Yes, QStringLiteral("Data Maintenance"), 36);
        click(editing::Ctl::Command1);
        EXPECT_FALSE(form<Update>().isLoaded());
        return 0;
    });
    control<QPushButton>(main, "Command2")->click();
    ui->verifyDone();
    db::Recordset& rs = app().data().rsCommand1();
    rs.MoveFirst();
    // The search column matches without tone marks, so "odo" finds the saved "odò". The next check
    // also shows that "River" was stored in lower case.
    rs.Find(u"Yoruba_search", db::Recordset::FindOp::Like, QStringLiteral("*odo*"));
    ASSERT_TRUE(rs.hasCurrent());
    EXPECT_EQ(rs.text(u"English"), u"river");
    EXPECT_EQ(reverseRows(app().data().connection(), Lang::Yoruba).filter(QStringLiteral("#1# river")).size(), 1);
    // Counted after the add, so the delete must bring the total to exactly one less.
    const int before = entries();

    ui->msg(QStringLiteral("Press YES to Delete Record or NO to Exit"), mb::Yes, QStringLiteral("DELETE Word/Phrase"),
            36);
    ui->modal(QStringLiteral("Update"), [&](QDialog&) {
        EXPECT_EQ(window().model().text(editing::Ctl::Command1), u"DELETE");
        click(editing::Ctl::Command1);
        return 0;
    });
    control<QPushButton>(main, "Command7")->click();
    ui->verifyDone();
    EXPECT_EQ(entries(), before - 1);
    // This filter leaves out the "#1#" tag used above, so a leftover row with any numbering would
    // fail the test.
    EXPECT_TRUE(reverseRows(app().data().connection(), Lang::Yoruba).filter(QStringLiteral("river")).isEmpty());
}

// Opening Update and leaving with Cancel changes nothing in the file.
TEST_F(MainWindowEditTest, UpdateThenCancelLeavesTheDictionaryAsItWas) {
    // A dump taken before the window opens lets the comparison catch a change anywhere it covers,
    // not just in the edited entry.
    const QStringList before = dump();
    ui->modal(QStringLiteral("Update"), [&](QDialog&) {
        type(editing::Ctl::txtYoruba, QStringLiteral("<1.1> omi tutu"));
        click(editing::Ctl::Command6);
        return 0;
    });
    control<QPushButton>(main, "Command1")->click();
    ui->verifyDone();
    EXPECT_EQ(dump(), before);
}

}  // namespace
