/*
 * Checks that the dictionary stays usable with the plain sqlite3 tool, both when new and after an
 * upgrade, while the program itself still compares all letters without regard to case. The two
 * needs pull apart: a schema that names UNOCASE cannot be read by the tool, so only the program's
 * queries may name it. makeItTheFormerFormat() turns a new file back into the older format, and
 * allRows() taken before and after shows that an upgrade, finished or failed, keeps the rows. Only
 * the tests that run the tool are skipped where it is not installed.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/DictionaryUpgrade.h"
#include "app/ProgramFolder.h"
#include "dictionary/DataEnvironment.h"
#include "platform/AppError.h"
#include "app/FormerCollation.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/Schema.h"
#include "text/QStringPrinting.h"

using namespace orv;

namespace {

// The dictionary file opened with the stock `sqlite3` tool, which knows
// nothing of the program's own collation.
struct ToolRun {
    int exitCode = -1;
    QString out, err;
};

// The path is empty when the tool is not found, which is what REQUIRE_TOOL() tests for.
QString toolPath() { return QStandardPaths::findExecutable(QStringLiteral("sqlite3")); }

// With -bail the tool stops at the first statement that fails instead of going on with the rest.
// Both outputs are trimmed, so the line end after a result does not count in comparisons.
ToolRun runTool(const QString& file, const QString& sql) {
    QProcess p;
    p.start(toolPath(), {QStringLiteral("-bail"), file, sql});
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(p.readAllStandardError()).trimmed()};
}

// This is a macro because GTEST_SKIP() returns from the function it stands in; inside a helper
// function it would end the helper and let the test go on.
#define REQUIRE_TOOL()                                                             \
    if (toolPath().isEmpty())                                                      \
    GTEST_SKIP() << "the sqlite3 tool is not installed (Debian package sqlite3); " \
                    "the file could not be opened with it"

QString databaseOf(const QTemporaryDir& dir) { return dir.path() + QStringLiteral("/Divi_2000.mdb"); }

// What a user does with the tool: count, look up, check, change a text.
void expectTheToolWorks(const QString& file) {
    // The program's own count is what the tool's is compared with, and the connection is closed
    // before the tool opens the file. This function can run only once on a file, since it looks
    // for "<1.1> ọmọ" and later replaces it.
    db::Connection c = db::Connection::open(file);
    const QString count = c.scalar(QStringLiteral("SELECT count(*) FROM ENGYOR")).toString();
    c.close();

    ToolRun r = runTool(file, QStringLiteral("select count(*) from ENGYOR;"));
    EXPECT_EQ(r.err, QString());
    EXPECT_EQ(r.out, count);
    r = runTool(file, QStringLiteral("select Yoruba from ENGYOR where English = 'child';"));
    EXPECT_EQ(r.err, QString());
    EXPECT_EQ(r.out, u"<1.1> ọmọ");
    // The query names no collation, so the column itself must carry one that ignores case and that
    // SQLite has built in.
    r = runTool(file, QStringLiteral("select English from ENGYOR where English = 'CHILD';"));
    EXPECT_EQ(r.out, u"child") << "plain letters compare without regard to case in the tool too";
    r = runTool(file, QStringLiteral("pragma integrity_check;"));
    EXPECT_EQ(r.err, QString());
    EXPECT_EQ(r.out, u"ok");
    // A change makes the tool keep up any index on the changed columns as well, which reading
    // alone would not try.
    r = runTool(file,
                QStringLiteral("update ENGYOR set Yoruba = '<1.1> ọmọdé' where English = 'child';"
                               "update Yoruba_reverse set English = '#1# child ' where Yoruba_original = 'ọmọ';"));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, QString());

    c = db::Connection::open(file);
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT Yoruba FROM ENGYOR WHERE English = 'child'")).toString(), u"<1.1> ọmọdé");
    // sqlite_master holds the text that made each table and index, so zero means that none of them
    // names the program's collation.
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE sql LIKE '%UNOCASE%'")).toInt(), 0);
}

// Inside the program: every letter compared without regard to case where it
// names its collation, and English refused a second time in other capitals.
void expectCaseBlindInsideTheProgram(const QString& file) {
    db::Connection c = db::Connection::open(file);
    try {
        c.exec(QStringLiteral("INSERT INTO ENGYOR (English) VALUES ('CHILD')"));
        ADD_FAILURE() << "a second 'child' in capitals was stored";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), err::Unspecified);
    }
    // The two English words differ in an accent, so both may be stored, while the two categories
    // differ only in the capital Ọ, a letter outside ASCII.
    c.exec(QStringLiteral("INSERT INTO ENGYOR (English, Lession_Category) VALUES ('ọja', 'Ọja'), ('ọjà', 'ọja')"));
    // ỌJA finds ọja but not ọjà: capitals are ignored and accents are not, hence exactly one row.
    EXPECT_EQ(
        c.scalar(QStringLiteral("SELECT count(*) FROM ENGYOR WHERE English = ? COLLATE UNOCASE"), {u"ỌJA"_qs}).toInt(),
        1);
    c.close();
    DataEnvironment data(file);
    const QStringList categories = data.categories().columnTexts(u"Lession_Category");
    // Ọja and ọja must come out as a single category. The filter looks for "ja" anywhere in a
    // name, so a sample category containing these letters would upset the count.
    EXPECT_EQ(categories.filter(QStringLiteral("ja"), Qt::CaseInsensitive).size(), 1) << categories.join(u'|').toStdString();
    QStringList sorted = categories;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(categories.first(), sorted.first());
}

// A dictionary as the former format left it: every text column and so every
// index under the program's collation.
void makeItTheFormerFormat(const QString& file) {
    test::withTheFormerCollation(file);
    db::Connection c = db::Connection::open(file);
    // Nor had it the index of the blanks in each English, which needs no
    // collation.
    c.exec(QStringLiteral("DROP INDEX ENGYOR_blanks"));
    // The version number is what marks the file as the former format; without it the next start
    // would have no reason to upgrade.
    c.exec(QStringLiteral("PRAGMA user_version = 3"));
}

// Every row of every table with its rowid, as the program reads them.
QStringList allRows(const QString& file) {
    db::Connection c = db::Connection::open(file);
    QStringList out;
    // sqlite_sequence is SQLite's own table of the last numbers given out, so comparing it shows
    // whether the counters were kept.
    for (const char* table :
         {"ENGYOR", "Yoruba_reverse", "Ibo_reverse", "Hausa_reverse", "Mylang_reverse", "sqlite_sequence"}) {
        db::Statement st = c.prepare(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(table));
        while (st.step()) {
            QStringList v;
            // A null is written as a word of its own, so that one turned into an empty text, or
            // the reverse, shows as a difference.
            for (int i = 0; i < st.columnCount(); ++i) v << (st.isNull(i) ? QStringLiteral("<null>") : st.text(i));
            out << QString::fromLatin1(table) + u'|' + v.join(u'|');
        }
    }
    return out;
}

TEST(StockSqliteTool, OpensCountsChecksAndEditsANewDictionary) {
    REQUIRE_TOOL();
    QTemporaryDir dir;
    ASSERT_TRUE(prepareProgramFolder(dir.path()).ok);
    expectTheToolWorks(databaseOf(dir));
    expectCaseBlindInsideTheProgram(databaseOf(dir));
}

TEST(StockSqliteTool, OpensADictionaryUpgradedFromTheFormerFormat) {
    REQUIRE_TOOL();
    QTemporaryDir dir;
    ASSERT_TRUE(prepareProgramFolder(dir.path()).ok);
    const QString file = databaseOf(dir);
    {
        db::Connection c = db::Connection::open(file);
        // Leaves the counter ahead of the rows: with entries 1 to 60, the highest is now 59 but
        // the counter still says 60. An upgrade that took the counter from the copied rows would
        // set it back.
        c.exec(QStringLiteral("DELETE FROM ENGYOR WHERE EngID = (SELECT max(EngID) FROM ENGYOR)"));
        // Leaves gaps in the row numbers, such as 1, 2, 4, 5, 7. A copy that numbered the rows
        // afresh would give 1 to 5 and differ from the list taken before.
        c.exec(QStringLiteral("DELETE FROM Hausa_reverse WHERE rowid % 3 = 0"));
    }
    makeItTheFormerFormat(file);
    const QStringList before = allRows(file);
    // Shows that the file really is in the format the tool cannot read; otherwise its success
    // after the upgrade would prove nothing.
    EXPECT_TRUE(runTool(file, QStringLiteral("select count(*) from ENGYOR;"))
                    .err.contains(QStringLiteral("no such collation sequence: UNOCASE")));

    const FolderCheck check = prepareProgramFolder(dir.path());
    ASSERT_TRUE(check.ok) << check.message.toStdString();
    EXPECT_EQ(db::Connection::open(file).scalar(QStringLiteral("PRAGMA user_version")).toInt(), db::kSchemaVersion);
    // Every row, rowid and counter is kept, the new entries go on numbering
    // where the old ones stopped.
    EXPECT_EQ(allRows(file), before);
    {
        db::Connection c = db::Connection::open(file);
        // Indexes that SQLite makes by itself for unique columns are listed there and counted too.
        // The number has to follow any index added to the schema or dropped from it.
        EXPECT_EQ(c.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index'")).toInt(), 22);
    }
    expectTheToolWorks(file);
    expectCaseBlindInsideTheProgram(file);
}

TEST(StockSqliteTool, AFailedUpgradeLeavesTheFormerFileAsItWas) {
    QTemporaryDir dir;
    ASSERT_TRUE(prepareProgramFolder(dir.path()).ok);
    const QString file = databaseOf(dir);
    makeItTheFormerFormat(file);
    const QStringList before = allRows(file);
    {
        db::Connection c = db::Connection::open(file);
        // The real data step runs to its end before the error is thrown, so there is finished work
        // for ensureSchema() to undo.
        auto failing = [](const db::Connection& up) {
            upgradeDictionaryData(up);
            throw AppError(err::Unspecified, QStringLiteral("test"), QStringLiteral("disk full"));
        };
        EXPECT_THROW(db::ensureSchema(c, failing), AppError);
    }
    // The connection that failed is closed by now, so this one sees what is really in the file.
    db::Connection c = db::Connection::open(file);
    EXPECT_EQ(c.scalar(QStringLiteral("PRAGMA user_version")).toInt(), 3);
    // The same five schema entries must name the collation as before; a smaller number would mean
    // that part of the upgrade had stayed.
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE sql LIKE '%UNOCASE%'")).toInt(), 5);
    c.close();
    EXPECT_EQ(allRows(file), before);
}

}  // namespace
