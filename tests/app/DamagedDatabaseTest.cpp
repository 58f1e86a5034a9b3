/*
 * Damages a freshly made dictionary on disk, starts on it, and checks the wording of the refusal
 * and that the file's bytes survive. SetUp keeps the sound bytes in good, and both the SQL changes
 * and the byte damage begin from that copy. refusal() runs the start and hands back the message,
 * so the damage has to be in place before it is called. The last test uses no dictionary: it opens
 * a path whose folder does not exist.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/FileBytes.h"
#include "app/ProgramFolder.h"
#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/Schema.h"

using namespace orv;
using test::readAll;
using test::writeAll;

namespace {

// A dictionary the program made, in one file (no write-ahead log beside it),
// damaged in one way per case. Starting on it must refuse the file with a
// message naming the problem and leave every byte as it was.
class DamagedDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prepareProgramFolder(dir.path()).ok);
        db::Connection c = db::Connection::open(path());
        // Leaving write-ahead mode moves the log's content into the main file, so the bytes read
        // below are the whole dictionary and writing them back restores it.
        c.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
        c.close();
        good = readAll(path());
    }
    QString path() const { return dir.path() + QStringLiteral("/Divi_2000.mdb"); }
    // Starts from the sound bytes, so the changes of one case do not pile up in the next. The
    // connection closes on return, before refusal() reads the file.
    void alter(const QString& sql) {
        writeAll(path(), good);
        db::Connection c = db::Connection::open(path());
        c.exec(sql);
    }
    // Starts on the folder; the message, after checking the file is unchanged.
    QString refusal() {
        const QByteArray before = readAll(path());
        const FolderCheck c = prepareProgramFolder(dir.path());
        EXPECT_FALSE(c.ok);
        EXPECT_EQ(readAll(path()), before) << "the refused file was changed";
        EXPECT_TRUE(c.message.contains(path())) << c.message.toStdString();
        EXPECT_FALSE(c.message.contains(u"SQLITE", Qt::CaseInsensitive)) << c.message.toStdString();
        return c.message;
    }

    QTemporaryDir dir;
    QByteArray good;
};

TEST_F(DamagedDatabaseTest, EachMissingColumnIsNamed) {
    struct Case {
        QString table, column;
    };
    std::vector<Case> cases;
    for (const QString& c : db::entryColumns()) cases.push_back({QStringLiteral("ENGYOR"), c});
    for (const char* lang : {"Yoruba", "Ibo", "Hausa", "Mylang"}) {
        const QString l = QString::fromLatin1(lang);
        for (const QString& c :
             {l + QStringLiteral("_original"), l + QStringLiteral("_no_ascent"), QStringLiteral("English"),
              QStringLiteral("English_type_count"), QStringLiteral("searchtag"), QStringLiteral("ptag")})
            cases.push_back({l + QStringLiteral("_reverse"), c});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE((c.table + u'.' + c.column).toStdString());
        // arg() fills both %2 marks, so ptag becomes gone_ptag. The table and its data stay, which
        // leaves the column's name as the thing to complain of.
        alter(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO gone_%2").arg(c.table, c.column));
        const QString m = refusal();
        EXPECT_TRUE(m.contains(QStringLiteral("lacks the column %1 of the table %2").arg(c.column, c.table)))
            << m.toStdString();
    }
}

TEST_F(DamagedDatabaseTest, DamagedFilesAreRefusedInPlainWords) {
    const qsizetype page = 4096;
    ASSERT_GT(good.size(), 4 * page);
    struct Case {
        const char* name;
        std::function<QByteArray()> damage;
        const char* says;
    };
    // The cut halfway lands 100 bytes into a page: 45056 bytes give 22528, rounded down to 20480,
    // then 20580. A cut at 60 falls inside SQLite's 100-byte file header.
    const Case cases[] = {
        {"a page overwritten",
         [&] {
             QByteArray d = good;
             for (qsizetype i = 2 * page; i < 3 * page; ++i) d[i] = char(0xA5 ^ (i & 0xff));
             return d;
         },
         "damaged"},
        {"cut off halfway", [&] { return good.left(good.size() / 2 / page * page + 100); }, "damaged"},
        {"cut inside the header", [&] { return good.left(60); }, "damaged"},
        {"a table missing", [] { return QByteArray(); }, "lacks the table Hausa_reverse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The missing table is made by SQL, so that case's damage function is not called; the
        // start of the expected wording picks the branch.
        if (QByteArray(c.says).startsWith("lacks"))
            alter(QStringLiteral("DROP TABLE Hausa_reverse"));
        else
            writeAll(path(), c.damage());
        const QString m = refusal();
        EXPECT_TRUE(m.contains(QString::fromLatin1(c.says))) << m.toStdString();
    }
}

// The control case: the same file, undamaged, must be accepted, or the refusals above would prove
// nothing.
TEST_F(DamagedDatabaseTest, ASoundFileStillOpens) {
    const FolderCheck c = prepareProgramFolder(dir.path());
    EXPECT_TRUE(c.ok) << c.message.toStdString();
}

TEST(DatabaseOpenTest, AFileThatCannotBeOpenedIsNamedInPlainWords) {
    QTemporaryDir dir;
    const QString missing = dir.path() + QStringLiteral("/nowhere/Divi_2000.mdb");
    try {
        db::Connection::open(missing);
        FAIL() << "opened a missing file";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.description().contains(missing)) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(u"cannot be opened")) << e.description().toStdString();
        EXPECT_FALSE(e.description().contains(u"unable to open database file")) << e.description().toStdString();
    }
}

}  // namespace
