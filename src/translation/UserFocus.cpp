/*
 * Filters a widget's focus events and runs an action synchronously when the focus reason points to
 * the user.
 */
#include "translation/UserFocus.h"

#include <QFocusEvent>
#include <QWidget>

namespace orv {

bool isUserFocusReason(Qt::FocusReason reason) {
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

// The target is also the parent, so it deletes this filter along with itself.
UserFocusAction::UserFocusAction(QWidget* target, std::function<void()> act) : QObject(target), act_(std::move(act)) {
    target->installEventFilter(this);
}

bool UserFocusAction::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && !running_ &&
        isUserFocusReason(static_cast<QFocusEvent*>(event)->reason())) {
        running_ = true;
        act_();
        running_ = false;
    }
    // The base filter returns false, so the target still handles the focus event, after the action
    // has run.
    return QObject::eventFilter(watched, event);
}

}  // namespace orv
