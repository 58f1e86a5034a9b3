#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <signal.h>

#include "app/StartLockWait.h"
#include "app/Termination.h"
#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/TerminationWatcher.h"

using namespace orv;

namespace {

// Another copy's shut-down (SIGTERM) that comes while the start waits for a
// dictionary another program holds is heard at the next step of the wait:
// each step before it goes on waiting, the step it came in ends the wait as
// "in use", and the start is to end. Counted in steps, not timed: a wait that
// went on would take every step of its five seconds.
TEST(StartLockWaitTest, TheWaitGoesOnUntilARequestToEndComesAndEndsAtTheStepItCameIn) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/held.db");
    db::Connection holder = db::Connection::open(path, db::Connection::Mode::ReadWriteCreate);
    holder.exec(QStringLiteral("CREATE TABLE t (x)"));
    holder.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
    holder.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    holder.exec(QStringLiteral("COMMIT"));  // the file stays the holder's until it closes
    const db::Connection start = db::Connection::open(path);

    TerminationRequests ends;
    const TerminationWatcher watcher([&ends] { ends.requested(); });
    constexpr int kRequestAt = 3;
    int steps = 0;
    long number = 0;
    {
        const StartLockWait wait(ends, [&steps] {
            if (++steps == kRequestAt) ::raise(SIGTERM);
        });
        try {
            start.scalar(QStringLiteral("SELECT count(*) FROM t"));
        } catch (const AppError& e) {
            number = e.number();
        }
    }
    EXPECT_EQ(number, err::DatabaseLocked);
    EXPECT_EQ(steps, kRequestAt);
    EXPECT_TRUE(ends.endedAtStart());
}

}  // namespace
