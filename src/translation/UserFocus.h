#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace orv {

// Whether the focus came from the user: a click, Tab, Backtab or a shortcut
// (Enter in the translation windows moves the focus as a shortcut). Focus
// that a window gives itself when it is shown or activated does not count.
bool isUserFocusReason(Qt::FocusReason reason);

// Runs `act` whenever `target` receives focus that the user gave. A focus
// arriving while `act` still runs (the action closes the window, a message
// box returns) is ignored.
class UserFocusAction : public QObject {
    Q_OBJECT
public:
    UserFocusAction(QWidget* target, std::function<void()> act);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> act_;
    bool running_ = false;
};

}  // namespace orv
