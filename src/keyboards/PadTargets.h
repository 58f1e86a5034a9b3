#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace orv::keyboards {

// The text of a field a pad reads and writes: a line edit, a plain-text edit
// or a text edit (as plain text). Other widgets read as "" and are not
// written. A line edit is written as typing would write it: its textEdited
// signal reports the new text.
QString fieldText(const QWidget* field);
void setFieldText(QWidget* field, const QString& text);

// How the pads reach the windows and fields they serve, by the names the
// program gives them ("Update" and its "txtYoruba", "English_dummy",
// "Command7", ...). A window may hand a control over explicitly with
// provide(); otherwise a pad looks for the top-level window whose object
// name is the window's name and, inside it, the child whose object name is
// the control's. Nothing is held strongly: a destroyed window is never
// reached.
class PadTargets {
public:
    void provide(const QString& window, const QString& control, QWidget* widget);

    // The window, preferring one that is showing; nullptr when none is loaded.
    QWidget* window(const QString& name) const;
    QWidget* control(const QString& window, const QString& control) const;

private:
    QHash<QString, QPointer<QWidget>> provided_;
};

// The run's registry.
PadTargets& padTargets();

}  // namespace orv::keyboards
