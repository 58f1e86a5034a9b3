/*
 * Checks the database layer against real SQLite files: the schema and its upgrade, text comparison
 * and storage, error numbers, transactions, a full disk and the shared page cache. Most tests open
 * a Connection on a fresh file in create mode and run ensureSchema() before touching ENGYOR, since
 * the connection alone makes no tables. Inner blocks matter here: leaving one closes its
 * connection, which releases locks, files and cached pages before the next step looks at them.
 * Failures are expected as AppError, whose number tells callers what kind of refusal it was.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/Schema.h"
#include "support/SmallDisk.h"
#include "text/QStringPrinting.h"

using namespace orv;
using namespace orv::db;

namespace {

// Each test gets its own temporary directory, removed together with the fixture after the test's
// local connections have closed.
class DatabaseTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.path() + QStringLiteral("/d.db"); }
};

TEST_F(DatabaseTest, SchemaHasEveryEntryColumnAndTheReverseTables) {
    Connection c = Connection::open(path(), Connection::Mode::ReadWriteCreate);
    EXPECT_EQ(ensureSchema(c), SchemaState::Created);
    EXPECT_EQ(entryColumns().size(), 47);
    // The same six values fit the four reverse tables, which shows that they share one column
    // layout; 1 is the number of rows inserted.
    for (const QString& t : {u"Yoruba_reverse"_qs, u"ibo_reverse"_qs, u"Hausa_reverse"_qs, u"MyLang_reverse"_qs})
        EXPECT_EQ(c.exec(QStringLiteral("INSERT INTO %1 VALUES ('a','a','#1# x',1,' ',1)").arg(t)), 1)
            << t.toStdString();
    // A second run on a finished schema finds nothing to do, so calling it at each opening is
    // harmless.
    EXPECT_EQ(ensureSchema(c), SchemaState::Current);
}

// The most blanks an English holds is one step down an index, in a new
// dictionary and in one of the format before the index.
TEST_F(DatabaseTest, TheLongestEnglishIsReadThroughItsIndexInNewAndUpgradedFiles) {
    const QString longest = QStringLiteral("SELECT coalesce(max(%1), 0) FROM ENGYOR").arg(QLatin1StringView(kEnglishBlanks));
    // Returns the query plan as one line. Column 3 of EXPLAIN QUERY PLAN holds the readable
    // detail, and several steps would be joined by semicolons, so comparing with a single SEARCH
    // also rules out further steps.
    const auto plan = [&](const Connection& c) {
        QStringList steps;
        Statement st = c.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + longest);
        while (st.step()) steps << st.text(3);
        return steps.join(u';');
    };
    {
        Connection c = Connection::open(path(), Connection::Mode::ReadWriteCreate);
        ASSERT_EQ(ensureSchema(c), SchemaState::Created);
        EXPECT_EQ(plan(c), QStringLiteral("SEARCH ENGYOR USING INDEX ENGYOR_blanks"));
        // max() over an empty table is NULL, which coalesce turns into 0.
        EXPECT_EQ(c.scalar(longest).toInt(), 0);
        // The blanks counted are 1 for 'good morning', 2 + 1 = 3 for 'how  are you' with its
        // double blank, and 0 for 'a'. The NULL row does not disturb the maximum, so the answer is
        // 3.
        c.exec(QStringLiteral("INSERT INTO ENGYOR (English) VALUES ('good morning'), ('how  are you'), (NULL), ('a')"));
        EXPECT_EQ(c.scalar(longest).toInt(), 3);
        // Dropping the index and setting the version back by one imitates a file of the preceding
        // format, which the next ensureSchema() has to upgrade with its rows kept.
        c.exec(QStringLiteral("DROP INDEX ENGYOR_blanks"));
        c.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion - 1));
    }
    Connection c = Connection::open(path());
    EXPECT_EQ(ensureSchema(c), SchemaState::Upgraded);
    EXPECT_EQ(plan(c), QStringLiteral("SEARCH ENGYOR USING INDEX ENGYOR_blanks"));
    EXPECT_EQ(c.scalar(longest).toInt(), 3);
}

TEST_F(DatabaseTest, LikeAndCollationAreCaseBlindForEveryLetter) {
    Connection c = Connection::open(path(), Connection::Mode::ReadWriteCreate);
    ensureSchema(c);
    c.exec(QStringLiteral("INSERT INTO ENGYOR (English, Yoruba) VALUES ('child', 'ọmọ'), ('ÉCOLE', 'ilé ẹ̀kọ́')"));
    // SQLite's own LIKE folds only ASCII letters, so matching 'ọmọ' with a capital Ọ needs the
    // program's replacement.
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT English FROM ENGYOR WHERE Yoruba LIKE ?"), {u"Ọ%"_qs}).toString(),
              u"child");
    // The underscore has to stand for one whole character, not for one byte of its UTF-8 form.
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT English FROM ENGYOR WHERE Yoruba LIKE ?"), {u"_mọ"_qs}).toString(),
              u"child");
    // Only case is ignored: a plain o is a different letter from ọ.
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT count(*) FROM ENGYOR WHERE Yoruba LIKE ?"), {u"omo"_qs}).toInt(), 0);
    // The program names its collation where it compares every letter.
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT English FROM ENGYOR WHERE English = ? COLLATE UNOCASE"), {u"école"_qs})
                  .toString(),
              u"ÉCOLE");
    // With '!' as the escape sign the pattern means the literal text "100%", which no row holds.
    // Were the escape ignored, % would be a wildcard again.
    EXPECT_EQ(
        c.scalar(QStringLiteral("SELECT count(*) FROM ENGYOR WHERE English LIKE ? ESCAPE '!'"), {u"100!%"_qs}).toInt(),
        0);
    // The unique English refuses a second spelling that differs only in case.
    try {
        c.exec(QStringLiteral("INSERT INTO ENGYOR (English) VALUES ('CHILD')"));
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), err::Unspecified);
    }
}

TEST_F(DatabaseTest, TransactionRollsBackWhenNotCommitted) {
    Connection c = Connection::open(path(), Connection::Mode::ReadWriteCreate);
    ensureSchema(c);
    {
        // The block ends without commit(), so the destructor of the transaction undoes the insert
        // before the count is taken on the same connection.
        Transaction tx(c);
        c.exec(QStringLiteral("INSERT INTO ENGYOR (English) VALUES ('a')"));
    }
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT count(*) FROM ENGYOR")).toInt(), 0);
}

// A surrogate without its partner is stored as U+FFFD, and the unit after
// it stays its own letter; the program's own mark is stored as it is.
TEST_F(DatabaseTest, TextIsStoredAsWellFormedUnicode) {
    Connection c = Connection::open(path(), Connection::Mode::ReadWriteCreate);
    ensureSchema(c);
    // 0xDBFF is a high surrogate followed by an ordinary letter, and 0xDC6C a low surrogate with
    // nothing before it but a blank, so both halves of a broken pair are covered.
    const char16_t lone[] = {u'c', u'h', u'i', 0xDBFF, u'l', u'd', u' ', 0xDC6C};
    const char16_t mark[] = {0xFDD0, u'g', u'p', u't', u'6', u'8'};
    c.exec(QStringLiteral("INSERT INTO ENGYOR (English, Yoruba) VALUES (?, ?)"),
           {QString::fromUtf16(lone, 8), QString::fromUtf16(mark, 6)});
    Statement st = c.prepare(QStringLiteral("SELECT English, Yoruba, length(English) FROM ENGYOR"));
    ASSERT_TRUE(st.step());
    const char16_t mended[] = {u'c', u'h', u'i', 0xFFFD, u'l', u'd', u' ', 0xFFFD};
    EXPECT_EQ(st.text(0), QString::fromUtf16(mended, 8));
    // The raw bytes are checked as well, because decoding alone could hide malformed UTF-8: EF BF
    // BD is U+FFFD written out.
    EXPECT_EQ(QByteArray(st.utf8(0).data(), st.utf8(0).size()), QByteArray("chi\xEF\xBF\xBDld \xEF\xBF\xBD"));
    EXPECT_EQ(st.text(1), QString::fromUtf16(mark, 6));
    // Eight units went in and eight characters are stored: each lone surrogate became exactly one
    // character, and none swallowed its neighbour.
    EXPECT_EQ(st.int64(2), 8);
}

TEST_F(DatabaseTest, StatementErrorsCarryTheirNumbers) {
    Connection c = Connection::open(path(), Connection::Mode::ReadWriteCreate);
    try {
        // No schema is needed, because the misspelt keyword already fails when the statement is
        // parsed.
        c.exec(QStringLiteral("SELEC nonsense"));
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), err::BadStatement);
    }
}

// A value out of a column's range and a duplicate key are told apart, so
// that a bad sort order is not reported as an existing entry.
TEST_F(DatabaseTest, RangeAndDuplicateRefusalsHaveTheirOwnNumbers) {
    Connection c = Connection::open(path(), Connection::Mode::ReadWriteCreate);
    ensureSchema(c);
    c.exec(QStringLiteral("INSERT INTO ENGYOR (English) VALUES ('a')"));
    // The first two rows use a new English, so only the number out of range can be refused. The
    // last differs from the stored 'a' only in case and so hits the unique key.
    const std::pair<QString, long> cases[] = {
        {QStringLiteral("INSERT INTO ENGYOR (English, Cat_order) VALUES ('b', 40000)"), err::ErrorsOccurred},
        {QStringLiteral("INSERT INTO ENGYOR (English, eng_desc_count) VALUES ('b', -40000)"), err::ErrorsOccurred},
        {QStringLiteral("INSERT INTO ENGYOR (English) VALUES ('A')"), err::Unspecified},
    };
    for (const auto& [sql, number] : cases) {
        try {
            c.exec(sql);
            // ADD_FAILURE records the miss and lets the loop go on to the remaining cases, where
            // FAIL would leave the test.
            ADD_FAILURE() << sql.toStdString();
        } catch (const AppError& e) {
            EXPECT_EQ(e.number(), number) << sql.toStdString();
        }
    }
}

TEST_F(DatabaseTest, RefusesForeignAndNewerDatabasesWithoutChangingThem) {
    {
        Connection c = Connection::open(path(), Connection::Mode::ReadWriteCreate);
        c.exec(QStringLiteral("CREATE TABLE other(x)"));
    }
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The whole file is kept as bytes and compared after the refused connection has closed, so
    // even a changed header or version number would be noticed.
    const QByteArray before = f.readAll();
    f.close();
    {
        Connection c = Connection::open(path());
        EXPECT_THROW(ensureSchema(c), AppError);
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    f.close();

    const QString newer = dir.path() + QStringLiteral("/newer.db");
    {
        Connection c = Connection::open(newer, Connection::Mode::ReadWriteCreate);
        ensureSchema(c);
        // 99 stands for a format later than this program knows; the tables themselves are sound,
        // so the version alone must cause the refusal.
        c.exec(QStringLiteral("PRAGMA user_version = 99"));
    }
    Connection c = Connection::open(newer);
    try {
        ensureSchema(c);
        FAIL();
    } catch (const AppError& e) {
        // The text is checked too, because the user has to learn that the file is newer and not
        // that it is damaged.
        EXPECT_TRUE(e.description().contains(u"newer")) << e.description().toStdString();
    }
}

// A dictionary in write-ahead-log mode opened on a disk that is already
// full: the first read cannot make the shared-memory file beside it, and the
// user is told that the disk is full, in the words a save uses.
TEST_F(DatabaseTest, ADictionaryOpenedOnAFullDiskSaysTheDiskIsFull) {
    QString why;
    const auto got = test::SmallDisk::run(
        1024 * 1024,
        [](const test::SmallDisk& disk) {
            const QString file = disk.folder() + QStringLiteral("/Divi_2000.mdb");
            {
                // The journal mode is stored in the file and so outlasts this connection. Closing
                // the last connection removes the -shm file, so the next opening has to create it
                // again.
                Connection c = Connection::open(file, Connection::Mode::ReadWriteCreate);
                ensureSchema(c);
                c.exec(QStringLiteral("INSERT INTO ENGYOR (English) VALUES ('child')"));
                c.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
            }
            // Records whether the shared-memory file is really gone; if it were left over, the
            // read below might need no new space and the test would prove nothing.
            QStringList out{QFileInfo::exists(file + QStringLiteral("-shm")) ? u"-shm left"_qs : u"no -shm"_qs};
            disk.fill();
            try {
                // Opening and reading share one try block, so the outcome is the same whichever of
                // the two meets the full disk first.
                const Connection c = Connection::open(file);
                out << c.scalar(QStringLiteral("SELECT English FROM ENGYOR")).toString();
            } catch (const AppError& e) {
                out << QString::number(e.number()) << e.description();
            }
            return out;
        },
        &why);
    // Where no small disk can be set up the test is skipped with the reason, not failed.
    if (!got) GTEST_SKIP() << why.toStdString();
    EXPECT_EQ(test::SmallDisk::text(*got),
              test::SmallDisk::text({u"no -shm"_qs, QString::number(err::DiskFull),
                                     u"The disk that holds the dictionary is full; please free some space on it."_qs}));
}

// The pages every connection reads are kept in one pool set aside at the
// first open, and a connection that closes gives its lines back for the
// next one, which reads into lines already in use by the process.
TEST_F(DatabaseTest, CachedPagesOfEveryConnectionComeFromOnePool) {
    // Asks SQLite for the pool lines in use by the whole process, not by one connection. The final
    // 0 leaves the recorded maximum as it is.
    const auto pooled = [] {
        int now = 0, highest = 0;
        sqlite3_status(SQLITE_STATUS_PAGECACHE_USED, &now, &highest, 0);
        return now;
    };
    {
        Connection c = Connection::open(path(), Connection::Mode::ReadWriteCreate);
        ensureSchema(c);
        // One transaction spans the 2000 inserts, so the file is committed once instead of once
        // for each row.
        Transaction t(c);
        for (int i = 0; i < 2000; ++i)
            c.exec(QStringLiteral("INSERT INTO ENGYOR (English) VALUES (?)"), {QStringLiteral("word %1").arg(i)});
        t.commit();
    }
    // Taken after the writing connection has closed; later readings are compared with this level
    // instead of with zero, as other users in the process may hold lines.
    const int atRest = pooled();
    int reading = 0;
    // The first round sets the measure and the second must reach exactly the same number. If a
    // closed connection kept its lines, the second round would stand higher.
    for (int round = 0; round < 2; ++round) {
        const Connection c = Connection::open(path());
        // Counting the 2000 words makes the connection read many pages, which are still cached
        // when the pool is measured on the next lines.
        EXPECT_EQ(c.scalar(QStringLiteral("SELECT count(*) FROM ENGYOR WHERE English LIKE 'word%'")).toInt(), 2000);
        if (round == 0) reading = pooled() - atRest;
        EXPECT_EQ(pooled() - atRest, reading);
    }
    // Guards against a pool that is never used: with no lines taken, the equal readings above
    // would pass as 0 and 0.
    EXPECT_GT(reading, 10);
    EXPECT_EQ(pooled(), atRest);
}

}  // namespace
