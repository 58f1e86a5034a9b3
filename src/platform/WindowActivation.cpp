/*
 * Keeps a stack of shown windows, each with a step to run when it comes to the top, and runs
 * actions on focus the user gives. Showing a window pushes it and runs its step; closing the top
 * one runs the step of the window beneath. The stack is shared by the whole program and has no
 * lock, so calls belong on the GUI thread.
 */
#include "platform/WindowActivation.h"

#include <QEvent>
#include <QFocusEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace orv {

namespace activation {

namespace {

struct Entry {
    QPointer<QWidget> w;
    std::function<void()> activate;
};

std::vector<Entry>& stack() {
    static std::vector<Entry> s;
    return s;
}

void prune() {
    auto& s = stack();
    std::erase_if(s, [](const Entry& e) { return e.w.isNull(); });
}

}  // namespace

void shown(QWidget* w, std::function<void()> activate) {
    prune();
    auto& s = stack();
    // A window shown again moves to the top instead of being held twice.
    std::erase_if(s, [w](const Entry& e) { return e.w == w; });
    QObject::connect(w, &QObject::destroyed, [w] { closed(w); });
    s.push_back({w, activate});
    if (activate) activate();
}

void closed(QWidget* w) {
    auto& s = stack();
    // Must be read before the entry is erased. A second call for the same window finds no entry
    // and runs no step.
    const bool wasTop = !s.empty() && s.back().w == w;
    std::erase_if(s, [w](const Entry& e) { return e.w == w || e.w.isNull(); });
    if (!wasTop || s.empty()) return;
    // Copy: the step may show or close windows itself.
    const auto activate = s.back().activate;
    if (activate) activate();
}

int depth() {
    prune();
    return int(stack().size());
}

}  // namespace activation

namespace {

class UserFocusFilter : public QObject {
public:
    // The widget is the filter's parent and deletes it, so onUserFocus keeps no pointer.
    UserFocusFilter(QWidget* w, std::function<void()> action) : QObject(w), action_(std::move(action)) {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // An action that opens a message box may bring the focus back here; running_ keeps it from
        // starting again. Returning false lets the widget handle the event as usual.
        if (e->type() != QEvent::FocusIn || running_) return false;
        switch (static_cast<QFocusEvent*>(e)->reason()) {
            case Qt::MouseFocusReason:
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
            case Qt::ShortcutFocusReason:
                break;
            default:
                return false;
        }
        running_ = true;
        // Reset on every way out, errors included.
        struct Reset {
            bool& r;
            ~Reset() { r = false; }
        } reset{running_};
        action_();
        return false;
    }

private:
    std::function<void()> action_;
    bool running_ = false;
};

}  // namespace

void onUserFocus(QWidget* w, std::function<void()> action) { new UserFocusFilter(w, std::move(action)); }

}  // namespace orv
