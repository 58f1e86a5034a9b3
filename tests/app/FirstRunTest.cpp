/*
 * Checks how the reverse tables, which lead from a word back to its English meanings, are filled
 * from the entries in ENGYOR, both in a new dictionary and in one brought up from an earlier
 * format. The first tests prepare a new folder, compare entries and reverse rows in both
 * directions, and ask SQLite which indexes its plans use. The Migration tests take a current
 * dictionary back to version 1 in SetUp, then either start on it normally or make the upgrade fail
 * midway. The tests work through a connection of their own, opened after the folder is prepared.
 */
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include "../text/QStringPrinting.h"
#include "app/ProgramFolder.h"
#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/Schema.h"
#include "reverse/Alternatives.h"
#include "reverse/MeaningList.h"
#include "reverse/ReverseFill.h"
#include "reverse/ReverseTable.h"
#include "support/ReverseTableRows.h"

using namespace orv;
using namespace orv::reverse;

namespace {

// The order matches the SELECT below: language i is read from field i + 1, because field 0 is
// English.
const Lang kReverseLanguages[] = {Lang::Yoruba, Lang::Ibo, Lang::Hausa, Lang::MyLang};

db::Connection openDictionary(const QTemporaryDir& dir) {
    return db::Connection::open(dir.path() + QStringLiteral("/Divi_2000.mdb"));
}

// Every alternative of every entry has its row listing the entry's English,
// and every meaning of every row is the English of an entry that gives the
// row's word in that language.
void expectReverseTablesMatchEntries(const db::Connection& c) {
    QHash<Lang, QSet<QString>> given;  // "word\nmeaning"
    int alternativesSeen = 0;
    {
        db::Statement st = c.prepare(QStringLiteral("SELECT English, Yoruba, Ibo, Hausa, MyLang FROM ENGYOR"));
        // The entries are copied out first, so this SELECT has run to its end before the look-ups
        // on the same connection begin.
        QList<QStringList> entries;
        while (st.step()) entries << QStringList{st.text(0), st.text(1), st.text(2), st.text(3), st.text(4)};
        for (const QStringList& e : entries) {
            for (int i = 0; i < 4; ++i) {
                const Lang lang = kReverseLanguages[i];
                for (const QString& w : alternatives(e[i + 1])) {
                    ++alternativesSeen;
                    given[lang].insert(w + u'\n' + e[0]);
                    const QList<ReverseRow> rows = ReverseTable(c, lang).rowsOf(w);
                    // A word given by several entries must still have a single row, with their
                    // meanings gathered in its list. The ASSERT also keeps rows.first() from
                    // running on an empty list; it ends this helper only, and the calling test
                    // carries on.
                    ASSERT_EQ(rows.size(), 1) << language(lang).name.toStdString() << " " << w.toStdString();
                    EXPECT_TRUE(MeaningList(rows.first().english).contains(e[0]))
                        << w.toStdString() << " lacks " << e[0].toStdString();
                }
            }
        }
    }
    // Without a floor on the count, a dictionary with no entries would pass the loops above
    // unchecked.
    EXPECT_GT(alternativesSeen, 50);
    // The opposite direction: a listed meaning that is not in given belongs to no entry, so the
    // row is wrong or left over.
    for (Lang lang : kReverseLanguages) {
        const LanguageInfo& l = language(lang);
        db::Statement st =
            c.prepare(QStringLiteral("SELECT %1, English FROM %2").arg(l.reverseOriginal, l.reverseTable));
        int rows = 0;
        while (st.step()) {
            ++rows;
            const MeaningList list(st.text(1));
            EXPECT_FALSE(list.noMeaningLeft());
            for (const auto& m : list.meanings())
                EXPECT_TRUE(given[lang].contains(st.text(0) + u'\n' + m.text))
                    << st.text(0).toStdString() << " lists " << m.text.toStdString();
        }
        EXPECT_GT(rows, 0) << l.reverseTable.toStdString();
    }
}

}  // namespace

TEST(FirstRun, TheSampleFillsTheFourReverseTablesAsItsSavesWould) {
    QTemporaryDir dir;
    ASSERT_TRUE(prepareProgramFolder(dir.path()).ok);
    db::Connection c = openDictionary(dir);
    expectReverseTablesMatchEntries(c);
    EXPECT_EQ(c.scalar(QStringLiteral("PRAGMA user_version")).toInt(), db::kSchemaVersion);
    // New rows are at rest and carry their key and length.
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT count(*) FROM Yoruba_reverse WHERE searchtag <> ' '")).toInt(), 0);
    // The last field is the word's length: merci has 5 letters.
    const QStringList rows = test::reverseRows(c, Lang::MyLang);
    EXPECT_TRUE(rows.contains(QStringLiteral("merci|merci|#1# thank you|1| |5"))) << rows.join(u',').toStdString();
}

