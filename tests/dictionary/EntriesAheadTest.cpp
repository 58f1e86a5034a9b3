#include <gtest/gtest.h>

#include <QFile>
#include <QThread>
#include <functional>

#include "dictionary/DataEnvironment.h"
#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/PageCheck.h"
#include "platform/Recordset.h"
#include "support/TempDictionary.h"

using namespace orv;
using namespace orv::test;

namespace {

// The entry snapshot read ahead, while the splash window shows, on a thread
// of its own: what the run then gets must be what reading it on first use
// gives, rows, order, columns and failures alike.
class EntriesAheadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dict.ok());
        dict.addEntry({{"English", "water"}, {"Yoruba", "<1.1> omi"}, {"Cat_order", 2}});
        dict.addEntry({{"English", "Ábọ̀ left"}, {"Hausa", QVariant()}, {"ptag", 7}});
        dict.addEntry({{"English", "don't go"}, {"Yoruba", "<1.1> má lọ"}, {"English_desc", ""}});
        dict.addEntry({{"English", QVariant()}, {"Ibo", "nwa"}});
        dict.addEntry({{"English", "apple"}, {"Lession_Category", "food"}, {"DESCCOUNTER", 12}});
        for (int i = 0; i < 300; ++i)
            dict.addEntry({{"English", QStringLiteral("word %1").arg(299 - i)},
                           {"English_desc", QStringLiteral("#1# a meaning long enough to fill pages ").repeated(4)}});
    }

    // The file with its pages after the schema's overwritten, as a disk
    // that failed would leave it.
    void damagePages() const {
        QFile f(dict.databasePath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const qint64 page = 4096;
        for (qint64 at = 2 * page; at + page <= f.size(); at += page) {
            f.seek(at);
            f.write(QByteArray(page, char(0xA5)));
        }
    }

    TempDictionary dict;
};

void expectSameSnapshot(db::Recordset& ahead, db::Recordset& onUse) {
    ASSERT_EQ(ahead.fieldCount(), onUse.fieldCount());
    for (int f = 0; f < ahead.fieldCount(); ++f) EXPECT_EQ(ahead.fieldName(f), onUse.fieldName(f));
    ASSERT_EQ(ahead.recordCount(), onUse.recordCount());
    EXPECT_EQ(ahead.position(), onUse.position());
    for (qsizetype r = 0; r < ahead.recordCount(); ++r) {
        ahead.moveTo(r);
        onUse.moveTo(r);
        for (int f = 0; f < ahead.fieldCount(); ++f) {
            const QVariant a = ahead.value(f), b = onUse.value(f);
            EXPECT_EQ(a.isNull(), b.isNull()) << "row " << r << " " << onUse.fieldName(f).toStdString();
            EXPECT_EQ(a, b) << "row " << r << " " << onUse.fieldName(f).toStdString();
        }
    }
}

TEST_F(EntriesAheadTest, TheRowsReadAheadAreTheSnapshotReadOnFirstUse) {
    DataEnvironment ahead(dict.databasePath());
    ahead.loadEntriesAhead();
    DataEnvironment onUse(dict.databasePath());
    db::Recordset& rs = ahead.rsCommand1();
    // Handed over to this thread: its signals and deletion belong here.
    EXPECT_EQ(rs.thread(), QThread::currentThread());
    expectSameSnapshot(rs, onUse.rsCommand1());
}

// The rows write through the connection a save's transaction runs on: one
// connection, taken over from the read.
TEST_F(EntriesAheadTest, TheRowsWriteThroughTheSharedConnection) {
    DataEnvironment ahead(dict.databasePath());
    ahead.loadEntriesAhead();
    db::Recordset& rs = ahead.rsCommand1();
    rs.Find(u"English", db::Recordset::FindOp::Equal, QStringLiteral("water"));
    ASSERT_TRUE(rs.hasCurrent());
    {
        db::Transaction tx(ahead.connection());
        rs.setValue(u"Yoruba", QStringLiteral("<1.1> omi tútù"));
        rs.Update();
    }  // rolled back
    EXPECT_EQ(dict.connect()->scalar(QStringLiteral("SELECT Yoruba FROM ENGYOR WHERE English = 'water'")).toString(),
              u"<1.1> omi");
}

struct Failure {
    long number = 0;
    QString source, description;
};

Failure failureOf(const std::function<void()>& use) {
    try {
        use();
    } catch (const AppError& e) {
        return {e.number(), e.source(), e.description()};
    }
    ADD_FAILURE() << "no failure";
    return {};
}

void expectSameFailure(const QString& path, const std::shared_ptr<db::PageCheck>& check) {
    DataEnvironment onUse(path);
    onUse.awaitPageCheck(check);
    const Failure want = failureOf([&] { onUse.rsCommand1(); });
    DataEnvironment ahead(path);
    ahead.awaitPageCheck(check);
    ahead.loadEntriesAhead();
    // Once from the read ahead, then as a first use would meet it again.
    for (int use = 0; use < 2; ++use) {
        const Failure got = failureOf([&] { ahead.rsCommand1(); });
        EXPECT_EQ(got.number, want.number);
        EXPECT_EQ(got.source.toStdString(), want.source.toStdString());
        EXPECT_EQ(got.description.toStdString(), want.description.toStdString());
    }
    EXPECT_NE(want.number, 0);
}

TEST_F(EntriesAheadTest, AFailureOfTheReadSurfacesAsOnFirstUse) {
    {
        SCOPED_TRACE("no entries table");
        dict.connect()->exec(QStringLiteral("ALTER TABLE ENGYOR RENAME TO ENGYOR_old"));
        expectSameFailure(dict.databasePath(), nullptr);
        dict.connect()->exec(QStringLiteral("ALTER TABLE ENGYOR_old RENAME TO ENGYOR"));
    }
    {
        SCOPED_TRACE("damaged pages, found by the read");
        damagePages();
        expectSameFailure(dict.databasePath(), nullptr);
    }
}

// A damaged file is not opened at all: the read waits for the page check's
// verdict, and the refusal is what a first use gives.
TEST_F(EntriesAheadTest, NothingIsOpenedBeforeThePageChecksVerdict) {
    // Another table's first page only: the entries themselves still read.
    qint64 page = 0, size = 0;
    {
        const auto c = dict.connect();
        page = c->scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name <> 'ENGYOR' "
                                        "AND name NOT LIKE 'sqlite%' ORDER BY rootpage LIMIT 1"))
                   .toLongLong();
        size = c->scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
    }
    ASSERT_GT(page, 1);
    QFile f(dict.databasePath());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek((page - 1) * size);
    f.write(QByteArray(size, char(0xA5)));
    f.close();
    auto check = std::make_shared<db::PageCheck>(dict.databasePath());
    ASSERT_FALSE(check->verdict().isEmpty());
    {
        DataEnvironment unchecked(dict.databasePath());
        ASSERT_EQ(unchecked.rsCommand1().recordCount(), 305);  // a read that did not wait would succeed
    }
    expectSameFailure(dict.databasePath(), check);
}

// A run that ends while the read goes on (the splash window closed by a
// request to end) cuts it short; one that ends after it drops the rows.
TEST_F(EntriesAheadTest, ARunEndingBeforeTheRowsAreTakenEndsCleanly) {
    for (int wait = 0; wait < 2; ++wait) {
        DataEnvironment ahead(dict.databasePath());
        ahead.loadEntriesAhead();
        if (wait) QThread::yieldCurrentThread();
    }
    DataEnvironment after(dict.databasePath());
    after.loadEntriesAhead();
    EXPECT_EQ(after.rsCommand1().recordCount(), 305);
}

}  // namespace
