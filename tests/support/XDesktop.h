#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

class QSocketNotifier;
class QTemporaryDir;
struct _XDisplay;
union _XEvent;

namespace orv::test {

// A screen of its own with a real window manager, for what the offscreen
// platform cannot show: how the window manager stacks the program's windows,
// its title-bar close box, and clicks that go through the X server to
// whichever window lies on top. Starts Xvfb on a free display and a small
// window manager (openbox) on it, waits until the manager has taken the
// screen, and stops both again. Tests of a program run on it through its
// own main (XDesktopMain.cpp), which points the Qt program at this display.
class XDesktop {
public:
    XDesktop();
    ~XDesktop();
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    // The one desktop of the test program.
    static XDesktop& current();

    // The display name, e.g. ":3".
    const QByteArray& display() const { return display_; }

    // The managed windows as the window manager stacks them, bottom to top.
    std::vector<unsigned long> stacking() const;
    // True when every one of `windows` is managed and they are stacked in
    // this order, bottom to top (others may lie between them).
    bool stackedInOrder(const std::vector<const QWidget*>& windows) const;
    // True while the window manager manages `window` (an X window id): a
    // window closed by the program is off the screen once this is false.
    bool manages(unsigned long window) const;
    // The stacking as names (a window's object name, else its id), for
    // failure messages.
    QString describeStacking() const;
    // The window that has the keyboard as the window manager says
    // (_NET_ACTIVE_WINDOW), 0 when none.
    unsigned long activeWindow() const;
    // The window that has the keyboard as the X server says.
    unsigned long inputFocus() const;
    // A window of the program by its object name, else its id.
    QString describeWindow(unsigned long window) const;
    // Where `window` lies on the screen with the window manager's frame
    // around it (title bar and borders), as the X server and the manager
    // report them; empty while the manager has not framed it yet.
    QRect frameGeometry(const QWidget& window) const;
    // Has the window manager draw title bars as large as the program takes
    // them to be: the title in `font` (the program's own), bold, at the
    // size the program draws it, in a bar at least `barHeight` high. Then
    // only how the program measures a title (its face, the room of the icon
    // and the buttons) decides whether the title shows whole. Returns once
    // the manager has taken it up; before the program's windows come.
    void useProgramTitleBar(const QFont& font, int barHeight);
    // The font the window manager writes the active window's title in, as
    // its configuration names it (openbox's rc.xml), at the size the manager
    // draws it.
    QFont titleFont() const;
    // The title bar's height as the manager draws it around `window` (the
    // top of its frame); 0 while it is not framed.
    int titleBarHeight(const QWidget& window) const;
    // Whether the manager's frame around `window` is wide enough for its
    // whole title in the manager's title font, beside the window's icon and
    // its three title-bar buttons (iconify, maximize, close).
    ::testing::AssertionResult showsTitleWhole(const QWidget& window) const;

    // Runs the program's events until `done` holds, at most `ms`
    // milliseconds; false when the time ran out. It wakes for the program's
    // own events and for every change the window manager announces on the
    // root window (the stacking), never on a clock, and leaves the windows
    // that were closed to be deleted when the event loop that closed them
    // goes on. The default leaves room for a window to come up on a loaded
    // machine; once a check of the running test has failed, it waits no
    // more, so a failed test ends in seconds.
    bool waitUntil(const std::function<bool()>& done, int ms = 15000) const;

    // The window manager's close request for `window`, as its title-bar close
    // box sends it; returns once the manager has handed it to the program,
    // so that whatever the X server sends the program after it reaches the
    // program after it (false when the manager did not in time).
    bool requestClose(const QWidget& window) const;
    // The window manager gives `window` the keyboard, as it grants a request
    // the window made earlier (as a window switcher asks it to).
    void activate(const QWidget& window) const;

    // The window manager moves `window` so that its frame's corner lies at
    // `frameCorner`, as when the user drags it (or asks a window switcher
    // to); held, it does so once released.
    void moveByManager(const QWidget& window, QPoint frameCorner) const;

    // While held, the window manager handles nothing: a window the program
    // shows stays unframed and unmapped where the program put it, and the
    // program's requests to move, raise or activate its windows wait. Once
    // released (at the latest when the hold goes), the manager handles them
    // all, and release() returns when it has. Keys through the X server
    // still reach the window that has the keyboard; a click would wait for
    // the manager.
    class Hold {
    public:
        explicit Hold(const XDesktop& desktop);
        ~Hold() { release(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        void release();

    private:
        const XDesktop* desktop_;
    };
    std::unique_ptr<Hold> holdManager() const { return std::make_unique<Hold>(*this); }

    // Returns once the window manager has handled everything it was asked
    // before (by the program or by the test): a move, a raise, a grant of
    // the keyboard.
    void settle() const { frameTopOfANewWindow(); }

    // A left click through the X server at the middle of `target`: it lands
    // on whatever window lies on top there. It is aimed once the program's
    // windows have come to rest: the manager has handled what it was asked,
    // the program has heard of where its windows are and has answered it
    // (a prompt placed anew beside a window that moved).
    void click(const QWidget& target) const;
    // A key pressed and let go through the X server (an X key name such as
    // "Return"), to the window that has the keyboard.
    void key(const char* name) const;

private:
    void startServer();
    void startWindowManager();
    void waitForWindowManager();
    void xdotool(const QStringList& args) const;
    QString configFile() const;
    void reconfigureManager() const;
    // The top of the frame the manager would put around a new window; as it
    // answers only after what it was asked before, it has handled that then.
    int frameTopOfANewWindow() const;
    void nextEvent(const std::function<bool(const _XEvent&)>& wanted) const;

    QByteArray display_;
    pid_t server_ = -1;
    pid_t manager_ = -1;
    _XDisplay* x_ = nullptr;
    mutable QPointer<QSocketNotifier> changes_;  // the root window's, while the program runs
    class CloseRequests;
    mutable std::unique_ptr<CloseRequests> closeRequests_;  // those the program was handed
    std::unique_ptr<QTemporaryDir> configHome_;             // the manager's own configuration and theme
};

// A rectangle as failure messages show it: "x,y widthxheight".
std::string describe(const QRect& r);

}  // namespace orv::test