TEST(FirstRun, LookUpsUseTheIndexesOfBothColumns) {
    QTemporaryDir dir;
    ASSERT_TRUE(prepareProgramFolder(dir.path()).ok);
    db::Connection c = openDictionary(dir);
    for (Lang lang : kReverseLanguages) {
        const LanguageInfo& l = language(lang);
        for (const QString& col : {l.reverseOriginal, l.reverseNoAccent}) {
            // EXPLAIN QUERY PLAN does not run the look-up; it returns the plan, whose wording is
            // in the fourth column, text(3). A plan that reads the whole table without an index
            // lacks the words USING INDEX.
            db::Statement st = c.prepare(
                QStringLiteral("EXPLAIN QUERY PLAN SELECT English FROM %1 WHERE %2 = ?").arg(l.reverseTable, col));
            st.bind(1, QStringLiteral("ỌMỌ"));
            QString plan;
            while (st.step()) plan += st.text(3);
            EXPECT_TRUE(plan.contains(QStringLiteral("USING INDEX"))) << plan.toStdString();
        }
        // The save's clean-up reads only the rows it deletes.
        for (const QString& where :
             {QStringLiteral("English = ''"), l.reverseOriginal + QStringLiteral(" LIKE '%<%'")}) {
            // Only USING is asked for, so a plan that names a covering index passes too. A LIKE
            // pattern beginning with % gives an index no prefix to search by, so this case needs
            // more than an ordinary index on the word.
            db::Statement st =
                c.prepare(QStringLiteral("EXPLAIN QUERY PLAN DELETE FROM %1 WHERE %2").arg(l.reverseTable, where));
            QString plan;
            while (st.step()) plan += st.text(3);
            EXPECT_TRUE(plan.contains(QStringLiteral("USING"))) << plan.toStdString();
        }
    }
}

class Migration : public ::testing::Test {
protected:
    // A dictionary as the earlier version left it: entries, empty reverse
    // tables (one holding a row of its own), no reverse indexes.
    void SetUp() override {
        ASSERT_TRUE(prepareProgramFolder(dir.path()).ok);
        db::Connection c = openDictionary(dir);
        for (Lang lang : kReverseLanguages) {
            const LanguageInfo& l = language(lang);
            c.exec(QStringLiteral("DELETE FROM %1").arg(l.reverseTable));
            // Five indexes on each of the four tables are dropped, the 20 that the upgrade test
            // expects back.
            for (const char* index : {"original", "no_ascent", "empty", "tagged", "marked"})
                c.exec(QStringLiteral("DROP INDEX %1_%2").arg(l.reverseTable, QString::fromLatin1(index)));
        }
        // This row makes Hausa the one reverse table that is not empty, so an upgrade that fills
        // or clears it anyway shows up in the test.
        test::putReverseRow(c, Lang::Hausa, QStringLiteral("kept"), QStringLiteral("#1# own row"));
        c.exec(QStringLiteral("PRAGMA user_version = 1"));
    }
    QTemporaryDir dir;
};

TEST_F(Migration, AnEarlierDictionaryIsBroughtUpToDateWhenOpened) {
    const FolderCheck check = prepareProgramFolder(dir.path());
    ASSERT_TRUE(check.ok) << check.message.toStdString();
    db::Connection c = openDictionary(dir);
    EXPECT_EQ(c.scalar(QStringLiteral("PRAGMA user_version")).toInt(), db::kSchemaVersion);
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='index' AND name LIKE "
                                      "'%reverse%'"))
                  .toInt(),
              20);
    // The table that held a row is left as it was; the others are filled.
    EXPECT_EQ(test::reverseRows(c, Lang::Hausa), QStringList{QStringLiteral("kept|kept|#1# own row|1| |4")});
    EXPECT_GT(ReverseTable(c, Lang::Yoruba).rowCount(), 50);
    EXPECT_GT(ReverseTable(c, Lang::MyLang).rowCount(), 0);
    // Opened again, nothing more happens.
    const QStringList yoruba = test::reverseRows(c, Lang::Yoruba);
    // The rows were read before this second start and are read again after it; a repeated fill
    // would change the list.
    ASSERT_TRUE(prepareProgramFolder(dir.path()).ok);
    EXPECT_EQ(test::reverseRows(c, Lang::Yoruba), yoruba);
}

TEST_F(Migration, AFailedUpgradeLeavesTheDictionaryAsItWas) {
    db::Connection c = openDictionary(dir);
    // Fills the tables before it throws, so there are written rows to take back. Throwing at once
    // would let the row count below pass even if nothing were undone.
    auto failing = [](const db::Connection& up) {
        fillEmptyReverseTables(up);
        throw AppError(err::Unspecified, QStringLiteral("test"), QStringLiteral("disk full"));
    };
    EXPECT_THROW(db::ensureSchema(c, failing), AppError);
    // Version, rows and indexes have to go back together: the number stays at 1, the Yoruba table
    // is empty again, and no reverse index remains.
    EXPECT_EQ(c.scalar(QStringLiteral("PRAGMA user_version")).toInt(), 1);
    EXPECT_EQ(ReverseTable(c, Lang::Yoruba).rowCount(), 0);
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='index' AND name LIKE "
                                      "'%reverse%'"))
                  .toInt(),
              0);
}
