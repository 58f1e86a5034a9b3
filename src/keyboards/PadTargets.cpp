/*
 * Finds the widgets that pads serve and moves text in and out of them. A lookup tries the controls
 * handed over with provide() first and then searches the application's windows by object name.
 */
#include "keyboards/PadTargets.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "dictionary/AppContext.h"

namespace orv::keyboards {

QString fieldText(const QWidget* field) {
    if (auto* e = qobject_cast<const QLineEdit*>(field)) return e->text();
    // QPlainTextEdit does not derive from QTextEdit, so each needs its own test. A null field
    // passes through all three casts and reads as "".
    if (auto* e = qobject_cast<const QPlainTextEdit*>(field)) return e->toPlainText();
    if (auto* e = qobject_cast<const QTextEdit*>(field)) return e->toPlainText();
    return {};
}

void setFieldText(QWidget* field, const QString& text) {
    // A line edit is written as the user's typing would be, so that a window
    // that follows its boxes' edits (textEdited) takes the pad's text in.
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        // With everything selected, insert() replaces the whole text; setText() would not emit
        // textEdited.
        line->selectAll();
        line->insert(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
        plain->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(field))
        rich->setPlainText(text);
}

namespace {

// The slash ends the window's name, so a search for "Update/" cannot match a window called
// "Update2".
QString key(const QString& window, const QString& control) { return window + u'/' + control; }

}  // namespace

void PadTargets::provide(const QString& window, const QString& control, QWidget* widget) {
    provided_.insert(key(window, control), widget);
}

QWidget* PadTargets::window(const QString& name) const {
    // A destroyed widget leaves a null QPointer behind, which is skipped.
    for (auto it = provided_.cbegin(); it != provided_.cend(); ++it)
        if (it.value() && it.key().startsWith(name + u'/')) return it.value()->window();
    QWidget* hidden = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() != name) continue;
        if (w->isVisible()) return w;
        // Remembers the first hidden match, used only if no visible window has the name.
        if (!hidden) hidden = w;
    }
    return hidden;
}

QWidget* PadTargets::control(const QString& window, const QString& control) const {
    if (QWidget* w = provided_.value(key(window, control))) return w;
    QWidget* host = this->window(window);
    if (!host) return nullptr;
    // findChild looks at descendants only, so a window asked for by its own name is answered here.
    if (host->objectName() == control) return host;
    return host->findChild<QWidget*>(control);
}

PadTargets& padTargets() { return app().state<PadTargets>(); }

}  // namespace orv::keyboards
