#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <unistd.h>

#include "app/FileBytes.h"
#include "app/ProgramFolder.h"
#include "dictionary/DataEnvironment.h"
#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/PageCheck.h"

using namespace orv;
using test::readAll;

namespace {

bool sideFiles(const QString& path) {
    return QFileInfo::exists(path + QStringLiteral("-wal")) || QFileInfo::exists(path + QStringLiteral("-shm")) ||
           QFileInfo::exists(path + QStringLiteral("-journal"));
}

// A file nobody may write, in a folder that may be written: without write
// permission for a user; for root, who ignores permissions, the file is
// mounted read-only over itself.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path) : name_(QFile::encodeName(path)) {
        if (geteuid() != 0) {
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        } else if (::mount(name_.constData(), name_.constData(), nullptr, MS_BIND, nullptr) == 0) {
            mounted_ = true;
            ::mount(nullptr, name_.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr);
        }
        QFile probe(path);
        ok_ = !probe.open(QIODevice::ReadWrite);
    }
    ~ReadOnlyFile() {
        if (mounted_) ::umount2(name_.constData(), MNT_DETACH);
    }
    bool ok() const { return ok_; }

private:
    QByteArray name_;
    bool mounted_ = false;
    bool ok_ = false;
};

// The dictionary file of a program folder in the forms a copy, a full disk
// or a link can leave it: only a missing file is a new dictionary; anything
// else that cannot be used is refused with a message and left as it was,
// without files made beside it.
class DictionaryFileTest : public ::testing::Test {
protected:
    QString dbPath() const { return dir.path() + QStringLiteral("/Divi_2000.mdb"); }
    // A sound dictionary made by the program in `folder`.
    static QString makeDictionary(const QString& folder) {
        EXPECT_TRUE(prepareProgramFolder(folder).ok);
        return folder + QStringLiteral("/Divi_2000.mdb");
    }
    FolderCheck start() { return prepareProgramFolder(dir.path()); }

    QTemporaryDir dir;
    QTemporaryDir outside;
};

TEST_F(DictionaryFileTest, AnEmptyFileIsRefusedAndStaysEmpty) {
    QFile(dbPath()).open(QIODevice::WriteOnly);
    ASSERT_EQ(QFileInfo(dbPath()).size(), 0);
    const FolderCheck c = start();
    EXPECT_FALSE(c.ok);
    EXPECT_TRUE(c.message.contains(u"empty")) << c.message.toStdString();
    EXPECT_TRUE(c.message.contains(dbPath())) << c.message.toStdString();
    EXPECT_EQ(QFileInfo(dbPath()).size(), 0);
    EXPECT_FALSE(sideFiles(dbPath()));
}

TEST_F(DictionaryFileTest, ALinkOutOfTheFolderIsRefusedAndItsTargetLeftAlone) {
    const QString target = makeDictionary(outside.path());
    const QByteArray before = readAll(target);
    ASSERT_TRUE(QFile::link(target, dbPath()));
    const FolderCheck c = start();
    EXPECT_FALSE(c.ok);
    EXPECT_TRUE(c.message.contains(u"outside the program folder")) << c.message.toStdString();
    EXPECT_EQ(readAll(target), before);
    EXPECT_FALSE(sideFiles(target));
    EXPECT_TRUE(QFileInfo(dbPath()).isSymLink());
}

TEST_F(DictionaryFileTest, ADanglingLinkMakesNoDictionaryWhereItPoints) {
    const QString target = outside.path() + QStringLiteral("/new.mdb");
    ASSERT_TRUE(QFile::link(target, dbPath()));
    const FolderCheck c = start();
    EXPECT_FALSE(c.ok);
    EXPECT_TRUE(c.message.contains(u"does not exist")) << c.message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
}

