/*
 * Answers real modal prompts from inside their own event loops and sends mouse events through the
 * window system. Each override notes the prompt, queues an answer on a zero timer and then calls
 * the blocking QtUi version, whose loop fires the timer. The queueing must come first, since the
 * call returns only once the prompt is closed.
 */
#include "support/AnsweringUi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace orv::test {

namespace {

QMessageBox::StandardButton buttonFor(int answer) {
    switch (answer) {
        case mb::Yes:
            return QMessageBox::Yes;
        case mb::No:
            return QMessageBox::No;
        case mb::Cancel:
            return QMessageBox::Cancel;
        default:
            return QMessageBox::Ok;
    }
}

}  // namespace

void AnsweringUi::answerWhenShown(std::function<void(QWidget*)> answer) {
    QTimer::singleShot(0, [this, answer = std::move(answer)] {
        // Emptied before it runs, so the action happens once even if it brings up another prompt.
        if (whileShown_) std::exchange(whileShown_, {})();
        answer(QApplication::activeModalWidget());
    });
}

int AnsweringUi::MsgBox(const QString& prompt, int style, const QString& title) {
    asked_.push_back({QStringLiteral("msg"), prompt, title});
    int answer = mb::OK;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    // Falls back to No, then OK, when the box lacks the wanted button.
    answerWhenShown([answer](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return;
        QAbstractButton* b = box->button(buttonFor(answer));
        if (!b) b = box->button(QMessageBox::No);
        if (!b) b = box->button(QMessageBox::Ok);
        if (b) b->click();
    });
    return QtUi::MsgBox(prompt, style, title);
}

QString AnsweringUi::InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    asked_.push_back({QStringLiteral("input"), prompt, title});
    answerWhenShown([](QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    });
    return QtUi::InputBox(prompt, title, defaultText);
}

int AnsweringUi::showModal(QDialog& dialog) {
    asked_.push_back({QStringLiteral("modal"), QString::fromLatin1(dialog.metaObject()->className()),
                      dialog.windowTitle()});
    answerWhenShown([&dialog](QWidget*) { dialog.reject(); });
    return QtUi::showModal(dialog);
}

QStringList AnsweringUi::messages() const {
    QStringList out;
    for (const auto& p : asked_)
        if (p.kind == u"msg") out << p.text;
    return out;
}

ScopedAnsweringUi::ScopedAnsweringUi() {
    auto u = std::make_unique<AnsweringUi>();
    // Taken before ownership moves to Ui::install.
    ui_ = u.get();
    previous_ = Ui::install(std::move(u));
}

ScopedAnsweringUi::~ScopedAnsweringUi() { Ui::install(std::move(previous_)); }

// ---- the mouse ------------------------------------------------------------------

void UserMouse::press(QWidget* target) {
    // The user scrolls the widget into view first.
    for (QWidget* p = target->parentWidget(); p; p = p->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(p)) scroll->ensureWidgetVisible(target);
    // Set before the event is sent: the press may open a box and not return until it closes, and a
    // release during that time needs both fields.
    target_ = target;
    down_ = true;
    QWidget* top = target->window();
    QTest::mousePress(top->windowHandle(), Qt::LeftButton, {}, target->mapTo(top, target->rect().center()));
}

void UserMouse::release() {
    if (!down_) return;
    // Cleared first, so a box opened by the release itself cannot cause a second one.
    down_ = false;
    QWidget* top = target_->window();
    QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, {}, target_->mapTo(top, target_->rect().center()));
}

void UserMouse::click(QWidget* target, AnsweringUi& ui) {
    ui.whileNextShown([this] { release(); });
    press(target);
    // Does nothing if a box already took the release.
    release();
    // Drops the action if no prompt came up, so it cannot run at a later one.
    ui.whileNextShown({});
}

}  // namespace orv::test
