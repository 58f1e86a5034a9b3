#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <atomic>
#include <future>

#include "platform/AppError.h"
#include "platform/Database.h"

using namespace orv;
using namespace orv::db;

namespace {

// A file another connection holds for itself until it closes, as another
// program in exclusive locking mode does.
class LockWaitTest : public ::testing::Test {
protected:
    void SetUp() override {
        holder = Connection::open(path(), Connection::Mode::ReadWriteCreate);
        holder.exec(QStringLiteral("CREATE TABLE t (x)"));
        holder.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
        holder.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        holder.exec(QStringLiteral("COMMIT"));
    }
    QString path() const { return dir.path() + QStringLiteral("/held.db"); }
    // A read that must wait for the holder; the error number it ends with.
    static long readOn(const Connection& c) {
        try {
            c.scalar(QStringLiteral("SELECT count(*) FROM t"));
        } catch (const AppError& e) {
            return e.number();
        }
        return 0;
    }

    QTemporaryDir dir;
    Connection holder;
};

// The thread's hook runs after each short sleep of the wait, and the wait
// ends the moment it says so, as "in use".
TEST_F(LockWaitTest, TheWaitAsksItsThreadAfterEachSleepAndEndsWhenToldTo) {
    const Connection waiter = Connection::open(path());
    int calls = 0;
    {
        const OnLockWait hook([&calls] { return ++calls < 3; });
        EXPECT_EQ(readOn(waiter), err::DatabaseLocked);
    }
    EXPECT_EQ(calls, 3);
}

// A wait on another thread ends when its connection is interrupted (a read
// cut short as the run ends), not when its time is up.
TEST_F(LockWaitTest, AnInterruptEndsAWaitOfAnotherThread) {
    const Connection waiter = Connection::open(path());
    std::atomic<int> calls = 0;
    std::promise<void> waiting;
    std::future<long> read = std::async(std::launch::async, [&] {
        const OnLockWait hook([&] {
            if (++calls == 1) waiting.set_value();
            return true;
        });
        return readOn(waiter);
    });
    waiting.get_future().wait();
    waiter.interrupt();
    const int afterInterrupt = calls;
    EXPECT_EQ(read.get(), err::DatabaseLocked);
    // A call of the hook under way may end; no sleep follows.
    EXPECT_LE(calls, afterInterrupt + 1);
}

}  // namespace
