/*
 * Checks that saving an entry and updating its reverse rows succeed or fail as one unit. Each test
 * starts from a database file holding one entry and its one reverse row, runs save() through a
 * DataEnvironment, and then reads the file over a separate connection. That second connection sees
 * committed data only, so what it reads is what the save really left behind.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../text/QStringPrinting.h"
#include "dictionary/DataEnvironment.h"
#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/Schema.h"
#include "reverse/ReverseUpkeep.h"
#include "support/ReverseTableRows.h"

using namespace orv;

namespace {

class SaveTransaction : public ::testing::Test {
protected:
    // The set-up connection is local and closes at the end, leaving the file to the
    // DataEnvironment. WAL mode is recorded in the file itself, and it lets the later reads run
    // while the environment's connection is still open.
    void SetUp() override {
        path = dir.path() + QStringLiteral("/Divi_2000.mdb");
        db::Connection c = db::Connection::open(path, db::Connection::Mode::ReadWriteCreate);
        db::ensureSchema(c);
        c.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        c.exec(QStringLiteral("INSERT INTO ENGYOR (English, Yoruba) VALUES ('house', ' <1.1> ile')"));
        test::putReverseRow(c, Lang::Yoruba, QStringLiteral("ile"), QStringLiteral("#1# house"));
    }

    // What the save does: the entry row and the upkeep on the recordset's
    // connection, in one transaction.
    void save(DataEnvironment& env, bool commit) {
        db::Recordset& rs = env.rsCommand1();
        rs.MoveFirst();
        rs.setValue(u"Yoruba", QStringLiteral(" <1.1> oko"));
        // The transaction has to begin before Update, or the entry row would be stored on its own
        // and survive a failed upkeep.
        db::Transaction tx(env.connection());
        rs.Update();
        reverse::EntryChange change;
        change.englishBefore = change.english = QStringLiteral("house");
        change.yoruba = {QStringLiteral(" <1.1> ile"), QStringLiteral(" <1.1> oko")};
        reverse::ReverseUpkeep(env.connection()).maintainEntry(change);
        // Without the commit, tx goes out of scope here and rolls back both the entry row and the
        // reverse rows.
        if (commit) tx.commit();
    }

    // Read from a connection of its own, as the next run would.
    QString storedYoruba() {
        return db::Connection::open(path).scalar(QStringLiteral("SELECT Yoruba FROM ENGYOR")).toString();
    }
    QStringList storedRows() { return test::reverseRows(db::Connection::open(path), Lang::Yoruba); }

    QTemporaryDir dir;
    QString path;
};

}  // namespace

// House was the only meaning of ile, so replacing ile by oko deletes one row and inserts another.
TEST_F(SaveTransaction, TheEntryAndItsUpkeepLandTogether) {
    DataEnvironment env(path);
    save(env, true);
    EXPECT_EQ(storedYoruba(), QStringLiteral(" <1.1> oko"));
    EXPECT_EQ(storedRows(), QStringList{QStringLiteral("oko|oko|#1# house|1| |3")});
}

TEST_F(SaveTransaction, ASaveLeftWithoutCommitLeavesNothingBehind) {
    DataEnvironment env(path);
    save(env, false);
    EXPECT_EQ(storedYoruba(), QStringLiteral(" <1.1> ile"));
    EXPECT_EQ(storedRows(), QStringList{QStringLiteral("ile|ile|#1# house|1| |3")});
}

TEST_F(SaveTransaction, AnUpkeepErrorReachesTheSaveAndRollsEverythingBack) {
    // The trigger is stored in the database file, so it also binds the connection opened next. The
    // save fails on inserting the row for oko, when the entry row has already been updated inside
    // the transaction.
    db::Connection::open(path).exec(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON Yoruba_reverse BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    DataEnvironment env(path);
    try {
        // The exception leaves save() before its commit, so unwinding destroys tx and undoes the
        // update.
        save(env, true);
        FAIL() << "the refused insert did not reach the save";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), err::Unspecified);
    }
    EXPECT_EQ(storedYoruba(), QStringLiteral(" <1.1> ile"));
    EXPECT_EQ(storedRows(), QStringList{QStringLiteral("ile|ile|#1# house|1| |3")});
}
