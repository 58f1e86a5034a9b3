#include "support/XDesktop.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QFileInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <memory>
#include <stdexcept>

#include <X11/Xatom.h>
#include <xcb/xcb.h>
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

bool hasRootProperty(_XDisplay* x, const char* name) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(x, DefaultRootWindow(x), atom(x, name), 0, 0, False, AnyPropertyType, &type,
                                          &format, &count, &after, &data) == Success &&
                       type != None;
    if (data) XFree(data);
    return found;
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

// The close requests the program was handed (WM_DELETE_WINDOW), counted by
// window, as the program reads them from the X server.
class XDesktop::CloseRequests : public QAbstractNativeEventFilter {
public:
    CloseRequests(unsigned long protocols, unsigned long deleteWindow)
        : protocols_(protocols), deleteWindow_(deleteWindow) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const auto* m = static_cast<const xcb_client_message_event_t*>(message);
        if (m->type == protocols_ && m->format == 32 && m->data.data32[0] == deleteWindow_) ++handed_[m->window];
        return false;
    }
    int handed(unsigned long window) const {
        const auto it = handed_.find(window);
        return it == handed_.end() ? 0 : it->second;
    }

private:
    unsigned long protocols_, deleteWindow_;
    std::map<unsigned long, int> handed_;
};

