#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/FileBytes.h"
#include "app/ProgramFolder.h"
#include "app/ProgramRun.h"
#include "support/SmallDisk.h"

using namespace orv;
using namespace orv::test;

namespace {

// Time enough for a start on a loaded machine; only a start that has gone
// wrong waits this long.
constexpr int kStartMs = 30000;

// Every file under `root` with its size and time of change: whatever a run
// writes changes this.
QStringList filesUnder(const QString& root) {
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f = it.nextFileInfo();
        out << QStringLiteral("%1 %2 %3")
                   .arg(f.absoluteFilePath())
                   .arg(f.size())
                   .arg(f.lastModified().toMSecsSinceEpoch());
    }
    out.sort();
    return out;
}

// A program folder as a start leaves it: the sample dictionary in its
// current format, closed (no side files), with the recordings' folders.
QString seededFolder(const QTemporaryDir& dir) {
    const QString folder = dir.path() + QStringLiteral("/program");
    const FolderCheck c = prepareProgramFolder(folder);
    EXPECT_TRUE(c.ok) << c.message.toStdString();
    return folder;
}

bool copyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f = it.nextFileInfo();
        const QString target = to + f.absoluteFilePath().mid(from.size());
        if (f.isDir() ? !QDir().mkpath(target) : !QFile::copy(f.absoluteFilePath(), target)) return false;
    }
    return true;
}

// A dictionary on a disk so full that the run cannot make the shared-memory
// file its log needs: the start says so in its own words, not as an error of
// a handler, and a request to end while it waits ends the run (status 0)
// with the dictionary as it was. Before, the start went on to a splash
// that waited for nothing, or to no window at all.
TEST(ProgramStartTest, AFullDiskWithNoRoomForTheLogsIndexEndsTheStartWithItsMessage) {
    QTemporaryDir seed, home;
    const QString seeded = seededFolder(seed);
    QString why;
    const auto got = SmallDisk::run(
        8 * 1024 * 1024,
        [&](const SmallDisk& disk) {
            const QString folder = disk.folder() + QStringLiteral("/program");
            const QString db = folder + QStringLiteral("/Divi_2000.mdb");
            if (!copyTree(seeded, folder)) return QStringList{QStringLiteral("the folder cannot be copied")};
            const QByteArray before = readAll(db);
            disk.fill();
            ProgramRun run(folder, home.path());
            const bool told = run.waitForLine(
                ProgramRun::messageLine(
                    QStringLiteral("The disk that holds the dictionary is full; please free some space on it.")),
                kStartMs);
            run.terminate();
            const int status = run.finish(kStartMs);
            return QStringList{told ? QStringLiteral("told") : QStringLiteral("not told:\n") + run.output(),
                               QStringLiteral("status %1").arg(status),
                               readAll(db) == before ? QStringLiteral("dictionary unchanged")
                                                     : QStringLiteral("dictionary changed")};
        },
        &why);
    if (!got) GTEST_SKIP() << why.toStdString();
    EXPECT_EQ(SmallDisk::text(*got), SmallDisk::text({u"told"_qs, u"status 0"_qs, u"dictionary unchanged"_qs}));
}

// A request to end (another copy's shut-down) that comes while a message
// of the start waits, before the run's own event loop, ends the run as it
// ends later: status 0, not the signal's, and nothing written after it.
TEST(ProgramStartTest, ARequestToEndWhileAStartMessageWaitsEndsTheRunAndWritesNothing) {
    struct Case {
        const char* name;
        // Makes the folder show the message; returns the message.
        std::function<QString(const QString& folder)> prepare;
        bool dropRoot;
    };
    const Case cases[] = {
        {"the start's refusal",
         [](const QString& folder) {
             QDir().mkpath(folder);
             const QString db = folder + QStringLiteral("/Divi_2000.mdb");
             writeAll(db, QByteArray("a letter, not a dictionary\n").repeated(100));
             return QStringLiteral(
                        "The dictionary \"%1\" cannot be used: it is not a dictionary database. The file was left "
                        "unchanged.")
                 .arg(db);
         },
         false},
        {"the read-only notice",
         [](const QString& folder) {
             const FolderCheck c = prepareProgramFolder(folder);
             EXPECT_TRUE(c.ok) << c.message.toStdString();
             const QString db = folder + QStringLiteral("/Divi_2000.mdb");
             // Its folder may be written by the user the run is, the file not.
             QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
             QFile::setPermissions(db, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
             return QStringLiteral(
                        "The dictionary \"%1\" cannot be written: the file is read-only, or you may not change it. "
                        "You can look words up, translate and listen, but changes to entries cannot be saved. To "
                        "save changes, make the file writable and start the program again.")
                 .arg(db);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir, home;
        // The user the run is (nobody, when the tests run as root) reaches both.
        for (const QString& d : {dir.path(), home.path()})
            QFile::setPermissions(d, QFileDevice::Permissions(0x7777));
        const QString folder = dir.path() + QStringLiteral("/program");
        const QString message = c.prepare(folder);
        ProgramRun run(folder, home.path(), c.dropRoot);
        ASSERT_TRUE(run.started());
        ASSERT_TRUE(run.waitForLine(ProgramRun::messageLine(message), kStartMs)) << run.output().toStdString();
        const QStringList before = filesUnder(dir.path()) + filesUnder(home.path());
        run.terminate();
        EXPECT_EQ(run.finish(kStartMs), 0) << run.output().toStdString();
        EXPECT_EQ((filesUnder(dir.path()) + filesUnder(home.path())).join(u'\n').toStdString(),
                  before.join(u'\n').toStdString());
    }
}

}  // namespace