TEST_F(DictionaryFileTest, ALinkInsideTheFolderIsFollowed) {
    QDir(dir.path()).mkpath(QStringLiteral("keep"));
    const QString target = dir.path() + QStringLiteral("/keep/Divi_2000.mdb");
    ASSERT_TRUE(QFile::rename(makeDictionary(dir.path()), target));
    ASSERT_TRUE(QFile::link(target, dbPath()));
    const FolderCheck c = start();
    EXPECT_TRUE(c.ok) << c.message.toStdString();
}

// A refused file in the write-ahead mode the program keeps its dictionaries
// in: looking at it makes no -wal or -shm file beside it.
TEST_F(DictionaryFileTest, ARefusedFileGetsNoSideFiles) {
    makeDictionary(dir.path());
    {
        db::Connection c = db::Connection::open(dbPath());
        ASSERT_EQ(c.scalar(QStringLiteral("PRAGMA journal_mode")).toString(), u"wal");
        c.exec(QStringLiteral("ALTER TABLE Ibo_reverse RENAME COLUMN ptag TO gone"));
    }
    ASSERT_FALSE(sideFiles(dbPath()));
    const QByteArray before = readAll(dbPath());
    const FolderCheck c = start();
    EXPECT_FALSE(c.ok);
    EXPECT_TRUE(c.message.contains(u"ptag")) << c.message.toStdString();
    EXPECT_FALSE(sideFiles(dbPath()));
    EXPECT_EQ(readAll(dbPath()), before);
}

// A dictionary that cannot be written is said at the start, once, and the
// run goes on for looking words up.
TEST_F(DictionaryFileTest, AFileThatCannotBeWrittenIsSaidAtTheStart) {
    makeDictionary(dir.path());
    const QByteArray before = readAll(dbPath());
    ReadOnlyFile readOnly(dbPath());
    ASSERT_TRUE(readOnly.ok()) << "the file could not be made read-only here";
    const FolderCheck c = start();
    EXPECT_TRUE(c.ok) << c.message.toStdString();
    EXPECT_TRUE(c.readOnly);
    EXPECT_EQ(c.notice.toStdString(),
              QStringLiteral("The dictionary \"%1\" cannot be written: the file is read-only, or you may not change "
                             "it. You can look words up, translate and listen, but changes to entries cannot be "
                             "saved. To save changes, make the file writable and start the program again.")
                  .arg(dbPath())
                  .toStdString());
    EXPECT_EQ(readAll(dbPath()), before);
    // Looking up works.
    DataEnvironment data(dbPath());
    data.awaitPageCheck(c.pages);
    EXPECT_GT(data.rsCommand1().recordCount(), 0);
}

TEST_F(DictionaryFileTest, AWritableFileGivesNoNotice) {
    makeDictionary(dir.path());
    const FolderCheck c = start();
    EXPECT_TRUE(c.ok);
    EXPECT_FALSE(c.readOnly);
    EXPECT_TRUE(c.notice.isEmpty());
}

// A dictionary in use (write-ahead mode, current format) is opened without
// waiting for the read of every page; that check runs beside the start, and
// nothing uses a file it found damaged.
TEST_F(DictionaryFileTest, DamagedPagesOfAFileInUseAreFoundBeforeItIsUsed) {
    makeDictionary(dir.path());
    QByteArray bytes = readAll(dbPath());
    const qsizetype page = 4096;
    ASSERT_GT(bytes.size(), 4 * page);
    for (qsizetype i = 2 * page; i < 3 * page; ++i) bytes[i] = char(0xA5 ^ (i & 0xff));
    {
        QFile f(dbPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    const FolderCheck c = start();
    ASSERT_TRUE(c.ok) << c.message.toStdString();
    ASSERT_TRUE(c.pages);
    DataEnvironment data(dbPath());
    data.awaitPageCheck(c.pages);
    EXPECT_TRUE(data.fileProblem().contains(u"damaged")) << data.fileProblem().toStdString();
    try {
        data.rsCommand1();
        ADD_FAILURE() << "a damaged dictionary was opened";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), err::DatabaseDamaged);
    }
    EXPECT_EQ(readAll(dbPath()), bytes);
}

}  // namespace