XDesktop::~XDesktop() {
    g_current = nullptr;
    if (closeRequests_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(closeRequests_.get());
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

// The manager reads no configuration of the user's: only the system's, and
// later the tests' own (useProgramTitleBar).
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
        // The check window comes early in its start; the theme's name once
        // it has loaded its theme and fonts and goes on to manage windows.
        if (!rootWindows(x_, "_NET_SUPPORTING_WM_CHECK").empty() && hasRootProperty(x_, "_OB_THEME")) return;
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
    // The deadline wakes the wait when nothing else does. A timer may fire
    // a little early; it is started again for the rest of the time, or the
    // wait would sleep on until some other event came.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    for (;;) {
        while (XPending(x_) > 0) {
            XEvent e;
            XNextEvent(x_, &e);
        }
        if (done()) return true;
        // Once a check of the test has failed, nothing more is waited for:
        // the test unwinds at once.
        if (t.hasExpired(ms) || ::testing::Test::HasFailure()) return false;
        // Events that came in with the replies `done` asked for are read
        // already and would not wake the wait: they are looked at first.
        if (XEventsQueued(x_, QueuedAlready) > 0) continue;
        if (!deadline.isActive()) deadline.start(int(std::max<qint64>(1, ms - t.elapsed())));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

unsigned long XDesktop::activeWindow() const {
    const std::vector<unsigned long> active = rootWindows(x_, "_NET_ACTIVE_WINDOW");
    return active.empty() ? 0 : active.front();
}

namespace {

// The frame the manager announces around a window: left, right, top, bottom;
// empty while it has not framed it.
std::vector<long> frameExtents(_XDisplay* x, unsigned long id) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> out;
    if (XGetWindowProperty(x, id, atom(x, "_NET_FRAME_EXTENTS"), 0, 4, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 32 && count == 4) {
        const auto* values = reinterpret_cast<const long*>(data);
        out.assign(values, values + 4);
    }
    if (data) XFree(data);
    return out;
}

}  // namespace

int XDesktop::titleBarHeight(const QWidget& window) const {
    const std::vector<long> extents = window.internalWinId() ? frameExtents(x_, window.internalWinId()) : std::vector<long>{};
    return extents.empty() ? 0 : int(extents[2]);
}

// The manager's own configuration once the tests gave it one, else the
// system's.
QString XDesktop::configFile() const {
    const QString own = configHome_->path() + QStringLiteral("/openbox/rc.xml");
    return QFile::exists(own) ? own : QStringLiteral("/etc/xdg/openbox/rc.xml");
}

namespace {

QString readWhole(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    return QString::fromUtf8(f.readAll());
}

void writeWhole(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

// The text between `open` and the `close` that follows it, replaced.
void replaceBetween(QString& text, const QString& open, const QString& close, const QString& by) {
    const qsizetype at = text.indexOf(open);
    const qsizetype end = at < 0 ? -1 : text.indexOf(close, at + open.size());
    if (end < 0) throw std::runtime_error("openbox's configuration has no " + open.toStdString());
    text.replace(at + open.size(), end - at - open.size(), by);
}

const QString kTheme = QStringLiteral("orvanti-tests");

}  // namespace

void XDesktop::useProgramTitleBar(const QFont& font, int barHeight) {
    QString config = readWhole(QStringLiteral("/etc/xdg/openbox/rc.xml"));
    // The manager sizes its fonts in whole points for 96 dots an inch; the
    // program's size, rounded up, so that the manager's is never the smaller.
    const QFontInfo info(font);
    const int points = int(std::ceil(info.pixelSize() * 72.0 / 96.0 - 0.01));
    const QString titleFont = QStringLiteral("<name>%1</name><size>%2</size><weight>bold</weight><slant>normal</slant>")
                                  .arg(info.family().toHtmlEscaped())
                                  .arg(points);
    for (const char* place : {"ActiveWindow", "InactiveWindow"})
        replaceBetween(config, QStringLiteral("<font place=\"%1\">").arg(QLatin1String(place)),
                       QStringLiteral("</font>"), titleFont);
    // The system's theme under a name of the tests', whose title bar grows
    // by its padding until it is as high as the program's.
    const qsizetype nameAt = config.indexOf(QStringLiteral("<theme>"));
    const qsizetype nameFrom = config.indexOf(QStringLiteral("<name>"), nameAt) + 6;
    const QString systemTheme = config.mid(nameFrom, config.indexOf(QStringLiteral("</name>"), nameFrom) - nameFrom);
    replaceBetween(config, QStringLiteral("<theme>\n  <name>"), QStringLiteral("</name>"), kTheme);
    const QString themerc =
        readWhole(QStringLiteral("/usr/share/themes/%1/openbox-3/themerc").arg(systemTheme.trimmed()));
    const QRegularExpression padding(QStringLiteral("^padding\\.height:\\s*(\\d+)\\s*$"),
                                     QRegularExpression::MultilineOption);
    const QRegularExpressionMatch given = padding.match(themerc);
    if (!given.hasMatch()) throw std::runtime_error("openbox's theme gives no padding.height");
    writeWhole(configHome_->path() + QStringLiteral("/openbox/rc.xml"), config);
    for (int pad = given.captured(1).toInt(); pad <= 32; ++pad) {
        QString mine = themerc;
        mine.replace(padding, QStringLiteral("padding.height: %1").arg(pad));
        writeWhole(configHome_->path() + QStringLiteral("/themes/%1/openbox-3/themerc").arg(kTheme), mine);
        reconfigureManager();
        if (frameTopOfANewWindow() >= barHeight) return;
    }
    throw std::runtime_error("openbox's title bar does not grow to the program's");
}

// The manager reads its configuration and theme anew; it names its theme on
// the root window again once it has.
void XDesktop::reconfigureManager() const {
    const unsigned long theme = atom(x_, "_OB_THEME");
    XSync(x_, False);
    while (XPending(x_) > 0) {
        XEvent e;
        XNextEvent(x_, &e);
    }
    QProcess reconfigure;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(display_));
    reconfigure.setProcessEnvironment(env);
    reconfigure.start(QStringLiteral("openbox"), {QStringLiteral("--reconfigure")});
    if (!reconfigure.waitForFinished(kStartDeadlineMs) || reconfigure.exitCode() != 0)
        throw std::runtime_error("openbox --reconfigure failed");
    nextEvent([theme](const XEvent& e) { return e.type == PropertyNotify && e.xproperty.atom == theme; });
}

// The manager answers a request for the frame's size of a window it does not
// manage yet.
int XDesktop::frameTopOfANewWindow() const {
    const Window probe = XCreateSimpleWindow(x_, DefaultRootWindow(x_), 0, 0, 100, 100, 0, 0, 0);
    XSelectInput(x_, probe, PropertyChangeMask);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = probe;
    request.xclient.message_type = atom(x_, "_NET_REQUEST_FRAME_EXTENTS");
    request.xclient.format = 32;
    XSendEvent(x_, DefaultRootWindow(x_), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(x_);
    const unsigned long extents = atom(x_, "_NET_FRAME_EXTENTS");
    nextEvent([&](const XEvent& e) {
        return e.type == PropertyNotify && e.xproperty.window == probe && e.xproperty.atom == extents;
    });
    const std::vector<long> frame = frameExtents(x_, probe);
    XDestroyWindow(x_, probe);
    XSync(x_, False);
    if (frame.size() != 4) throw std::runtime_error("openbox did not say how it would frame a window");
    return int(frame[2]);
}

// Reads the test's own events from the X server until one is `wanted`,
// before the program runs.
void XDesktop::nextEvent(const std::function<bool(const XEvent&)>& wanted) const {
    QElapsedTimer t;
    t.start();
    for (;;) {
        while (XPending(x_) > 0) {
            XEvent e;
            XNextEvent(x_, &e);
            if (wanted(e)) return;
        }
        if (remaining(t) == 0) throw std::runtime_error("openbox did not answer in time");
        pollfd p{ConnectionNumber(x_), POLLIN, 0};
        poll(&p, 1, remaining(t));
    }
}

QFont XDesktop::titleFont() const {
    QString family = QStringLiteral("sans");
    double points = 8;
    bool bold = true;
    QFile config(configFile());
    if (config.open(QIODevice::ReadOnly)) {
        QXmlStreamReader xml(&config);
        bool active = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"font")
                active = xml.attributes().value(QStringLiteral("place")) == u"ActiveWindow";
            else if (xml.isEndElement() && xml.name() == u"font")
                active = false;
            else if (active && xml.isStartElement() && xml.name() == u"name")
                family = xml.readElementText().trimmed();
            else if (active && xml.isStartElement() && xml.name() == u"size")
                points = xml.readElementText().toDouble();
            else if (active && xml.isStartElement() && xml.name() == u"weight")
                bold = xml.readElementText().trimmed() == u"bold";
        }
    }
    // The manager sizes its fonts for 96 dots an inch, whatever the screen
    // tells the program.
    QFont font(family);
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    return font;
}

::testing::AssertionResult XDesktop::showsTitleWhole(const QWidget& window) const {
    const QRect frame = frameGeometry(window);
    const int bar = titleBarHeight(window);
    if (!frame.isValid() || bar <= 0) return ::testing::AssertionFailure() << "the window is not framed";
    // Each of the icon and the three buttons is at most as wide as the bar
    // is high. The manager centres the title in the whole bar, so the room
    // of the three buttons is kept on both sides of it, with half a bar's
    // gap on each.
    const int title = QFontMetrics(titleFont()).horizontalAdvance(window.windowTitle());
    const int needed = title + 7 * bar;
    if (frame.width() >= needed) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << window.windowTitle().toStdString() << "\" needs " << needed
                                         << " pixels (" << title << " for the title), the frame is " << frame.width();
}

std::string describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

QRect XDesktop::frameGeometry(const QWidget& window) const {
    const Window id = window.internalWinId();
    if (!id) return {};
    const std::vector<long> extents = frameExtents(x_, id);
    const bool framed = !extents.empty();
    Window root = 0, child = 0;
    int x = 0, y = 0, rootX = 0, rootY = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!framed || !XGetGeometry(x_, id, &root, &x, &y, &width, &height, &border, &depth) ||
        !XTranslateCoordinates(x_, id, root, 0, 0, &rootX, &rootY, &child))
        return {};
    return QRect(int(rootX - extents[0]), int(rootY - extents[2]), int(width + extents[0] + extents[1]),
                 int(height + extents[2] + extents[3]));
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

QString XDesktop::describeWindow(unsigned long id) const {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->internalWinId() == id) return w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
    return QStringLiteral("0x%1").arg(id, 0, 16);
}

