#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <signal.h>

#include "app/ProgramFolder.h"
#include "app/Termination.h"
#include "platform/AudioMci.h"
#include "platform/TerminationWatcher.h"
#include "platform/WavFile.h"
#include "support/AppFixture.h"
#include "support/AudioFakes.h"

using namespace orv;
using namespace orv::test;

namespace {

QStringList takesIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral(".take-*")}, QDir::Files | QDir::Hidden);
}

TEST(TerminationWatcherTest, ARequestToEndReachesTheUserInterfaceThread) {
    int calls = 0;
    {
        TerminationWatcher watcher([&] { ++calls; });
        ASSERT_EQ(::raise(SIGTERM), 0);  // handled: the test goes on
        EXPECT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, 5000));
    }
    EXPECT_EQ(calls, 1);
}

class TerminationTest : public AppFixture {};

// A copy ended while it records closes like a user's Exit: the take is
// dropped, the recording's file keeps its sound, and no other copy is told
// to end.
TEST_F(TerminationTest, ARecordingInProgressLeavesNoTemporaryFile) {
    FakeAudioDevice* audio = installFakeAudio(*ctx);
    QDir(folder()).mkpath(QStringLiteral("Sound/Hausa"));
    const QString target = folder() + QStringLiteral("/Sound/Hausa/3Hausa.wav");
    wav::writeSilence(target, 0.3);
    QWidget window;  // a recording window with its sound control
    auto* mmc = new MciDevice([audio]() -> AudioDevice& { return *audio; }, folder(), &window);
    mmc->FileName = target;
    mmc->Open();
    mmc->Record();
    ASSERT_EQ(takesIn(folder() + QStringLiteral("/Sound/Hausa")).size(), 1);

    endOnRequest();
    EXPECT_FALSE(mmc->isOpen());
    EXPECT_TRUE(takesIn(folder() + QStringLiteral("/Sound/Hausa")).isEmpty());
    wav::Info info;
    ASSERT_TRUE(wav::probe(target, &info));
    EXPECT_NEAR(info.seconds(), 0.3, 0.01);
    EXPECT_EQ(processes->quits, 1);
    EXPECT_EQ(processes->terminated, 0);
    EXPECT_TRUE(ui->asked().empty());
}

// Takes of copies that no longer run are removed at the next start; a take
// of a copy still running, and other files, stay.
TEST(StaleTakeTest, TakesLeftByACrashAreRemovedAtTheNextStart) {
    QTemporaryDir dir;
    ASSERT_TRUE(prepareProgramFolder(dir.path()).ok);
    const QString sound = dir.path() + QStringLiteral("/Sound/Yoruba/Dialog");
    const QString ours = QStringLiteral(".take-%1-a1b2c3.wav").arg(QCoreApplication::applicationPid());
    for (const QString& name : {QStringLiteral(".take-2147483600-x1y2z3.wav"), ours, QStringLiteral(".take-notes.wav"),
                                QStringLiteral("5dYoruba.wav")}) {
        QFile f(sound + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(prepareProgramFolder(dir.path()).ok);
    QStringList left = QDir(sound).entryList(QDir::Files | QDir::Hidden);
    QStringList expected{QStringLiteral(".take-notes.wav"), ours, QStringLiteral("5dYoruba.wav")};
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
}

}  // namespace
