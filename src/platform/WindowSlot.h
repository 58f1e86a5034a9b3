#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/Ui.h"

namespace orv {

// The one shared instance of a window class. The widget is made when the
// window is first needed (its constructor builds the controls and its
// Form_Load runs) and destroyed when it is unloaded or closed; the window's
// public variables live in a separate state object that outlasts it.
// Nothing loads a window as a side effect of reading it: use loaded() to ask.
template <typename W>
class WindowSlot {
public:
    W* loaded() const { return w_.data(); }
    bool isLoaded() const { return !w_.isNull(); }

    W& ensureLoaded() {
        if (w_.isNull()) {
            W* w = factory_ ? factory_() : new W();
            w->setAttribute(Qt::WA_DeleteOnClose, true);
            w_ = w;
            w->Form_Load();
        }
        return *w_;
    }

    // Shows the window modally; returns when it closes.
    int showModal() {
        W& w = ensureLoaded();
        return ui().showModal(w);
    }

    void show() {
        W& w = ensureLoaded();
        w.show();
        w.raise();
        w.activateWindow();
    }

    void hide() {
        if (W* w = loaded()) w->hide();
    }

    // Closes the window (its close handlers run) and lets it be destroyed
    // once control is back in the event loop; the next use loads a new one.
    // Safe to call from the window's own handlers.
    void unload() {
        W* w = loaded();
        if (!w) return;
        w_.clear();
        w->close();
        w->deleteLater();
    }

    // Tests may construct the window differently.
    void setFactory(std::function<W*()> f) { factory_ = std::move(f); }

    ~WindowSlot() {
        if (!w_.isNull()) delete w_.data();
    }

private:
    QPointer<W> w_;
    std::function<W*()> factory_;
};

}  // namespace orv
