/*
 * Runs prepareProgramFolder() on real folders and checks both of its outcomes: a folder made ready
 * with a seeded dictionary, or a refusal whose FolderCheck carries the reason for the user. Where
 * a dictionary file is refused, its bytes are read before and after the call and must be equal.
 * Tests that need a valid dictionary first let prepareProgramFolder() make one, then alter or hold
 * it and call again. One test leaves folders aside and checks the built-in sample entries
 * themselves.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/FileBytes.h"
#include "app/ProgramFolder.h"
#include "app/SampleDictionary.h"
#include "platform/Database.h"
#include "platform/Paths.h"
#include "platform/WavFile.h"
#include "support/ChildProcess.h"

using namespace orv;
using test::readAll;

namespace {

TEST(ProgramFolderTest, FirstRunCreatesAndSeedsTheFolder) {
    QTemporaryDir dir;
    // Neither "new" nor "data" exists yet, so the call has to make the whole path and not just the
    // last folder.
    const QString folder = dir.path() + QStringLiteral("/new/data");
    const FolderCheck c = prepareProgramFolder(folder);
    ASSERT_TRUE(c.ok) << c.message.toStdString();
    EXPECT_TRUE(c.created);

    for (const QString& f : mediaFolders()) EXPECT_TRUE(QFileInfo(folder + u'/' + f).isDir()) << f.toStdString();
    const fs::PathResolver r(folder);
    const auto templ = r.existing(QString::fromLatin1(kRecordingTemplate));
    ASSERT_TRUE(templ.has_value());
    wav::Info info;
    ASSERT_TRUE(wav::probe(*templ, &info));
    // A header without sound would satisfy the probe alone, so the template must also hold at
    // least one frame.
    EXPECT_GT(info.frames, 0);

    db::Connection conn = db::Connection::open(folder + QStringLiteral("/Divi_2000.mdb"));
    EXPECT_GE(conn.scalar(QStringLiteral("SELECT count(*) FROM ENGYOR")).toInt(), 60);
    db::Statement st = conn.prepare(QStringLiteral(
        "SELECT Yoruba, Yoruba_search, English_search, Yorubasound, dHausasound, Yoruba_Multi_Ind, EngID, ptag "
        "FROM ENGYOR WHERE English = 'child'"));
    ASSERT_TRUE(st.step());
    EXPECT_TRUE(st.text(0).contains(u"ọmọ"));
    // The search text keeps the "<1.1>" sign, drops the marks from the letters (ọmọ becomes omo)
    // and puts three blanks after the word.
    EXPECT_TRUE(st.text(1).startsWith(u"<1.1> omo   "));
    EXPECT_EQ(st.text(2), u"child   child");
    // The sound paths are built from the entry's own number, so it is read back instead of
    // assumed: for EngID 7 they are \Sound\Yoruba\7Yoruba.wav and \Sound\Hausa\Dialog\7dHausa.wav.
    const QString id = st.text(6);
    EXPECT_EQ(st.text(3), QStringLiteral("\\Sound\\Yoruba\\%1Yoruba.wav").arg(id));
    EXPECT_EQ(st.text(4), QStringLiteral("\\Sound\\Hausa\\Dialog\\%1dHausa.wav").arg(id));
    EXPECT_EQ(st.text(5), u"NO");
    EXPECT_EQ(st.value(7).toInt(), 5);

    QFile verLog(folder + QStringLiteral("/VerLog.txt"));
    ASSERT_TRUE(verLog.open(QIODevice::ReadOnly));
    EXPECT_TRUE(verLog.readAll().startsWith("4.0.5.2"));

    // A second start keeps everything as it is.
    const FolderCheck again = prepareProgramFolder(folder);
    // The connection and the statement above are still open here, so the second start must also
    // pass with another user of the file in the same process.
    EXPECT_TRUE(again.ok);
    EXPECT_FALSE(again.created);
}

TEST(ProgramFolderTest, EverySampleEntryIsWellFormed) {
    // Qt finds a ":/" path only once its resource is registered, so this comes before the file is
    // opened.
    ensureSeedResources();
    QFile f(QStringLiteral(":/seed/sample_dictionary.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<SampleEntry> entries = parseSampleDictionary(f.readAll());
    // Ends the test on a short or empty list, over which the loop below would pass without
    // checking enough.
    ASSERT_GE(entries.size(), 60);
    for (const SampleEntry& e : entries) {
        EXPECT_EQ(e.English, e.English.toLower().trimmed());
        EXPECT_TRUE(e.English_desc.startsWith(u"#1#")) << e.English.toStdString();
        // An entry with no text in one of the three languages fails here too, since an empty text
        // does not start with the sign.
        for (const QString& t : {e.Yoruba, e.Ibo, e.Hausa})
            EXPECT_TRUE(t.startsWith(u"<1.1> ")) << e.English.toStdString() << ": " << t.toStdString();
    }
}

TEST(ProgramFolderTest, AFileThatIsNotADatabaseIsLeftAlone) {
    QTemporaryDir dir;
    const QString db = dir.path() + QStringLiteral("/Divi_2000.mdb");
    QFile f(db);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 35 bytes repeated 100 times make 3500, well past SQLite's 100-byte header, so the file is
    // refused for what it holds and not for being too short.
    f.write(QByteArray("this is a letter, not a dictionary\n").repeated(100));
    f.close();
    const QByteArray before = readAll(db);

    const FolderCheck c = prepareProgramFolder(dir.path());
    EXPECT_FALSE(c.ok);
    EXPECT_TRUE(c.message.contains(u"not a dictionary database")) << c.message.toStdString();
    EXPECT_EQ(readAll(db), before);
    // A log beside the file would show that the check had begun to work on it as a database.
    EXPECT_FALSE(QFile::exists(db + QStringLiteral("-wal")));
}

TEST(ProgramFolderTest, ADatabaseFromANewerVersionIsLeftAlone) {
    QTemporaryDir dir;
    ASSERT_TRUE(prepareProgramFolder(dir.path()).ok);
    const QString db = dir.path() + QStringLiteral("/Divi_2000.mdb");
    {
        db::Connection c = db::Connection::open(db);
        // Without a write-ahead log the new user_version goes into the main file itself, where
        // readAll() sees it. The number set next must stay above the program's own schema number,
        // or the file no longer counts as newer.
        c.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
        c.exec(QStringLiteral("PRAGMA user_version = 7"));
    }
    const QByteArray before = readAll(db);
    const FolderCheck c = prepareProgramFolder(dir.path());
    EXPECT_FALSE(c.ok);
    EXPECT_TRUE(c.message.contains(u"newer version")) << c.message.toStdString();
    EXPECT_EQ(readAll(db), before);
}

// Another program, or another copy, that holds the dictionary for itself
// through the start's check keeps the start waiting (five seconds at most),
// then has it refused in the words every held dictionary gets, unchanged.
TEST(ProgramFolderTest, ADictionaryHeldThroughTheCheckIsRefusedAsHeldAndLeftAlone) {
    QTemporaryDir dir;
    ASSERT_TRUE(prepareProgramFolder(dir.path()).ok);
    const QString db = dir.path() + QStringLiteral("/Divi_2000.mdb");
    db::Connection holder = db::Connection::open(db);
    holder.scalar(QStringLiteral("SELECT count(*) FROM ENGYOR"));  // the log's index beside the file
    holder.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
    holder.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    holder.exec(QStringLiteral("COMMIT"));  // the file stays the holder's until it closes
    const QByteArray before = readAll(db);

    const FolderCheck c = prepareProgramFolder(dir.path());
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.message.toStdString(),
              "The dictionary is in use by another program, or by another copy of this program; please close that "
              "program and try again.");
    EXPECT_EQ(readAll(db), before);
}

TEST(ProgramFolderTest, AFolderNobodyMayWriteIsRefused) {
    // Even root cannot create files here.
    const FolderCheck c = prepareProgramFolder(QStringLiteral("/proc/self"));
    EXPECT_FALSE(c.ok);
    EXPECT_TRUE(c.message.contains(u"cannot be written")) << c.message.toStdString();
}

// Checked as a user who may not write the folder: the tests' own, or
// "nobody" when they run as root (root may write any folder).
TEST(ProgramFolderTest, AReadOnlyFolderIsRefused) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/program");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QFile::Permissions reachable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                         QFile::ReadOther | QFile::ExeOther;
    // A QTemporaryDir is open to its owner alone, so without these rights a child running as
    // "nobody" could not even reach the folder inside it.
    QFile::setPermissions(dir.path(), reachable | QFile::WriteOwner);
    QFile::setPermissions(folder, reachable);
    QString why;
    const auto got = test::runInChild(
        test::dropRootSetUp,
        [&] {
            const FolderCheck c = prepareProgramFolder(folder);
            return QStringList{c.ok ? u"ready"_qs : u"refused"_qs, c.message};
        },
        &why);
    // The right to write is given back before the assertion, which may leave the test early, so
    // that the temporary folder can still be removed.
    QFile::setPermissions(folder, reachable | QFile::WriteOwner);
    ASSERT_TRUE(got) << why.toStdString();
    EXPECT_EQ(got->join(u'\n').toStdString(),
              QStringLiteral("refused\nThe program folder \"%1\" cannot be written. The dictionary keeps its database, "
                             "recordings and media there; please choose a folder you may write to (--data DIR).")
                  .arg(folder)
                  .toStdString());
    // Hidden files are listed as well, so a trial file left behind by the check would be noticed.
    EXPECT_TRUE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
}

}  // namespace
