#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

namespace orv::test {

// A window's control found by the name the system gives it (its object
// name), the way the accented pads find the fields they serve. Tests reach a
// window's controls only through this and drive them with real events. A
// name that is missing, or held by more than one control of that type, fails
// the test.
template <typename T>
T* control(const QObject& window, const QString& name) {
    const QList<T*> found = window.findChildren<T*>(name);
    if (found.size() != 1) {
        ADD_FAILURE() << window.objectName().toStdString() << " has " << found.size() << " controls named "
                      << name.toStdString();
        return found.isEmpty() ? nullptr : found.front();
    }
    return found.front();
}

template <typename T>
T* control(const QObject* window, const QString& name) {
    return control<T>(*window, name);
}

// The user moves the focus into or out of `field` (with Tab; a click
// elsewhere gives the same events), as the window's focus handlers see it.
inline void userFocusIn(QWidget* field) {
    QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(field, &e);
}

inline void userFocusOut(QWidget* field) {
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &e);
}

}  // namespace orv::test
