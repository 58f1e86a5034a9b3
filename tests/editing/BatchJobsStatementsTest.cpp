#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../text/QStringPrinting.h"
#include "BatchJobsFixture.h"
#include "editing/BatchJobs.h"
#include "platform/Database.h"
#include "platform/Schema.h"
#include "platform/Ui.h"
#include "support/ScriptedUi.h"

using namespace orv;

namespace {

// The rows where the jobs' statements and their row-by-row rules could part:
// characters beyond U+FFFF, rows without English sharing one group, letters
// whose lower case only Unicode knows, rows already as a job leaves them.
class BatchJobsStatementsTest : public test::BatchJobsFixture {
protected:
    void SetUp() override {
        BatchJobsFixture::SetUp();
        add(700, QStringLiteral("clef \U0001D11E sign"), QStringLiteral("#1# a #2# b #3"));
        add(701, QVariant(), QStringLiteral("first"));
        add(702, QStringLiteral(""), QStringLiteral("second"));
        add(703, QVariant(), QVariant());
        add(704, QStringLiteral("ÀDÉ ỌMỌ "), QStringLiteral("name"));
        add(705, QStringLiteral("plain"), QVariant());
        c.exec(QStringLiteral("UPDATE ENGYOR SET ptag = 5 WHERE EngID = 705"));
    }
};

TEST_F(BatchJobsStatementsTest, RunCountsACharacterBeyondTheBasicPlaneTwice) {
    ASSERT_TRUE(job(&editing::BatchJobs::run));
    EXPECT_EQ(at(700, "ptag"), u"12");
    EXPECT_EQ(at(704, "ptag"), u"8");
    EXPECT_EQ(at(701, "ptag"), u"<null>");
    EXPECT_EQ(at(702, "ptag"), u"0");
}

TEST_F(BatchJobsStatementsTest, CountersAndMergesMatchTheRowRules) {
    ASSERT_TRUE(job(&editing::BatchJobs::counterReset));
    EXPECT_EQ(at(700, "eng_desc_count"), u"2");  // five signs
    EXPECT_EQ(at(703, "eng_desc_count"), u"0");

    ASSERT_TRUE(job(&editing::BatchJobs::descReset));
    // The rows without English are one group: Null first, in entry order.
    for (qint64 id : {701, 702, 703}) {
        EXPECT_EQ(at(id, "ENGDESC"), u" #1# first #2#  #3# second") << id;
        EXPECT_EQ(at(id, "DESCCOUNTER"), u"3") << id;
    }
    EXPECT_EQ(at(700, "ENGDESC"), u" #1# #1# a #2# b #3");
    EXPECT_EQ(at(700, "ENGCHAR"), QStringLiteral("clef \U0001D11E sign"));
    EXPECT_EQ(at(705, "ENGDESC"), u" #1# ");
    EXPECT_EQ(at(705, "DESCCOUNTER"), u"1");
}

TEST_F(BatchJobsStatementsTest, SystemResetLowersEveryLetterAndCountsAgain) {
    // Rows without English would all become "" and collide.
    c.exec(QStringLiteral("DELETE FROM ENGYOR WHERE EngID IN (701, 703)"));
    ASSERT_TRUE(job(&editing::BatchJobs::systemReset));
    EXPECT_EQ(at(704, "English"), u"àdé ọmọ");
    EXPECT_EQ(at(704, "ptag"), u"3");  // "d", "m" and the blank
    EXPECT_EQ(at(705, "English"), u"plain");
    EXPECT_EQ(at(705, "ptag"), u"5");
    EXPECT_EQ(at(700, "ptag"), u"10");
    EXPECT_EQ(at(700, "Yorubasound"), u"\\Sound\\Yoruba\\700Yoruba.wav");
    ASSERT_TRUE(job(&editing::BatchJobs::reset2));
    EXPECT_EQ(at(702, "dHausasound"), u"\\Sound\\Hausa\\Dialog\\702dHausa.wav");
}

// A dictionary kept without the unique index on English may repeat a text:
// those rows are still merged into one group.
TEST_F(BatchJobsStatementsTest, RepeatedEnglishWithoutUniqueIndexIsMerged) {
    c.exec(QStringLiteral("DROP TABLE ENGYOR"));
    c.exec(QStringLiteral("CREATE TABLE ENGYOR (EngID INTEGER PRIMARY KEY, English TEXT COLLATE NOCASE, "
                          "English_desc TEXT, ENGDESC TEXT, ENGCHAR TEXT, DESCCOUNTER INTEGER)"));
    add(801, QStringLiteral("tree"), QStringLiteral("x"));
    add(802, QStringLiteral("leaf"), QStringLiteral("w"));
    add(803, QStringLiteral("tree"), QStringLiteral("y"));
    ASSERT_TRUE(job(&editing::BatchJobs::descReset));
    for (qint64 id : {801, 803}) {
        EXPECT_EQ(at(id, "ENGDESC"), u" #1# x #2# y") << id;
        EXPECT_EQ(at(id, "DESCCOUNTER"), u"2") << id;
    }
    EXPECT_EQ(at(802, "ENGDESC"), u" #1# w");
}

}  // namespace
