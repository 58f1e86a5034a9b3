#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace orv {

// Turns a request to end (SIGTERM, as another copy's shut-down sends it)
// into a call of `onTerminate` on the user-interface thread, where the
// program can close the way it does when the user quits. One watcher at a
// time; the signal's earlier handling comes back when it is destroyed.
class TerminationWatcher : public QObject {
public:
    explicit TerminationWatcher(std::function<void()> onTerminate, QObject* parent = nullptr);
    ~TerminationWatcher() override;

private:
    std::function<void()> onTerminate_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace orv
