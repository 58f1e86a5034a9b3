/*
 * Runs the batch jobs on a few known rows and compares the cells they leave with fixed results:
 * lowered texts, lengths, sound paths and merged descriptions. The fixture gives each of its tests
 * a fresh file, job() runs one job on it and at() reads a cell back. Jobs called in a row build on
 * each other, as when descReset makes the merged text that resetEngyor copies back. The failure
 * tests state the expected message before starting the job that shows it.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "../text/QStringPrinting.h"
#include "BatchJobsFixture.h"
#include "editing/BatchJobs.h"
#include "platform/Database.h"
#include "platform/Schema.h"
#include "platform/Ui.h"
#include "support/ScriptedUi.h"

using namespace orv;

namespace {

// A small table whose results were worked out by hand.
class BatchJobsTest : public test::BatchJobsFixture {
protected:
    // The base class must go first, as it opens the file and creates the table. The rows cover
    // outer blanks, an apostrophe, an unclosed marker, an accented letter as one character and as
    // two, and a row of Nulls.
    void SetUp() override {
        BatchJobsFixture::SetUp();
        add(512, QStringLiteral("  Hello World "), QStringLiteral("#1# a #2# b"));
        add(513, QStringLiteral("don't stop"), QStringLiteral("#1# a #2"));
        add(514, QStringLiteral("café au lait"), QStringLiteral("coffee"));
        add(515, QVariant(), QVariant());
        add(516, QStringLiteral("e\u0301"), QStringLiteral("#1# accent"));
    }
};

TEST_F(BatchJobsTest, SystemResetAndReset2RewriteTextsLengthsAndPaths) {
    ASSERT_TRUE(job(&editing::BatchJobs::systemReset));
    EXPECT_EQ(at(512, "English"), u"hello world");
    // The 14 stored units lose two blanks in front and one behind.
    EXPECT_EQ(at(512, "ptag"), u"11");
    EXPECT_EQ(at(513, "ptag"), u"9");   // the apostrophe is no word character
    EXPECT_EQ(at(514, "ptag"), u"11");  // nor is é
    // Null turns into an empty text, so a second row without English would collide with this one.
    EXPECT_EQ(at(515, "English"), u"");
    EXPECT_EQ(at(515, "ptag"), u"0");
    EXPECT_EQ(at(512, "Yorubasound"), u"\\Sound\\Yoruba\\512Yoruba.wav");
    EXPECT_EQ(at(512, "MyLangsound"), u"\\Sound\\MyLang\\512MyLang.wav");
    EXPECT_EQ(at(512, "dIbosound"), u"<null>");
    ASSERT_TRUE(job(&editing::BatchJobs::reset2));
    EXPECT_EQ(at(512, "dIbosound"), u"\\Sound\\Ibo\\Dialog\\512dIbo.wav");
    EXPECT_EQ(at(512, "dMyLangsound"), u"\\Sound\\MyLang\\Dialog\\512dMyLang.wav");
    ui->verifyDone();
}

// The text is counted as stored, so 512 gives 14 with its three outer blanks, and Null stays Null
// instead of becoming 0.
TEST_F(BatchJobsTest, RunCountsEveryUnitOfTheStoredEnglish) {
    ASSERT_TRUE(job(&editing::BatchJobs::run));
    EXPECT_EQ(at(512, "ptag"), u"14");
    EXPECT_EQ(at(513, "ptag"), u"10");
    EXPECT_EQ(at(514, "ptag"), u"12");
    EXPECT_EQ(at(516, "ptag"), u"2");  // a letter and its combining mark
    EXPECT_EQ(at(515, "ptag"), u"<null>");
}

TEST_F(BatchJobsTest, DescriptionJobsMergeCopyAndCount) {
    ASSERT_TRUE(job(&editing::BatchJobs::counterReset));
    // Half the number of # signs, rounded down: four give 2, the three in 513 give 1.
    EXPECT_EQ(at(512, "eng_desc_count"), u"2");
    EXPECT_EQ(at(513, "eng_desc_count"), u"1");
    EXPECT_EQ(at(514, "eng_desc_count"), u"0");
    EXPECT_EQ(at(515, "eng_desc_count"), u"0");  // a row without description does not stop the job

    ASSERT_TRUE(job(&editing::BatchJobs::descReset));
    // Every row gets its own group's text, the last row included.
    EXPECT_EQ(at(514, "ENGDESC"), u" #1# coffee");
    EXPECT_EQ(at(514, "ENGCHAR"), u"café au lait");
    EXPECT_EQ(at(514, "DESCCOUNTER"), u"1");
    // The merge puts its own number in front and keeps the markers already in the description.
    EXPECT_EQ(at(512, "ENGDESC"), u" #1# #1# a #2# b");
    EXPECT_EQ(at(516, "ENGDESC"), u" #1# #1# accent");

    // Leaves resetEngyor one row with no merged text to copy back.
    c.exec(QStringLiteral("UPDATE ENGYOR SET ENGDESC=NULL WHERE EngID=513"));
    ASSERT_TRUE(job(&editing::BatchJobs::resetEngyor));
    EXPECT_EQ(at(514, "English_desc"), u" #1# coffee");
    EXPECT_EQ(at(514, "eng_desc_count"), u"1");
    EXPECT_EQ(at(513, "English_desc"), u"#1# a #2");  // nothing merged: kept
}

// A job that meets a refused row changes nothing at all and says why.
TEST_F(BatchJobsTest, AFailedJobChangesNothing) {
    // This differs from the stored "  Hello World " of 512, so the insert passes; systemReset then
    // makes both texts equal and the unique index refuses the row.
    c.exec(QStringLiteral("INSERT INTO ENGYOR (EngID, English) VALUES (600, 'hello world')"));
    const QString before = at(512, "English");
    ui->msg(QStringLiteral("Database-->UNIQUE constraint failed: ENGYOR.English"), mb::OK, QStringLiteral("Error"), 0);
    EXPECT_FALSE(job(&editing::BatchJobs::systemReset));
    EXPECT_EQ(at(512, "English"), before);
    // 513 collides with nothing, so a length here would mean that part of the job was kept.
    EXPECT_EQ(at(513, "ptag"), u"<null>");
    ui->verifyDone();
}

// A dictionary that cannot be opened is told by the job itself, in its own
// style, and the job reports failure.
TEST_F(BatchJobsTest, ADictionaryThatCannotBeOpenedIsToldByTheJob) {
    const QString missing = dir.path() + QStringLiteral("/gone/d.db");
    // Opening waits until runOnOwnConnection calls this, so the exception arises where it can be
    // turned into the job's message.
    auto open = [&] { return std::make_shared<db::Connection>(db::Connection::open(missing)); };
    ui->msg(QStringLiteral("Database-->The database \"%1\" cannot be opened: the file cannot be opened: check that it "
                           "exists and that you may read it.")
                .arg(missing),
            mb::OK, QStringLiteral("Error"), 0);
    EXPECT_FALSE(editing::BatchJobs::runOnOwnConnection(open, *ui, busy, &editing::BatchJobs::systemReset));
    EXPECT_EQ(ui->asked().back().title, u"Error");
    EXPECT_EQ(ui->asked().back().style, mb::OKOnly);
    ui->msg(QStringLiteral("The database \"%1\" cannot be opened: the file cannot be opened: check that it exists and "
                           "that you may read it.")
                .arg(missing),
            mb::OK, QStringLiteral("Error"), 48);
    // The same failure told by run has no "Database-->" in front and uses the exclamation style.
    EXPECT_FALSE(editing::BatchJobs::runOnOwnConnection(open, *ui, busy, &editing::BatchJobs::run));
    EXPECT_EQ(ui->asked().back().style, mb::Exclamation);
    EXPECT_FALSE(ui->asked().back().text.contains(u"-->"));
    EXPECT_EQ(busy.value(), 0);
    ui->verifyDone();
}

TEST(BatchJobsEmpty, AnEmptyTableIsLeftAsItIs) {
    // Declared before the connection and so destroyed after it: the file is closed before its
    // folder is removed.
    QTemporaryDir dir;
    db::Connection c =
        db::Connection::open(dir.path() + QStringLiteral("/d.db"), db::Connection::Mode::ReadWriteCreate);
    db::ensureSchema(c);
    test::ScopedScriptedUi ui;
    BusyCounter busy;
    editing::BatchJobs jobs(c, *ui, busy);
    for (auto j : {&editing::BatchJobs::systemReset, &editing::BatchJobs::reset2, &editing::BatchJobs::run, &editing::BatchJobs::descReset,
                   &editing::BatchJobs::resetEngyor, &editing::BatchJobs::counterReset})
        EXPECT_TRUE((jobs.*j)());
    EXPECT_TRUE(ui->asked().empty());
}

}  // namespace