unsigned long XDesktop::inputFocus() const {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(x_, &focus, &revert);
    return focus;
}

QString XDesktop::describeStacking() const {
    QStringList names;
    const unsigned long active = activeWindow();
    for (unsigned long id : stacking()) {
        const QString name = describeWindow(id);
        names << (id == active ? name + QStringLiteral(" (active)") : name);
    }
    return names.join(QStringLiteral(", "));
}

bool XDesktop::requestClose(const QWidget& window) const {
    if (!closeRequests_) {
        closeRequests_ = std::make_unique<CloseRequests>(atom(x_, "WM_PROTOCOLS"), atom(x_, "WM_DELETE_WINDOW"));
        QCoreApplication::instance()->installNativeEventFilter(closeRequests_.get());
    }
    const unsigned long id = window.winId();
    const int before = closeRequests_->handed(id);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window.winId();
    e.xclient.message_type = atom(x_, "_NET_CLOSE_WINDOW");
    e.xclient.format = 32;
    e.xclient.data.l[0] = CurrentTime;
    e.xclient.data.l[1] = 2;  // from a pager or a user's tool
    XSendEvent(x_, DefaultRootWindow(x_), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(x_);
    return waitUntil([&] { return closeRequests_->handed(id) > before; });
}

void XDesktop::activate(const QWidget& window) const {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window.winId();
    e.xclient.message_type = atom(x_, "_NET_ACTIVE_WINDOW");
    e.xclient.format = 32;
    e.xclient.data.l[0] = 2;  // from a pager or a user's tool: granted whatever the times
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(x_, DefaultRootWindow(x_), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(x_);
}

void XDesktop::moveByManager(const QWidget& window, QPoint frameCorner) const {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window.winId();
    e.xclient.message_type = atom(x_, "_NET_MOVERESIZE_WINDOW");
    e.xclient.format = 32;
    // North-west gravity (the frame's corner), x and y given, from a user's
    // tool.
    e.xclient.data.l[0] = 1 | (1 << 8) | (1 << 9) | (2 << 12);
    e.xclient.data.l[1] = frameCorner.x();
    e.xclient.data.l[2] = frameCorner.y();
    XSendEvent(x_, DefaultRootWindow(x_), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XSync(x_, False);
}

XDesktop::Hold::Hold(const XDesktop& desktop) : desktop_(&desktop) {
    const pid_t manager = desktop.manager_;
    // The manager stopping or going on is no news to this process: a signal
    // for it would break off a wait of the program's X connection.
    struct sigaction child {};
    sigaction(SIGCHLD, nullptr, &child);
    if (!(child.sa_flags & SA_NOCLDSTOP)) {
        child.sa_flags |= SA_NOCLDSTOP;
        sigaction(SIGCHLD, &child, nullptr);
    }
    if (manager <= 0 || kill(manager, SIGSTOP) != 0) throw std::runtime_error("cannot hold the window manager");
    // Stopped once the system says so: nothing it had not handled yet is
    // handled after this returns.
    siginfo_t info{};
    waitid(P_PID, id_t(manager), &info, WSTOPPED | WNOWAIT);
}

void XDesktop::Hold::release() {
    if (!desktop_) return;
    const XDesktop* desktop = std::exchange(desktop_, nullptr);
    kill(desktop->manager_, SIGCONT);
    desktop->frameTopOfANewWindow();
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
    const QWidget* top = target.window();
    // Every window of the program the manager frames is on the screen, and
    // where the program thinks it is: the click is aimed by the program's
    // idea of the target's place, which lags behind a move.
    const auto known = [this] {
        for (const QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog)) continue;
            if (!w->windowHandle() || !w->windowHandle()->isExposed()) return false;
            const QRect frame = frameGeometry(*w);
            const std::vector<long> extents = frameExtents(x_, w->internalWinId());
            if (!frame.isValid() || extents.size() != 4) return false;
            const QPoint inside(int(frame.x() + extents[0]), int(frame.y() + extents[2]));
            if (inside != w->geometry().topLeft() || inside != w->mapToGlobal(QPoint(0, 0))) return false;
        }
        return true;
    };
    // At rest once a round of the manager's and the program's work moves
    // nothing; a bounded number of rounds.
    for (int round = 0; round < 20; ++round) {
        waitUntil(known);
        const QRect was = frameGeometry(*top);
        settle();
        QCoreApplication::processEvents();
        settle();
        if (known() && frameGeometry(*top) == was) break;
    }
    const QPoint at = target.mapToGlobal(target.rect().center());
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
             QStringLiteral("1")});
}

void XDesktop::key(const char* name) const { xdotool({QStringLiteral("key"), QString::fromLatin1(name)}); }

}  // namespace orv::test
