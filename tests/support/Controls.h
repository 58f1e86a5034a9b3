#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QWidget>

namespace orv::test {

// A window's control found by the name the system gives it (its object
// name), the way the accented pads find the fields they serve. Tests reach a
// window's controls only through this and drive them with real events. A
// name that is missing, or held by more than one control of that type, fails
// the test.
template <typename T>
T* control(QWidget& window, const char* name) {
    const QList<T*> found = window.findChildren<T*>(QString::fromLatin1(name));
    if (found.size() != 1) {
        ADD_FAILURE() << window.objectName().toStdString() << " has " << found.size() << " controls named " << name;
        return found.isEmpty() ? nullptr : found.front();
    }
    return found.front();
}

}  // namespace orv::test
