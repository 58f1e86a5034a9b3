#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <csignal>

#include "app/FileBytes.h"
#include "app/ProgramFolder.h"
#include "platform/Database.h"
#include "platform/Schema.h"
#include "platform/SchemaCheck.h"
#include "platform/Ui.h"
#include "text/QStringPrinting.h"
#include "app/WriteLimit.h"

using namespace orv;
using test::readAll;

// An upgrade of an older dictionary runs in the file's own rollback-journal
// mode. Cut short by a full disk or a kill, it leaves the file half written
// beside a hot journal; the next start plays the journal back, finds the
// dictionary as it was before the upgrade, and upgrades it again.

namespace {

const char* kKillChildEnv = "ORVANTI_UPGRADE_KILL_FOLDER";
const QString kReverseTables[] = {QStringLiteral("Yoruba_reverse"), QStringLiteral("Ibo_reverse"),
                                  QStringLiteral("Hausa_reverse"), QStringLiteral("Mylang_reverse")};

// The room left on the disk: the upgrade gets well under way before it
// runs out.
const qint64 kRoom = 256 * 1024;

QString dictionaryIn(const QString& folder) { return folder + QStringLiteral("/Divi_2000.mdb"); }

int reverseRows(const db::Connection& c) {
    int rows = 0;
    for (const QString& t : kReverseTables) rows += c.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(t)).toInt();
    return rows;
}

// A dictionary of some thousands of entries as the format before this one
// left it, in the rollback-journal mode older versions kept: its reverse
// tables emptied (their pages left free in the file) and still to be
// filled, which the upgrade does, growing the file by more than SQLite
// keeps in memory before it writes pages to the file.
void makeOlderDictionary(const QString& folder) {
    ASSERT_TRUE(prepareProgramFolder(folder).ok);
    db::Connection c = db::Connection::open(dictionaryIn(folder));
    c.exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8000) "
        "INSERT INTO ENGYOR (English, English_desc, Lession_Category, Cat_order, Yoruba, Ibo, Hausa) "
        "SELECT 'word ' || i, '#1# a thing', 'things', 1, '<1.1> yoruba' || i || ' <1.2> oro' || i, "
        "'<1.1> ibo' || i || ' <1.2> okwu' || i, '<1.1> hausa' || i || ' <1.2> kalma' || i FROM n"));
    for (const QString& t : kReverseTables) c.exec(QStringLiteral("DELETE FROM %1").arg(t));
    c.exec(QStringLiteral("PRAGMA user_version = %1").arg(db::kSchemaVersion - 1));
    c.exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
}

// The child: starts on the folder, and is killed the moment the upgrade's
// writes take the file past the room the disk had (SQLite then writes the
// pages it cannot keep in memory), well into the upgrade.
TEST(InterruptedUpgradeChild, KilledAsTheUpgradeWritesTheFile) {
    const QString folder = qEnvironmentVariable(kKillChildEnv);
    if (folder.isEmpty()) GTEST_SKIP() << "run by InterruptedUpgradeTest only";
    const test::WriteLimit limit(dictionaryIn(folder), test::WriteLimit::Then::Kill, kRoom);
    prepareProgramFolder(folder);
    ADD_FAILURE() << "the upgrade was not killed";
}

class InterruptedUpgradeTest : public ::testing::Test {
protected:
    void SetUp() override {
        makeOlderDictionary(dir.path());
        before = readAll(path());
        ASSERT_EQ(reverseRows(db::Connection::open(path(), db::Connection::Mode::ReadOnly)), 0);
    }
    QString path() const { return dictionaryIn(dir.path()); }
    // What the interruption left: a hot journal, and the file itself no
    // longer as it was (an open that ignored the journal would read that).
    void expectHalfWritten() {
        EXPECT_TRUE(db::interruptedWriteBeside(path()));
        EXPECT_FALSE(readAll(path()) == before) << "the upgrade wrote nothing into the file";
    }
    // The next start: the check plays the journal back to the dictionary as
    // it was (its pages in use byte for byte; pages the upgrade took from
    // the free list were never journaled), and the start upgrades it again.
    void expectUpgradedAtTheNextStart() {
        EXPECT_EQ(db::checkDictionaryFile(path()), QString());
        EXPECT_FALSE(db::interruptedWriteBeside(path()));
        {
            db::Connection conn = db::Connection::open(path(), db::Connection::Mode::ReadOnly);
            EXPECT_EQ(conn.scalar(QStringLiteral("PRAGMA user_version")).toInt(), db::kSchemaVersion - 1);
            EXPECT_EQ(conn.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), u"ok");
            EXPECT_EQ(reverseRows(conn), 0);
        }
        const FolderCheck c = prepareProgramFolder(dir.path());
        ASSERT_TRUE(c.ok) << c.message.toStdString();
        EXPECT_FALSE(QFile::exists(path() + QStringLiteral("-journal")));
        db::Connection conn = db::Connection::open(path());
        EXPECT_EQ(conn.scalar(QStringLiteral("PRAGMA user_version")).toInt(), db::kSchemaVersion);
        EXPECT_EQ(conn.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), u"ok");
        EXPECT_GT(reverseRows(conn), 1000);
    }

    QTemporaryDir dir;
    QByteArray before;
};

