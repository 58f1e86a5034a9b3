#pragma once

#include <QObject>
#include <QString>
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

}  // namespace orv::test
