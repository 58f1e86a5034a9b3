#pragma once

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <source_location>

#include "platform/Ui.h"

namespace orv::test {

// A Ui that answers prompts from a script, in order, and records every
// prompt. A prompt the script did not expect fails the test and is answered
// as the close box would (Cancel, No, "" or OK).
class ScriptedUi : public Ui {
public:
    struct Prompt {
        QString kind;  // "msg", "input", "open", "modal"
        QString text;  // prompt text, or the dialog's class name
        QString title;
        int style = 0;
        QString defaultText;  // an input box's default answer
    };

    // Expect a message box whose prompt is exactly `text`; answer `answer`.
    ScriptedUi& msg(const QString& text, int answer = mb::OK,
                    std::source_location where = std::source_location::current());
    // The same, with the box's title and style (buttons and icon) exact too.
    ScriptedUi& msg(const QString& text, int answer, const QString& title, int style,
                    std::source_location where = std::source_location::current());
    // Expect an input box whose prompt is exactly `text`; type `answer`.
    ScriptedUi& input(const QString& text, const QString& answer,
                      std::source_location where = std::source_location::current());
    ScriptedUi& open(const FileChoice& answer);
    // Expect a modal showing of a dialog whose class name contains
    // `className`; `act` runs while it is shown (it may click its buttons)
    // and returns the result.
    ScriptedUi& modal(const QString& className, std::function<int(QDialog&)> act);

    int MsgBox(const QString& prompt, int style, const QString& title) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    FileChoice ShowOpen(const QString& title, const QString& filter) override;
    int showModal(QDialog& dialog) override;
    void setBusyPointer(bool busy) override;

    const std::vector<Prompt>& asked() const { return asked_; }
    QStringList messages() const;
    bool busyShown() const { return busy_; }
    int busyChanges() const { return busyChanges_; }
    bool done() const { return script_.empty(); }
    // Fails the test when scripted answers were left unused.
    void verifyDone() const;

private:
    struct Step {
        QString kind;
        QString match;
        int answer = 0;
        QString text;
        FileChoice file;
        std::function<int(QDialog&)> act;
        std::optional<QString> title;  // given: the box's title and style must be these
        int style = 0;
        std::source_location where = {};
    };
    Step* next(const QString& kind, const QString& text, const QString& title = {}, int style = 0);

    std::deque<Step> script_;
    std::vector<Prompt> asked_;
    bool busy_ = false;
    int busyChanges_ = 0;
};

// Installs a ScriptedUi for the scope and restores the previous Ui after.
class ScopedScriptedUi {
public:
    ScopedScriptedUi();
    ~ScopedScriptedUi();
    ScriptedUi& operator*() { return *ui_; }
    ScriptedUi* operator->() { return ui_; }

private:
    ScriptedUi* ui_;
    std::unique_ptr<Ui> previous_;
};

}  // namespace orv::test
