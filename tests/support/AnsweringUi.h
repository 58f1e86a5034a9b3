#pragma once

#include <QDialog>
#include <QPoint>
#include <QStringList>
#include <deque>
#include <functional>

#include "platform/Ui.h"

class QWidget;

namespace orv::test {

// The program's real prompts (QtUi), each on the screen and modal while it is
// answered, the way a user answers them: message boxes from a list of answers
// (OK, or No where OK is missing, once the list is used up), input boxes and
// modal windows closed as by Esc. For tests of what a modal box does to the
// events around it.
class AnsweringUi : public QtUi {
public:
    struct Prompt {
        QString kind;  // "msg", "input", "modal"
        QString text;  // prompt text, or the dialog's class name
        QString title;
    };

    AnsweringUi& answer(int mbAnswer) {
        answers_.push_back(mbAnswer);
        return *this;
    }
    // Runs once while the next prompt is on the screen, before it is answered.
    void whileNextShown(std::function<void()> act) { whileShown_ = std::move(act); }

    int MsgBox(const QString& prompt, int style, const QString& title) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    int showModal(QDialog& dialog) override;

    const std::vector<Prompt>& asked() const { return asked_; }
    QStringList messages() const;
    // Forgets what was asked and what was left to answer, for the next round.
    void reset() {
        answers_.clear();
        whileShown_ = {};
        asked_.clear();
    }

private:
    void answerWhenShown(std::function<void(QWidget*)> answer);

    std::deque<int> answers_;
    std::function<void()> whileShown_;
    std::vector<Prompt> asked_;
};

// Installs an AnsweringUi for the scope and restores the previous Ui after.
class ScopedAnsweringUi {
public:
    ScopedAnsweringUi();
    ~ScopedAnsweringUi();
    AnsweringUi* operator->() { return ui_; }
    AnsweringUi& operator*() { return *ui_; }

private:
    AnsweringUi* ui_;
    std::unique_ptr<Ui> previous_;
};

// A user's mouse on a widget, through the window system: events for a window
// that a modal box blocks are dropped there, as on a real screen. Press, then
// let go: a release while a box is shown (see AnsweringUi::whileNextShown)
// is the user letting go on the blocked window.
class UserMouse {
public:
    void press(QWidget* target);
    // Lets go, unless the button was already let go.
    void release();
    bool down() const { return down_; }

    // Press and release on `target`, the release also reaching the screen
    // while a box the press brought up is shown.
    void click(QWidget* target, AnsweringUi& ui);

private:
    QWidget* target_ = nullptr;
    bool down_ = false;
};

}  // namespace orv::test
