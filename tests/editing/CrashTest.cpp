#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>

#include "dictionary/AppContext.h"
#include "dictionary/DataEnvironment.h"
#include "editing/EditActivation.h"
#include "editing/EditOpener.h"
#include "editing/EntrySave.h"
#include "editing/UpdateForm.h"
#include "editing/UpdateState.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/Schema.h"
#include "platform/Ui.h"
#include "reverse/Alternatives.h"
#include "reverse/MeaningList.h"
#include "support/ScriptedPrompts.h"
#include "support/UnattendedUi.h"
#include "ReverseConsistency.h"
#include "SavingChild.h"

using namespace orv;

// A save killed at any moment leaves each entry wholly before or wholly
// after it: the database passes its integrity check, and every entry's
// translations and the meanings of the reverse rows agree.
//
// The parent starts this test program again as a child that saves entries
// in a loop and reports each save; it kills the child with SIGKILL after a
// random number of reports, while the next save is under way, many times.

namespace {

const char* kChildEnv = "ORVANTI_CRASH_CHILD_FOLDER";
const int kEntries = 4;
const int kKills = 25;

QString english(int i) { return QStringLiteral("entry %1").arg(i); }

// The child: saves new Yoruba and Hausa texts for the entries, forever.
TEST(CrashChild, SavesUntilKilled) {
    const QString folder = qEnvironmentVariable(kChildEnv);
    if (folder.isEmpty()) GTEST_SKIP() << "run by CrashTest only";
    const quint32 seed = qEnvironmentVariable("ORVANTI_CRASH_SEED").toUInt();
    test::SavingChild child(folder);
    for (int n = 0;; ++n) {
        const int i = int((seed + quint32(n)) % kEntries);
        // Alternatives come and go, so that rows are added, cut and deleted.
        const QString w = QStringLiteral("w%1x%2").arg(seed).arg(n);
        const auto outcome = child.save(english(i), [&](editing::UpdateForm& form) {
            form.setText(editing::Ctl::txtYoruba, n % 3 == 0 ? QStringLiteral("<1.1> %1").arg(w)
                                                    : QStringLiteral("<1.1> %1 <1.2> shared").arg(w));
            form.setText(editing::Ctl::txtHausa, n % 2 ? QStringLiteral("<1.1> h%1").arg(w) : QString());
        });
        if (outcome != editing::EntrySave::Outcome::Closed) {
            test::SavingChild::say(QStringLiteral("refused"));
            return;
        }
        test::SavingChild::say(QStringLiteral("saved %1").arg(n));
    }
}

TEST(CrashTest, AKilledSaveLeavesEachEntryWholeBeforeOrAfter) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Divi_2000.mdb");
    {
        db::Connection c = db::Connection::open(path, db::Connection::Mode::ReadWriteCreate);
        db::ensureSchema(c);
        for (int i = 0; i < kEntries; ++i)
            c.exec(QStringLiteral("INSERT INTO ENGYOR (English, English_desc, Lession_Category, Cat_order) "
                                  "VALUES (?, '#1# a thing', 'things', 1)"),
                   {english(i)});
    }
    QRandomGenerator rnd(20261217);
    int survived = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildEnv), dir.path());
        env.insert(QStringLiteral("ORVANTI_CRASH_SEED"), QString::number(kill * 7919));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=CrashChild.SavesUntilKilled")});
        ASSERT_TRUE(child.waitForStarted());
        // Kill after a random number of reported saves: the next one is
        // then somewhere on its way.
        const int target = int(rnd.bounded(6));
        int seen = -1;  // "ready" counts as the first line
        while (seen < target) {
            if (!child.canReadLine() && !child.waitForReadyRead(10000)) break;
            while (child.canReadLine() && seen < target) {
                const QByteArray line = child.readLine();
                if (line.startsWith("refused")) ADD_FAILURE() << "a save was refused";
                if (line.startsWith("ready") || line.startsWith("saved")) ++seen;
            }
        }
        ASSERT_EQ(seen, target) << "the child stopped reporting";
        child.kill();  // SIGKILL
        child.waitForFinished();

        db::Connection c = db::Connection::open(path);
        ASSERT_EQ(c.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), u"ok") << "kill " << kill;
        test::expectReverseConsistent(c, "Yoruba_reverse", "Yoruba", "kill " + std::to_string(kill) + ": ");
        test::expectReverseConsistent(c, "Hausa_reverse", "Hausa", "kill " + std::to_string(kill) + ": ");
        // The search key follows the text it was made from.
        db::Statement st = c.prepare(QStringLiteral("SELECT Yoruba, Yoruba_search FROM ENGYOR WHERE Yoruba <> ''"));
        while (st.step()) EXPECT_TRUE(st.text(1).endsWith(st.text(0).toLower())) << "kill " << kill;
        if (!::testing::Test::HasFailure()) ++survived;
    }
    EXPECT_EQ(survived, kKills);
    // The children did save: the reverse rows are there to be checked.
    db::Connection c = db::Connection::open(path);
    EXPECT_GT(c.scalar(QStringLiteral("SELECT count(*) FROM Yoruba_reverse")).toInt(), 0);
    std::printf("[ crash    ] %d kills survived\n", survived);
}

}  // namespace
