#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "platform/Ui.h"
#include "platform/WindowActivation.h"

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
            W* w = factory_ ? factory_() : makeDefault();
            w->setAttribute(Qt::WA_DeleteOnClose, true);
            w_ = w;
            w->Form_Load();
        }
        return *w_;
    }

    // Shows the window modally; returns when it closes. Its Activate step
    // (Form_Activate, where the window has one) runs as it is shown and
    // again whenever a window of the program shown above it closes; when it
    // closes, the window below it runs its own.
    int showModal() {
        W& w = ensureLoaded();
        activation::shown(&w, activateStep(&w));
        const int r = ui().showModal(w);
        activation::closed(&w);
        return r;
    }

    // Shows the window without waiting. With an `owner` (a modal window that
    // is open), the window belongs to it and takes input beside it.
    void show(QWidget* owner = nullptr) {
        W& w = ensureLoaded();
        if (owner && w.parentWidget() != owner) w.setParent(owner, w.windowFlags() | Qt::Window);
        const bool wasVisible = w.isVisible();
        w.show();
        w.raise();
        w.activateWindow();
        if (!wasVisible) activation::shown(&w, activateStep(&w));
    }

    void hide() {
        if (W* w = loaded()) {
            w->hide();
            activation::closed(w);
        }
    }

    // Closes the window (its close handlers run) and lets it be destroyed
    // once control is back in the event loop; the next use loads a new one.
    // Safe to call from the window's own handlers.
    void unload() {
        W* w = loaded();
        if (!w) return;
        w_.clear();
        activation::closed(w);
        w->close();
        w->deleteLater();
    }

    // Tests may construct the window differently.
    void setFactory(std::function<W*()> f) { factory_ = std::move(f); }

    ~WindowSlot() {
        if (!w_.isNull()) delete w_.data();
    }

private:
    // A window that needs what the program's wiring hands it has no default:
    // the wiring installs its factory.
    static W* makeDefault() {
        if constexpr (std::is_default_constructible_v<W>)
            return new W();
        else
            throw std::logic_error("the window's factory was not installed");
    }

    static std::function<void()> activateStep(W* w) {
        if constexpr (requires { w->Form_Activate(); }) {
            QPointer<W> p(w);
            return [p] {
                if (p) p->Form_Activate();
            };
        } else {
            return {};
        }
    }

    QPointer<W> w_;
    std::function<W*()> factory_;
};

}  // namespace orv
