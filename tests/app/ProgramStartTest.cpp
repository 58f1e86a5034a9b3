#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/FileBytes.h"
#include "app/FormerFormat.h"
#include "app/ProgramFolder.h"
#include "app/ProgramRun.h"
#include "platform/Database.h"
#include "platform/Schema.h"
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

// Any message the start shows: a test waits for the first and compares it.
bool startMessage(const QString& line) { return line.startsWith(ProgramRun::messageLine({})); }

// The names alone: which files there are.
QStringList namesUnder(const QString& root) {
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) out << it.next();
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
// with the dictionary as it was. Every start on the still full disk says the
// same and leaves the folder as it found it. So it does when the folder
// holds the empty log and the cut-off index an earlier start on the full
// disk left (which the checks once took for a disk that cannot be read):
// those are not the start's own, and stay (SQLite may grow the index into
// the room its last page has).
TEST(ProgramStartTest, EveryStartOnAFullDiskNamesTheFullDiskAndLeavesTheFolderAsItWas) {
    QTemporaryDir seed, home;
    const QString seeded = seededFolder(seed);
    QString why;
    const auto got = SmallDisk::run(
        8 * 1024 * 1024,
        [&](const SmallDisk& disk) {
            QStringList out;
            for (const bool leftOvers : {false, true}) {
                const QString folder = disk.folder() + (leftOvers ? u"/left"_qs : u"/clean"_qs);
                const QString db = folder + QStringLiteral("/Divi_2000.mdb");
                if (!copyTree(seeded, folder)) return QStringList{QStringLiteral("the folder cannot be copied")};
                if (leftOvers) {
                    writeAll(db + QStringLiteral("-wal"), {});
                    writeAll(db + QStringLiteral("-shm"), QByteArray(3, '\0'));
                }
            }
            disk.fill();
            for (const QString& name : {u"clean"_qs, u"left"_qs}) {
                const QString folder = disk.folder() + u'/' + name;
                const auto files = name == u"clean" ? filesUnder : namesUnder;
                const QStringList before = files(folder);
                for (const char* start : {"first start", "second start"}) {
                    ProgramRun run(folder, home.path());
                    const QString message = run.waitForLine(startMessage, kStartMs);
                    const bool told = message == ProgramRun::messageLine(QStringLiteral(
                                                     "The disk that holds the dictionary is full; please free some "
                                                     "space on it."));
                    run.terminate();
                    const int status = run.finish(kStartMs);
                    const QStringList after = files(folder);
                    out << name + u' ' + QString::fromLatin1(start)
                        << (told ? QStringLiteral("told") : QStringLiteral("not told:\n") + run.output())
                        << QStringLiteral("status %1").arg(status)
                        << (after == before ? QStringLiteral("folder as it was")
                                            : QStringLiteral("folder changed:\n") + after.join(u'\n'));
                }
            }
            return out;
        },
        &why);
    if (!got) GTEST_SKIP() << why.toStdString();
    QStringList expected;
    for (const QString& folder : {u"clean"_qs, u"left"_qs})
        for (const QString& start : {u"first start"_qs, u"second start"_qs})
            expected << folder + u' ' + start << u"told"_qs << u"status 0"_qs << u"folder as it was"_qs;
    EXPECT_EQ(SmallDisk::text(*got), SmallDisk::text(expected));
}

// A dictionary of the given format in `folder` that the user the run is
// may not write, in a folder it may; returns the notice the start shows.
QString readOnlyDictionary(const QString& folder, int format) {
    const FolderCheck c = prepareProgramFolder(folder);
    EXPECT_TRUE(c.ok) << c.message.toStdString();
    const QString db = folder + QStringLiteral("/Divi_2000.mdb");
    if (format != db::kSchemaVersion) makeItFormat(db, format);
    QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
    QFile::setPermissions(db, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    return QStringLiteral(
               "The dictionary \"%1\" cannot be written: the file is read-only, or you may not change it. You can "
               "look words up, translate and listen, but changes to entries cannot be saved. To save changes, make "
               "the file writable and start the program again.")
        .arg(db);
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
        {"the read-only notice", [](const QString& folder) { return readOnlyDictionary(folder, db::kSchemaVersion); },
         true},
        {"the read-only notice on a dictionary of the previous format, read as it is",
         [](const QString& folder) { return readOnlyDictionary(folder, db::kSchemaVersion - 1); }, true},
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
        ASSERT_EQ(run.waitForLine(startMessage, kStartMs), ProgramRun::messageLine(message))
            << run.output().toStdString();
        const QStringList before = filesUnder(dir.path()) + filesUnder(home.path());
        run.terminate();
        EXPECT_EQ(run.finish(kStartMs), 0) << run.output().toStdString();
        EXPECT_EQ((filesUnder(dir.path()) + filesUnder(home.path())).join(u'\n').toStdString(),
                  before.join(u'\n').toStdString());
    }
}

// Another program holds the dictionary for itself (exclusive locking mode):
// the start waits for it (five seconds at most) with the splash on the
// screen, and a request to end during the wait ends the run at once, with
// status 0, no message and nothing written. A holder that made the log's
// index before it took the file keeps the start waiting in its checks,
// before the run begins; one that keeps the index to itself, in the read of
// the entries while the splash shows. The holder holds on until the end, so
// a start that went on waiting would show its message.
TEST(ProgramStartTest, WhileAnotherProgramHoldsTheDictionaryTheSplashShowsAndARequestToEndEndsTheWait) {
    const QString waiting = QStringLiteral("orvanti.startup: waiting for the dictionary");
    for (const bool indexBeside : {true, false}) {
        SCOPED_TRACE(indexBeside ? "the log's index beside the file" : "the log's index kept by the holder");
        QTemporaryDir dir, home;
        const QString folder = seededFolder(dir);
        db::Connection holder = db::Connection::open(folder + QStringLiteral("/Divi_2000.mdb"));
        if (indexBeside) holder.scalar(QStringLiteral("SELECT count(*) FROM ENGYOR"));
        holder.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
        holder.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        holder.exec(QStringLiteral("COMMIT"));  // the file stays the holder's until it closes
        const QStringList before = filesUnder(dir.path());

        ProgramRun run(folder, home.path());
        ASSERT_TRUE(run.started());
        // The wait, or whatever the start does instead.
        ASSERT_EQ(run.waitForLine(
                      [&waiting](const QString& line) { return line == waiting || startMessage(line); },
                      kStartMs),
                  waiting)
            << run.output().toStdString();
        run.terminate();
        EXPECT_EQ(run.finish(kStartMs), 0) << run.output().toStdString();
        const QStringList lines = run.output().split(u'\n');
        EXPECT_TRUE(lines.contains(u"orvanti.startup: splash shown"_qs)) << run.output().toStdString();
        for (const QString& line : lines) EXPECT_FALSE(startMessage(line)) << line.toStdString();
        EXPECT_EQ(filesUnder(dir.path()).join(u'\n').toStdString(), before.join(u'\n').toStdString());
        holder.close();
    }
}

}  // namespace