TEST_F(InterruptedUpgradeTest, AFullDiskLeavesTheDictionaryAsItWasForTheNextStart) {
    {
        const test::WriteLimit limit(path(), test::WriteLimit::Then::DiskFull, kRoom);
        const FolderCheck c = prepareProgramFolder(dir.path());
        EXPECT_FALSE(c.ok);
        EXPECT_EQ(c.message, QStringLiteral("The disk that holds the dictionary is full; please free some space on it."));
        ASSERT_TRUE(limit.reached());
        expectHalfWritten();
        // While the disk is still full, the start says so again and the
        // dictionary is not called damaged.
        EXPECT_EQ(prepareProgramFolder(dir.path()).message, c.message);
        expectHalfWritten();
    }
    expectUpgradedAtTheNextStart();
}

TEST_F(InterruptedUpgradeTest, AKillLeavesTheDictionaryAsItWasForTheNextStart) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kKillChildEnv), dir.path());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=InterruptedUpgradeChild.KilledAsTheUpgradeWritesTheFile")});
    ASSERT_TRUE(child.waitForFinished(120000));
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);
    ASSERT_EQ(child.exitCode(), SIGKILL);
    expectHalfWritten();
    expectUpgradedAtTheNextStart();
}

// The program's own prompts, noting whether the upgrade showed its progress.
class WatchedUi : public QtUi {
public:
    void progress(const QString& label, qint64 done, qint64 total) override {
        if (done < total) shown = true;
        QtUi::progress(label, done, total);
    }
    bool shown = false;
};

int progressWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<QProgressDialog*>(w) != nullptr;
    return n;
}

// The progress window of an upgrade that fails goes with the failure: it
// is not left to outlive the run.
TEST_F(InterruptedUpgradeTest, TheProgressWindowEndsWithAFailedUpgrade) {
    auto* watched = new WatchedUi;
    std::unique_ptr<Ui> previous = Ui::install(std::unique_ptr<Ui>(watched));
    {
        const test::WriteLimit limit(path(), test::WriteLimit::Then::DiskFull);
        EXPECT_FALSE(prepareProgramFolder(dir.path()).ok);
    }
    EXPECT_TRUE(watched->shown);
    EXPECT_EQ(progressWindows(), 0);
    Ui::install(std::move(previous));
}

// The child: a run that ends while its Ui holds a window, as one does when
// the last thing it did left a progress window up.
TEST(UiAtExitChild, EndsWhileTheUiHoldsAWindow) {
    if (qEnvironmentVariable("ORVANTI_UI_AT_EXIT_CHILD").isEmpty()) GTEST_SKIP() << "run by UiAtExit only";
    Ui::install(std::make_unique<QtUi>());
    ui().progress(QStringLiteral("Bringing the dictionary up to date..."), 1, 10);
    // Shown, as it shows itself once the work has taken a moment.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<QProgressDialog*>(w)) p->show();
    EXPECT_EQ(progressWindows(), 1);
}

// Nothing the Ui holds outlives the application object: the run ends
// without a crash.
TEST(UiAtExit, ARunEndsCleanlyWhileItsUiHoldsAWindow) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVANTI_UI_AT_EXIT_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=UiAtExitChild.EndsWhileTheUiHoldsAWindow")});
    ASSERT_TRUE(child.waitForFinished(120000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
}

}  // namespace
