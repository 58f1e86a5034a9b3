/*
 * Carries SIGTERM from the signal handler to the event loop over a socket pair: the handler writes
 * a byte to one end, and a notifier on the other calls onTerminate_. The descriptors and the
 * earlier signal action are shared by the whole process, which is why two watchers cannot coexist.
 */
#include "platform/TerminationWatcher.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orv {

namespace {

int g_fds[2] = {-1, -1};
struct sigaction g_previous {};

// Only an async-signal-safe write here; the work is done on the
// user-interface thread when the byte arrives.
void onSignal(int) {
    const char b = 1;
    // This end is non-blocking: with a full buffer the byte is dropped, and those already waiting
    // still wake the notifier.
    [[maybe_unused]] const ssize_t n = ::write(g_fds[0], &b, 1);
}

}  // namespace

TerminationWatcher::TerminationWatcher(std::function<void()> onTerminate, QObject* parent)
    : QObject(parent), onTerminate_(std::move(onTerminate)) {
    // On failure notifier_ stays null, which tells the destructor that no handler was installed.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_fds) != 0) return;
    ::fcntl(g_fds[0], F_SETFL, O_NONBLOCK);
    notifier_ = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char buf[16];
        // Emptied first, so signals that piled up lead to one call and the notifier does not fire
        // again for old bytes.
        while (::recv(g_fds[1], buf, sizeof buf, MSG_DONTWAIT) > 0) {
        }
        if (onTerminate_) onTerminate_();
    });
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, &g_previous);
}

TerminationWatcher::~TerminationWatcher() {
    if (!notifier_) return;
    // The handler goes before the descriptors are closed, so it cannot write to a closed one.
    sigaction(SIGTERM, &g_previous, nullptr);
    delete notifier_;
    ::close(g_fds[0]);
    ::close(g_fds[1]);
    g_fds[0] = g_fds[1] = -1;
}

}  // namespace orv
