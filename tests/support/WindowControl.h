#pragma once

#include <QApplication>
#include <QFocusEvent>
#include <QObject>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace orv::test {

// A control of a window by the name the system gives it (its object name),
// as the window's handlers and the user see it. Fails the test when the
// window holds no such control of that type.
template <class T>
T* control(const QObject& window, const QString& name) {
    T* c = window.findChild<T*>(name);
    EXPECT_NE(c, nullptr) << "no control " << name.toStdString() << " in " << window.objectName().toStdString();
    return c;
}

template <class T>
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
