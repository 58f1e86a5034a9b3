#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "app/FileBytes.h"
#include "app/ProgramFolder.h"
#include "dictionary/DataEnvironment.h"
#include "platform/Database.h"
#include "support/ChildProcess.h"

using namespace orv;
using namespace orv::test;

namespace {

// Only a child that has gone wrong keeps a test waiting this long.
constexpr int kChildMs = 30000;

constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions kWritable = kReadOnly | QFile::WriteOwner;

// The entries a test saved, in the order they were saved.
QString savedEntries(const db::Connection& c) {
    return c
        .scalar(QStringLiteral("SELECT group_concat(English, ',') FROM (SELECT English FROM ENGYOR WHERE English GLOB "
                               "'saved *' ORDER BY EngID)"))
        .toString();
}

ino_t inode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// A program folder whose dictionary another user (nobody, when the tests
// run as root) starts the program on, while the log and the index beside
// it are another process's: made by the tests' own user, mode 0444, so that
// the starting user cannot use them. The start's clean-up of side files a
// run that could only read left meets them; it may take away only an empty
// log that no connection uses.
class SideFileCleanUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
        ASSERT_TRUE(prepareProgramFolder(folder()).ok);
        // The starting user makes and takes away files there.
        QFile::setPermissions(folder(), QFileDevice::Permissions(0x7777));
    }
    QString folder() const { return dir.path() + QStringLiteral("/program"); }
    QString file() const { return folder() + QStringLiteral("/Divi_2000.mdb"); }
    QString log() const { return file() + QStringLiteral("-wal"); }
    QString index() const { return file() + QStringLiteral("-shm"); }

    // The dictionary becomes the starting user's, who may write it or only
    // read it; its log and index stay as they are, and no one may write them.
    void handOver(bool mayWrite) {
        ASSERT_EQ(::chown(QFile::encodeName(file()).constData(), anotherUserId(), gid_t(-1)), 0);
        ASSERT_TRUE(QFile::setPermissions(file(), mayWrite ? kWritable : kReadOnly));
        for (const QString& f : {log(), index()}) ASSERT_TRUE(QFile::setPermissions(f, kReadOnly));
    }

    // A start as the program makes it, by the starting user in a process of
    // its own: the folder made ready, the page check's verdict awaited, the
    // dictionary opened. What it found, and the saved entries it reads;
    // nothing when that user cannot be taken on here.
    std::optional<QStringList> startAsTheOtherUser(QString* why) {
        return runInChild(
            dropRootSetUp,
            [this] {
                const FolderCheck c = prepareProgramFolder(folder());
                if (!c.ok) return QStringList{c.message};
                DataEnvironment data(file());
                data.awaitPageCheck(c.pages);
                const QString problem = data.openProblem();
                if (!problem.isEmpty()) return QStringList{problem};
                return QStringList{c.readOnly ? u"only reads"_qs : u"may write"_qs, savedEntries(data.connection())};
            },
            why);
    }

    QTemporaryDir dir;
};

// A writer saved entry after entry with the log never written into the
// file, so that they are in the log alone, and was killed in the middle of
// its next save. Its log and index stay beside the file, and every entry it
// saved is there, for a start that may write the file and for one that may
// only read it, in their run and after it.
class AKilledWritersLog : public SideFileCleanUpTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AKilledWritersLog, StaysWithEverySavedEntry) {
    const bool mayWrite = GetParam();
    std::optional<db::Connection> held;
    StayingChild writer({[&] {
        held.emplace(db::Connection::open(file()));
        held->exec(QStringLiteral("PRAGMA wal_autocheckpoint=0"));
        QStringList saved;
        for (int n = 1; n <= 40; ++n) {
            saved << QStringLiteral("saved %1").arg(n);
            held->exec(QStringLiteral("INSERT INTO ENGYOR(English, Yoruba) VALUES(?, ?)"),
                       {saved.last(), QStringLiteral("ó ti wà")});
        }
        held->exec(QStringLiteral("BEGIN"));
        held->exec(QStringLiteral("INSERT INTO ENGYOR(English) VALUES('not saved')"));
        return QStringList{saved.join(u',')};
    }});
    QString why;
    const auto saved = writer.next(kChildMs, &why);
    ASSERT_TRUE(saved) << why.toStdString();
    writer.kill();
    ASSERT_GT(QFile(log()).size(), 0);
    ASSERT_TRUE(QFile::exists(index()));
    // The file alone holds none of them.
    ASSERT_TRUE(QFile::copy(file(), dir.path() + QStringLiteral("/alone.mdb")));
    ASSERT_EQ(
        savedEntries(db::Connection::open(dir.path() + QStringLiteral("/alone.mdb"), db::Connection::Mode::Inspect)),
        QString());

    handOver(mayWrite);
    const QByteArray logBefore = readAll(log());
    const auto started = startAsTheOtherUser(&why);
    if (!started) GTEST_SKIP() << why.toStdString();
    EXPECT_EQ(started->join(u'\n').toStdString(),
              QStringList({mayWrite ? u"may write"_qs : u"only reads"_qs, saved->first()}).join(u'\n').toStdString());
    EXPECT_TRUE(readAll(log()) == logBefore) << "the log was changed or taken away";
    EXPECT_TRUE(QFile::exists(index()));
    EXPECT_EQ(savedEntries(db::Connection::open(file(), db::Connection::Mode::ReadOnly)).toStdString(),
              saved->first().toStdString());
}

INSTANTIATE_TEST_SUITE_P(Starts, AKilledWritersLog, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& start) {
                             return start.param ? "MayWrite" : "MayOnlyRead";
                         });

// A run that may only read the file reads on in another process: its
// connection holds the log (empty: a reader writes none) and the index,
// made with the file's mode 0444. A start that may write the file leaves
// both where they are, the same files and not new ones of its own, and the
// reader reads again after it, seeing what it saw.
TEST_F(SideFileCleanUpTest, AReadersLogAndIndexStayWhileItReads) {
    ASSERT_TRUE(QFile::setPermissions(file(), kReadOnly));
    std::optional<db::Connection> held;
    const auto read = [&] {
        return QStringList{held->scalar(QStringLiteral("SELECT count(*) FROM ENGYOR")).toString() + u" entries"_qs};
    };
    StayingChild reader({[&] {
                             held.emplace(db::Connection::open(file(), db::Connection::Mode::ReadOnly));
                             return read();
                         },
                         read});
    QString why;
    const auto first = reader.next(kChildMs, &why);
    ASSERT_TRUE(first) << why.toStdString();
    ASSERT_NE(first->first(), u"0 entries");
    ASSERT_TRUE(QFile::exists(log()));
    ASSERT_EQ(QFile(log()).size(), 0);
    const ino_t logBefore = inode(log()), indexBefore = inode(index());
    ASSERT_NE(indexBefore, ino_t(0));

    handOver(true);
    const auto started = startAsTheOtherUser(&why);
    if (!started) GTEST_SKIP() << why.toStdString();
    EXPECT_EQ(started->first().toStdString(), "may write") << started->join(u'\n').toStdString();
    EXPECT_EQ(inode(log()), logBefore) << "the reader's log was taken away";
    EXPECT_EQ(inode(index()), indexBefore) << "the reader's index was taken away";
    const auto again = reader.next(kChildMs, &why);
    ASSERT_TRUE(again) << why.toStdString();
    EXPECT_EQ(*again, *first);
}

}  // namespace
