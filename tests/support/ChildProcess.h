#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace orv::test {

// Runs `work` in a child process of the test and hands back the lines it
// returned (a thrown error comes back as its text). `setUp` runs first in
// the child and prepares what the work needs of the child itself (a mount
// namespace, another user); it returns why it failed, or "". Nothing when
// the set-up failed; `why` then says why, for the skip.
std::optional<QStringList> runInChild(const std::function<QByteArray()>& setUp,
                                      const std::function<QStringList()>& work, QString* why);

// For a child about to lose a permission test's answer to root: when it
// runs as root, it becomes the user "nobody" (root may write any file);
// another user stays as it is. Returns why it failed, or null. Only system
// calls that are safe between fork and exec.
const char* dropRoot();
// The same as a set-up for runInChild.
QByteArray dropRootSetUp();

}  // namespace orv::test
