#pragma once

#include <QString>

#include "dictionary/AppContext.h"
#include "platform/Ui.h"
#include "platform/WindowSlot.h"

namespace orv {

// The shared instance slot of window class W for this run.
template <typename W>
WindowSlot<W>& form() {
    return app().state<WindowSlot<W>>();
}

// A window's busy counter lives with the run, not with the widget, so that
// closing and reopening a window keeps its count.
template <typename W>
struct BusyOf {
    BusyCounter counter;
};

// The three small routines every window carries: its own busy pointer
// counter, opening a document of the program folder, and playing a sound.
class FormRoutines {
public:
    explicit FormRoutines(BusyCounter& counter) : busy_(counter) {}

    void Hourglass(bool display) { busy_.Hourglass(display); }
    long SEx(const QString& strFile, const QString& strPath, const QString& strCommand);
    void PlaySound(const QString& fileName);
    BusyCounter& busy() { return busy_; }

private:
    BusyCounter& busy_;
};

template <typename W>
BusyCounter& busyOf() {
    return app().state<BusyOf<W>>().counter;
}

}  // namespace orv
