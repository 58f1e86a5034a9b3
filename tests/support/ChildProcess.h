#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include <sys/types.h>

namespace orv::test {

// Runs `work` in a child process of the test and hands back the lines it
// returned (a thrown error comes back as its text). `setUp` runs first in
// the child and prepares what the work needs of the child itself (a mount
// namespace, another user); it returns why it failed, or "". Nothing when
// the set-up failed; `why` then says why, for the skip.
std::optional<QStringList> runInChild(const std::function<QByteArray()>& setUp,
                                      const std::function<QStringList()>& work, QString* why);

// Work in a child process of the test that stays between its steps, as
// another program beside the one tested: each step runs when the test asks
// for it, and what the child holds (a connection, open files) it keeps
// until its last step has run or it is killed. `setUp`, when given, as for
// runInChild.
class StayingChild {
public:
    explicit StayingChild(std::vector<std::function<QStringList()>> steps,
                          const std::function<QByteArray()>& setUp = {});
    ~StayingChild();  // a child still there is killed
    StayingChild(const StayingChild&) = delete;
    StayingChild& operator=(const StayingChild&) = delete;

    // Runs the next step and gives its lines (a thrown error comes back as
    // its text). Nothing when the set-up failed, the child is gone, or it
    // did not answer within `ms`; `why` then says why.
    std::optional<QStringList> next(int ms, QString* why);
    // Ends it at once, where it stands, as a crash does (SIGKILL).
    void kill();

private:
    pid_t pid_ = -1;
    int fd_ = -1;  // the test's word to go on, and the child's answers
};

// For a child about to lose a permission test's answer to root: when it
// runs as root, it becomes the user "nobody" (root may write any file);
// another user stays as it is. Returns why it failed, or null. Only system
// calls that are safe between fork and exec.
const char* dropRoot();
// The same as a set-up for runInChild.
QByteArray dropRootSetUp();

// The same for a test that meets the permission in its own process (a
// window test, whose windows cannot move to a child): while this lives, the
// process acts as the user "nobody" (its effective user, group and no
// further groups) when it runs as root, and as root again after. Another
// user stays as it is. Folders the test made must be open to that user.
class AsAnotherUser {
public:
    AsAnotherUser();
    ~AsAnotherUser();
    AsAnotherUser(const AsAnotherUser&) = delete;
    AsAnotherUser& operator=(const AsAnotherUser&) = delete;
    // False when nobody could not be taken on.
    bool ok() const { return ok_; }

private:
    bool switched_ = false;
    bool ok_ = true;
    QList<unsigned> groups_;
    unsigned group_ = 0;
};

// The user the permission tests meet the files as: nobody when they run as
// root, else the tests' own (for files a test hands over to that user).
unsigned anotherUserId();

}  // namespace orv::test
