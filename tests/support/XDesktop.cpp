#include "support/XDesktop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orv::test {

namespace {

constexpr int kStartDeadlineMs = 10000;

XDesktop* g_current = nullptr;

// Starts `argv` with `env` added to this process's environment. The child
// gets SIGTERM when the test program dies, so a crashed test leaves no
// server behind.
pid_t spawn(const std::vector<QByteArray>& argv, const std::vector<std::pair<QByteArray, QByteArray>>& env,
            int keepFd = -1) {
    std::vector<char*> args;
    for (const QByteArray& a : argv) args.push_back(const_cast<char*>(a.constData()));
    args.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(127);
        for (const auto& [name, value] : env) setenv(name.constData(), value.constData(), 1);
        // Only the descriptor the child is told about stays open besides
        // the standard ones.
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != keepFd) close(fd);
        execvp(args[0], args.data());
        _exit(127);
    }
    return pid;
}

void stop(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
}

int remaining(const QElapsedTimer& t) { return std::max(0, kStartDeadlineMs - int(t.elapsed())); }

unsigned long atom(_XDisplay* x, const char* name) { return XInternAtom(x, name, False); }

// The window list property `name` of the root window.
std::vector<unsigned long> rootWindows(_XDisplay* x, const char* name) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> out;
    if (XGetWindowProperty(x, DefaultRootWindow(x), atom(x, name), 0, 4096, False, XA_WINDOW, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 32) {
        const auto* ids = reinterpret_cast<const unsigned long*>(data);
        out.assign(ids, ids + count);
    }
    if (data) XFree(data);
    return out;
}

}  // namespace

XDesktop::XDesktop() {
    startServer();
    x_ = XOpenDisplay(display_.constData());
    if (!x_) throw std::runtime_error("cannot open the display of Xvfb");
    // Watch the root window's properties before the manager starts, so its
    // announcement is not missed.
    XSelectInput(x_, DefaultRootWindow(x_), PropertyChangeMask);
    XSync(x_, False);
    startWindowManager();
    waitForWindowManager();
    g_current = this;
}

XDesktop::~XDesktop() {
    g_current = nullptr;
    if (x_) XCloseDisplay(x_);
    stop(manager_);
    stop(server_);
}

XDesktop& XDesktop::current() {
    if (!g_current) throw std::logic_error("no X desktop is running");
    return *g_current;
}

// Xvfb chooses a free display itself and writes its number to the pipe once
// it accepts connections.
void XDesktop::startServer() {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    server_ = spawn({"Xvfb", "-displayfd", QByteArray::number(fds[1]), "-screen", "0", "1280x1024x24", "-nolisten",
                     "tcp", "-noreset"},
                    {}, fds[1]);
    close(fds[1]);
    QElapsedTimer t;
    t.start();
    QByteArray number;
    while (!number.endsWith('\n')) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, remaining(t)) <= 0) break;
        char c = 0;
        if (read(fds[0], &c, 1) != 1) break;
        number += c;
    }
    close(fds[0]);
    if (!number.endsWith('\n')) throw std::runtime_error("Xvfb did not start (is it installed?)");
    display_ = ':' + number.trimmed();
}

// The manager reads no configuration of the user's: only the system's.
void XDesktop::startWindowManager() {
    configHome_ = std::make_unique<QTemporaryDir>();
    const QByteArray home = configHome_->path().toLocal8Bit();
    manager_ =
        spawn({"openbox", "--sm-disable"},
              {{"DISPLAY", display_}, {"XDG_CONFIG_HOME", home}, {"XDG_CACHE_HOME", home}, {"XDG_DATA_HOME", home}});
}

// The manager has taken the screen once it names its check window on the
// root window.
void XDesktop::waitForWindowManager() {
    QElapsedTimer t;
    t.start();
    for (;;) {
        while (XPending(x_) > 0) {
            XEvent e;
            XNextEvent(x_, &e);
        }
        if (!rootWindows(x_, "_NET_SUPPORTING_WM_CHECK").empty()) return;
        int status = 0;
        if (waitpid(manager_, &status, WNOHANG) == manager_) {
            manager_ = -1;
            throw std::runtime_error("openbox ended at start (is it installed?)");
        }
        if (remaining(t) == 0) throw std::runtime_error("openbox did not take the screen in time");
        // Until the next event from the server (a property change on the
        // root window); now and then the manager is checked for an early end.
        pollfd p{ConnectionNumber(x_), POLLIN, 0};
        poll(&p, 1, std::min(remaining(t), 100));
    }
}

bool XDesktop::waitUntil(const std::function<bool()>& done, int ms) const {
    if (!changes_) {
        // Goes with the program's application object.
        changes_ = new QSocketNotifier(ConnectionNumber(x_), QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(changes_.data(), &QSocketNotifier::activated, [x = x_] {
            while (XPending(x) > 0) {
                XEvent e;
                XNextEvent(x, &e);
            }
        });
    }
    QElapsedTimer t;
    t.start();
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(ms);
    for (;;) {
        while (XPending(x_) > 0) {
            XEvent e;
            XNextEvent(x_, &e);
        }
        if (done()) return true;
        if (t.hasExpired(ms)) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

std::vector<unsigned long> XDesktop::stacking() const { return rootWindows(x_, "_NET_CLIENT_LIST_STACKING"); }

bool XDesktop::stackedInOrder(const std::vector<const QWidget*>& windows) const {
    const std::vector<unsigned long> order = stacking();
    auto from = order.begin();
    for (const QWidget* w : windows) {
        if (!w || !w->isVisible()) return false;
        from = std::find(from, order.end(), static_cast<unsigned long>(w->winId()));
        if (from == order.end()) return false;
    }
    return true;
}

bool XDesktop::manages(unsigned long window) const {
    const std::vector<unsigned long> order = stacking();
    return std::find(order.begin(), order.end(), window) != order.end();
}

QString XDesktop::describeStacking() const {
    QStringList names;
    for (unsigned long id : stacking()) {
        QString name = QStringLiteral("0x%1").arg(id, 0, 16);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->internalWinId() == id)
                name = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
        names << name;
    }
    return names.join(QStringLiteral(", "));
}

void XDesktop::requestClose(const QWidget& window) const {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window.winId();
    e.xclient.message_type = atom(x_, "_NET_CLOSE_WINDOW");
    e.xclient.format = 32;
    e.xclient.data.l[0] = CurrentTime;
    e.xclient.data.l[1] = 2;  // from a pager or a user's tool
    XSendEvent(x_, DefaultRootWindow(x_), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(x_);
}

void XDesktop::xdotool(const QStringList& args) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(display_));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForFinished(kStartDeadlineMs) || p.exitCode() != 0)
        throw std::runtime_error("xdotool failed: " + p.readAllStandardError().toStdString());
}

void XDesktop::click(const QWidget& target) const {
    // The window must be on the screen before the pointer can meet it.
    const QWidget* top = target.window();
    waitUntil([top] { return top->windowHandle() && top->windowHandle()->isExposed(); });
    const QPoint at = target.mapToGlobal(target.rect().center());
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
             QStringLiteral("1")});
}

void XDesktop::key(const char* name) const { xdotool({QStringLiteral("key"), QString::fromLatin1(name)}); }

}  // namespace orv::test
