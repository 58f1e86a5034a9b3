/*
 * Answers message boxes, input boxes, file dialogs and modal dialogs from a queue of steps the
 * test lays down beforehand. Each request is recorded in asked_ and then compared by next() with
 * the front of the queue, so the script must follow the order in which the program asks. A match
 * is taken off the queue and supplies the answer; a mismatch fails the test, leaves the step in
 * place and gets a fallback answer. verifyDone() reports the steps left over, and ScopedScriptedUi
 * installs such an object for as long as it lives.
 */
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

namespace orv::test {

// With no title given, next() checks neither title nor style, so the 0 stored as style has no
// effect.
ScriptedUi& ScriptedUi::msg(const QString& text, int answer, std::source_location where) {
    script_.push_back({QStringLiteral("msg"), text, answer, {}, {}, {}, std::nullopt, 0, where});
    return *this;
}

// This form also demands the exact title and style.
ScriptedUi& ScriptedUi::msg(const QString& text, int answer, const QString& title, int style,
                            std::source_location where) {
    script_.push_back({QStringLiteral("msg"), text, answer, {}, {}, {}, title, style, where});
    return *this;
}

ScriptedUi& ScriptedUi::input(const QString& text, const QString& answer, std::source_location where) {
    script_.push_back({QStringLiteral("input"), text, 0, answer, {}, {}, std::nullopt, 0, where});
    return *this;
}

// The text to match stays empty, and ShowOpen passes an empty text as well, so the step fits a
// file dialog of any title.
ScriptedUi& ScriptedUi::open(const FileChoice& answer) {
    script_.push_back({QStringLiteral("open"), {}, 0, {}, answer, {}, std::nullopt, 0, {}});
    return *this;
}

ScriptedUi& ScriptedUi::modal(const QString& className, std::function<int(QDialog&)> act) {
    script_.push_back({QStringLiteral("modal"), className, 0, {}, {}, std::move(act), std::nullopt, 0, {}});
    return *this;
}

namespace {

// The step's own line, so that a failure points at the script.
std::string scriptedAt(const std::source_location& where) {
    // Steps for file and modal dialogs store an empty location, whose line is 0, and so get no
    // suffix.
    if (!where.line()) return {};
    return " (scripted at " + std::string(where.file_name()) + ":" + std::to_string(where.line()) + ")";
}

}  // namespace

// Gives the front step without removing it, or null once the failure has been reported. The
// pointer is good only until the caller's pop_front, so callers take what they need first.
ScriptedUi::Step* ScriptedUi::next(const QString& kind, const QString& text, const QString& title, int style) {
    if (script_.empty()) {
        ADD_FAILURE() << "Unexpected " << kind.toStdString() << ": \"" << text.toStdString() << "\" title \""
                      << title.toStdString() << "\" style " << style;
        return nullptr;
    }
    Step& s = script_.front();
    // A dialog is matched by its class name; a prompt's text, title and
    // buttons are given exactly, so a changed word is a failure.
    const bool textMatches = s.kind == u"modal" ? text.contains(s.match) : text == s.match;
    const bool boxMatches = !s.title || (*s.title == title && s.style == style);
    if (s.kind != kind || !textMatches || !boxMatches) {
        ADD_FAILURE() << "Expected " << s.kind.toStdString() << " \"" << s.match.toStdString() << "\""
                      << (s.title ? " title \"" + s.title->toStdString() + "\" style " + std::to_string(s.style)
                                  : std::string())
                      << "\n but got " << kind.toStdString() << " \"" << text.toStdString() << "\" title \""
                      << title.toStdString() << "\" style " << style << scriptedAt(s.where);
        return nullptr;
    }
    return &s;
}

int ScriptedUi::MsgBox(const QString& prompt, int style, const QString& title) {
    asked_.push_back({QStringLiteral("msg"), prompt, title, style, {}});
    Step* s = next(QStringLiteral("msg"), prompt, title, style);
    if (!s) {
        // The low three bits of the style select the buttons. The fallback is the answer that
        // declines: No for Yes and No, Cancel for other sets, and OK where it is the only button.
        const int buttons = style & 0x7;
        return buttons == mb::YesNo ? mb::No : buttons == mb::OKOnly ? mb::OK : mb::Cancel;
    }
    const int a = s->answer;
    script_.pop_front();
    return a;
}

QString ScriptedUi::InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    asked_.push_back({QStringLiteral("input"), prompt, title, 0, defaultText});
    // Only the prompt's text is compared; title and default text are just recorded.
    Step* s = next(QStringLiteral("input"), prompt);
    if (!s) return {};
    const QString a = s->text;
    script_.pop_front();
    return a;
}

FileChoice ScriptedUi::ShowOpen(const QString& title, const QString&) {
    asked_.push_back({QStringLiteral("open"), title, title, 0, {}});
    Step* s = next(QStringLiteral("open"), QString());
    if (!s) return {};
    const FileChoice a = s->file;
    script_.pop_front();
    return a;
}

// Runs the scripted action on the shown dialog in place of a modal loop, and returns the action's
// result as the dialog's.
int ScriptedUi::showModal(QDialog& dialog) {
    const QString name = QString::fromLatin1(dialog.metaObject()->className());
    asked_.push_back({QStringLiteral("modal"), name, dialog.windowTitle(), 0, {}});
    Step* s = next(QStringLiteral("modal"), name);
    if (!s) {
        dialog.close();
        return QDialog::Rejected;
    }
    // The action is moved out and its step removed before it runs, because it may itself bring up
    // prompts, and these must find the next step at the front.
    auto act = std::move(s->act);
    script_.pop_front();
    dialog.setVisible(true);
    const int r = act ? act(dialog) : QDialog::Rejected;
    // The action may have closed the dialog already.
    if (dialog.isVisible()) dialog.close();
    return r;
}

void ScriptedUi::setBusyPointer(bool busy) {
    // Counts changes, not calls: starting from idle, the calls true, true, false add 2.
    if (busy != busy_) ++busyChanges_;
    busy_ = busy;
}

QStringList ScriptedUi::messages() const {
    QStringList out;
    for (const Prompt& p : asked_)
        if (p.kind == u"msg") out << p.text;
    return out;
}

// Meant for the end of a test: a step still queued stands for a prompt that did not come, and each
// one is a failure of its own.
void ScriptedUi::verifyDone() const {
    for (const Step& s : script_)
        ADD_FAILURE() << "Scripted " << s.kind.toStdString() << " \"" << s.match.toStdString() << "\" was never asked"
                      << scriptedAt(s.where);
}

ScopedScriptedUi::ScopedScriptedUi() {
    auto ui = std::make_unique<ScriptedUi>();
    // The plain pointer is taken before the move, because install() receives the owning one. What
    // install() returns is kept, so that the destructor can put it back.
    ui_ = ui.get();
    previous_ = Ui::install(std::move(ui));
}

ScopedScriptedUi::~ScopedScriptedUi() { Ui::install(std::move(previous_)); }

}  // namespace orv::test
