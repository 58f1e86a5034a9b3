#include "platform/Ui.h"

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include "platform/AppError.h"

namespace orv {

namespace {
std::unique_ptr<Ui>& slot() {
    static std::unique_ptr<Ui> s;
    // The Ui's windows belong to the application: the Ui goes as the
    // application object ends, while it can still take its windows down,
    // not after it with the program's other statics.
    static const bool tied = (qAddPostRoutine([] { slot().reset(); }), true);
    (void)tied;
    return s;
}
}  // namespace

Ui& Ui::current() {
    auto& s = slot();
    if (!s) s = std::make_unique<QtUi>();
    return *s;
}

std::unique_ptr<Ui> Ui::install(std::unique_ptr<Ui> ui) {
    auto old = std::move(slot());
    slot() = std::move(ui);
    return old;
}

QString applicationTitle() { return QStringLiteral("Orvanti Tutor and Translator"); }

void nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("orvanti-tutor"));
    QCoreApplication::setApplicationVersion(QStringLiteral("4.0.5.2"));
    // No display name: the window system would add it to every title bar,
    // and the titles are the windows' and messages' own.
}

namespace {

// Marks a window that keeps input while prompts are shown, naming the window
// the prompts belong to.
class PromptsBeneath : public QObject {
public:
    PromptsBeneath(QWidget& window, QWidget& beneath) : QObject(&window), beneath_(&beneath) {
        setObjectName(QStringLiteral("PromptsBeneath"));
    }
    QWidget* beneath() const { return beneath_; }

private:
    QPointer<QWidget> beneath_;
};

const PromptsBeneath* promptsBeneath(const QWidget& window) {
    for (QObject* child : window.children())
        if (auto* mark = dynamic_cast<PromptsBeneath*>(child); mark && mark->beneath()) return mark;
    return nullptr;
}

// The window the code now running acts for: the one that the user's press,
// key or close request went to, while the program handles it, and again
// after a prompt asked meanwhile returns to that handler. Code run later by
// a timer or a queued call acts for no window.
class ActingWindow : public QObject {
public:
    // Made with the first window that keeps input; it goes with the
    // application object.
    static void watch() {
        if (!instance_) instance_ = new ActingWindow;
    }
    static QWidget* now() { return instance_ ? instance_->window_.data() : nullptr; }

    // Back in the handler a prompt was asked from, once the prompt is gone.
    class Resume {
    public:
        Resume() : window_(now()) {}
        ~Resume() {
            if (instance_) instance_->actFor(window_);
        }
        Resume(const Resume&) = delete;
        Resume& operator=(const Resume&) = delete;

    private:
        QPointer<QWidget> window_;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::Wheel:
            case QEvent::Close:
                if (watched->isWidgetType()) actFor(static_cast<QWidget*>(watched)->window());
                break;
            default:
                break;
        }
        return false;
    }

private:
    ActingWindow() : QObject(qApp) { qApp->installEventFilter(this); }
    ~ActingWindow() override { instance_ = nullptr; }

    // Until the event loop runs again: whatever runs then was not started
    // by this input.
    void actFor(QWidget* window) {
        window_ = window;
        const quint64 turn = ++turn_;
        if (window)
            QMetaObject::invokeMethod(
                this,
                [this, turn] {
                    if (turn == turn_) window_ = nullptr;
                },
                Qt::QueuedConnection);
    }

    static inline ActingWindow* instance_ = nullptr;
    QPointer<QWidget> window_;
    quint64 turn_ = 0;
};

// The parent and modality of a prompt: by default modal to the whole
// program over the active window. Beside a window that keeps input:
// - a prompt that window asks from its own handlers (while a press, a key or
//   a close request of the user's to it is handled) is modal to the whole
//   program, that window included, like any window's own prompt: the window
//   can be neither used nor closed under its own prompt, so none of its
//   handlers finds itself gone when its prompt returns;
// - a prompt asked while it is the top modal window by anything else (the
//   window beneath it, whose loop opened it and asks on) is modal to the
//   window beneath only, and the window that keeps input stays usable; the
//   window beneath cannot be closed while it waits, and its code finds the
//   window that keeps input anew after each prompt.
// Either is placed where the window that keeps input does not cover it.
struct PromptPlace {
    QWidget* parent = QApplication::activeWindow();
    Qt::WindowModality modality = Qt::ApplicationModal;
    QPointer<QWidget> keeping;  // the window that keeps input, if any
};

PromptPlace promptPlace() {
    PromptPlace place;
    if (QWidget* asking = ActingWindow::now(); asking && promptsBeneath(*asking)) {
        place.parent = asking;
        place.keeping = asking;
    } else if (QWidget* top = QApplication::activeModalWidget()) {
        if (const PromptsBeneath* mark = promptsBeneath(*top)) {
            place.parent = mark->beneath();
            place.modality = Qt::WindowModal;
            place.keeping = top;
        }
    }
    return place;
}

// The frame a window manager puts around `w`, side by side the widest of
// its own as the program last heard of it and those of the program's other
// framed windows (a manager frames them alike); a title bar above it where
// none is framed yet. What the program hears of a frame may lag behind the
// manager, so no one window's word is taken alone.
QMargins frameMargins(const QWidget& w) {
    const auto framed = [](const QWidget& t) {
        const QRect f = t.frameGeometry(), g = t.geometry();
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    };
    QMargins widest(0, 0, 0, 0);
    for (const QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible()) {
            const QMargins m = framed(*t);
            widest = QMargins(std::max(widest.left(), m.left()), std::max(widest.top(), m.top()),
                              std::max(widest.right(), m.right()), std::max(widest.bottom(), m.bottom()));
        }
    if (widest.top() <= 0) widest.setTop(w.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    return widest;
}

// Where `w` lies on the screen with its frame. Until the program has heard
// of the manager's frame, the frame may lie around the window or start where
// the window was put, so both are covered.
QRect frameOnScreen(const QWidget& w) {
    const QRect g = w.geometry();
    const QMargins m = frameMargins(w);
    return w.frameGeometry().united(g.marginsAdded(m)).united(QRect(g.topLeft(), g.size().grownBy(m)));
}

// The window that keeps input stays above its prompts, so a prompt goes
// below it on the screen, or above it where there is no room below.
void placeClearOf(QWidget& prompt, const QWidget& keeping) {
    const QRect k = frameOnScreen(keeping);
    const QRect area = keeping.screen()->availableGeometry();
    const QMargins m = frameMargins(prompt);
    const QSize size = prompt.size().grownBy(m);
    int y = k.bottom() + 1;
    if (y + size.height() > area.bottom() && k.top() - size.height() >= area.top()) y = k.top() - size.height();
    const int x = std::clamp(k.center().x() - size.width() / 2, area.left(),
                             std::max(area.left(), area.right() - size.width()));
    // Placed by its inside: a move by the frame's corner is taken as the
    // inside's corner until the program has heard of the prompt's own frame,
    // and the frame would then reach over the window it keeps clear of. The
    // frame assumed is at least the manager's, so the real one lies within.
    const QRect inside(QPoint(x + m.left(), y + m.top()), prompt.size());
    if (prompt.geometry() != inside) prompt.setGeometry(inside);
}

// A prompt of a window that keeps input: placed clear of that window, and
// placed again whenever it moves or resizes on the screen; and once both
// are on the screen, the prompt gets the keyboard, so that Enter answers
// it. The window that keeps input asks for the keyboard as it comes up
// (the sound recorder opened just before its question), and the manager
// may grant those requests after the prompt's: the prompt asks again each
// time, until the user acts. The window the prompt is modal to never keeps
// the keyboard while it waits: the program hands it that window as the one
// that keeps input closes, and the prompt takes it back.
class PromptBeside : public QObject {
public:
    PromptBeside(QDialog& prompt, QWidget& keeping)
        : QObject(&prompt),
          prompt_(&prompt),
          keeping_(&keeping),
          promptId_(&prompt),
          keepingId_(&keeping),
          blockedId_(prompt.parentWidget()) {
        prompt.adjustSize();
        if (keeping.isVisible()) placeClearOf(prompt, keeping);
        // One filter for the whole program sees the events of both windows
        // once each, and every press and key of the user.
        qApp->installEventFilter(this);
        watchScreen();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
            userActed_ = true;
        } else if (watched == blockedId_ && event->type() == QEvent::WindowActivate) {
            if (prompt_) prompt_->activateWindow();
        } else if (watched == keepingId_ && event->type() == QEvent::WindowActivate) {
            // The manager may grant the recorder's own request after the
            // prompt's; until the user moves the keyboard there himself,
            // the prompt asks again.
            if (given_ && !userActed_ && asked_ < maxAsks) {
                ++asked_;
                if (prompt_) prompt_->activateWindow();
            }
        } else if (watched == promptId_ && event->type() == QEvent::Show) {
            promptUp_ = true;
            giveKeyboard();
        } else if (watched == keepingWindowId_ && event->type() == QEvent::Expose) {
            keepingUp_ = keepingWindow_->isExposed();
            if (keepingUp_) placeSoon();
            giveKeyboard();
        } else if (watched == keepingId_) {
            if (event->type() == QEvent::Show) watchScreen();
            // Until it is on the screen, the window that keeps input passes
            // through sizes of its own as it is laid out; the prompt follows
            // only where it ends up, or it would jump there and back.
            if (keepingUp_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) placeSoon();
        }
        return false;
    }

private:
    // The window that keeps input is on the screen once its window is
    // exposed; it may come up only after the prompt.
    void watchScreen() {
        QWindow* w = keeping_ ? keeping_->windowHandle() : nullptr;
        if (!w || w == keepingWindowId_) return;
        keepingWindow_ = w;
        keepingWindowId_ = w;
        keepingUp_ = w->isExposed();
    }

    // After the events in hand, so that a move and a resize of the window
    // that keeps input move the prompt once.
    void placeSoon() {
        if (placing_) return;
        placing_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                placing_ = false;
                if (prompt_ && keeping_ && keeping_->isVisible()) placeClearOf(*prompt_, *keeping_);
            },
            Qt::QueuedConnection);
    }

    void giveKeyboard() {
        if (given_ || !promptUp_ || !keepingUp_ || !prompt_) return;
        given_ = true;
        prompt_->activateWindow();
    }

    QPointer<QDialog> prompt_;
    QPointer<QWidget> keeping_;
    QPointer<QWindow> keepingWindow_;
    // Who an event is for, by address only: the filter sees the events of
    // a window being destroyed, which is no longer of its own class then,
    // so it must not be reached through a typed pointer.
    const QObject* promptId_;
    const QObject* keepingId_;
    const QObject* keepingWindowId_ = nullptr;
    const QObject* blockedId_;
    bool promptUp_ = false, keepingUp_ = false, given_ = false, userActed_ = false, placing_ = false;
    // The manager grants the requests of the window that keeps input which
    // went out before the prompt's own, one after the other; the prompt asks
    // again after each, but gives up at last against a user who moves the
    // keyboard there through the manager alone.
    static constexpr int maxAsks = 8;
    int asked_ = 0;
};

void placeBeside(QDialog& prompt, QWidget* keeping) {
    if (keeping) new PromptBeside(prompt, *keeping);
}

// Whether a modal `prompt` keeps input from `window`, as Qt decides it: every
// window but the prompt and those opened over it, or, modal to a window, the
// windows that share a parent with that window up the line.
bool blocks(const QWindow& prompt, Qt::WindowModality modality, const QWindow& window) {
    if (&window == &prompt || prompt.isAncestorOf(&window)) return false;
    if (modality == Qt::ApplicationModal) return true;
    for (const QWindow* w = &window; w; w = w->parent(QWindow::IncludeTransients))
        for (const QWindow* p = &prompt; p; p = p->parent(QWindow::IncludeTransients))
            if (w == p) return true;
    return false;
}

// No window a prompt keeps input from is closed while the prompt waits. Qt
// holds back the window system's close requests to such a window, but not
// while the window's own close() is under way, as when its Close button
// closes it and its close event asks the prompt: a second request then (the
// close box, Alt+F4) finds the window closing already, counts as agreed and
// takes the window off the screen under its own question, whatever the user
// answers. While the prompt is the top modal window, every close of a window
// it keeps input from is refused here; the close that asked goes on as the
// answer says.
class NoCloseUnder : public QObject {
public:
    explicit NoCloseUnder(QDialog& prompt) : QObject(&prompt), prompt_(prompt) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close || !watched->isWindowType()) return false;
        const QWindow* own = prompt_.windowHandle();
        if (!own || QGuiApplication::modalWindow() != own ||
            !blocks(*own, prompt_.windowModality(), *static_cast<QWindow*>(watched)))
            return false;
        event->ignore();
        return true;
    }

private:
    QDialog& prompt_;
};

}  // namespace

void keepUsableDuringPrompts(QWidget& window, QWidget& beneath) {
    for (QObject* child : window.children())
        if (dynamic_cast<PromptsBeneath*>(child)) delete child;
    new PromptsBeneath(window, beneath);
    ActingWindow::watch();
    // The prompts are modal to the window beneath, and a window manager
    // raises that window with them; the window that keeps input stays above
    // both, so the user still reaches it while a prompt waits.
    if (!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) window.setWindowFlag(Qt::WindowStaysOnTopHint);
}

int titleBarWidth(const QWidget& window, const QString& title) {
    // Window managers write titles in a bold face, often wider than the
    // program's own title-bar font: the title is measured in the bold of the
    // larger of that font and the window's, with a tenth to spare.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    if (window.font().pointSizeF() > font.pointSizeF()) font.setPointSizeF(window.font().pointSizeF());
    if (window.font().pixelSize() > font.pixelSize()) font.setPixelSize(window.font().pixelSize());
    font.setBold(true);
    const int text = QFontMetrics(font).horizontalAdvance(title);
    // The window's icon and its three title-bar buttons (iconify, maximize,
    // close), each a title bar high, and the gaps around the title.
    const int bar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return text + text / 10 + 5 * bar + 24;
}

void reportError(const AppError& e) { reportError(ui(), e); }

void reportError(Ui& to, const AppError& e) {
    to.MsgBox(e.source() + QStringLiteral("-->") + e.description(), mb::OKOnly, QStringLiteral("Error"));
}

void reportErrorLong(const AppError& e) { reportErrorLong(ui(), e); }

void reportErrorLong(Ui& to, const AppError& e) {
    to.MsgBox(e.source() + QStringLiteral("-->") + QString::number(e.number()) + QStringLiteral(" Error Desc ") +
                  e.description(),
              mb::OKOnly, QStringLiteral("Error Message"));
}

// ---- QtUi -------------------------------------------------------------------

int QtUi::MsgBox(const QString& prompt, int style, const QString& title) {
    const ActingWindow::Resume resume;
    const PromptPlace place = promptPlace();
    QMessageBox box(place.parent);
    box.setWindowModality(place.modality);
    box.setWindowTitle(title.isEmpty() ? applicationTitle() : title);
    box.setText(prompt);
    switch (style & 0x70) {
        case mb::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case mb::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case mb::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case mb::Information:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
    }
    switch (style & 0x7) {
        case mb::OKCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case mb::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case mb::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        default:
            box.setStandardButtons(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Ok);
            break;
    }
    // A message box sizes itself to its text; a long title would be cut.
    // (After the icon and buttons: setting them lays the box out anew.)
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleBarWidth(box, box.windowTitle()), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
    placeBeside(box, place.keeping);
    new NoCloseUnder(box);
    // A busy pointer must not hide the question.
    const bool wasBusy = busyShown_;
    if (wasBusy) QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int r = box.exec();
    if (wasBusy) QApplication::restoreOverrideCursor();
    switch (r) {
        case QMessageBox::Yes:
            return mb::Yes;
        case QMessageBox::No:
            return mb::No;
        case QMessageBox::Cancel:
            return mb::Cancel;
        default:
            return mb::OK;
    }
}

QString QtUi::InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    const ActingWindow::Resume resume;
    const PromptPlace place = promptPlace();
    QInputDialog box(place.parent);
    box.setWindowModality(place.modality);
    box.setWindowTitle(title.isEmpty() ? applicationTitle() : title);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    const int width = titleBarWidth(box, box.windowTitle());
    box.setMinimumWidth(width);
    box.resize(std::max(width, box.sizeHint().width()), box.sizeHint().height());
    placeBeside(box, place.keeping);
    new NoCloseUnder(box);
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

FileChoice QtUi::ShowOpen(const QString& title, const QString& filter) {
    const ActingWindow::Resume resume;
    const QString f = QFileDialog::getOpenFileName(QApplication::activeWindow(), title, QString(), filter);
    if (f.isEmpty()) return {};
    return {f, QFileInfo(f).fileName()};
}

int QtUi::showModal(QDialog& dialog) {
    const ActingWindow::Resume resume;
    dialog.setWindowModality(Qt::ApplicationModal);
    return dialog.exec();
}

void QtUi::setBusyPointer(bool busy) {
    if (busy == busyShown_) return;
    busyShown_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// ---- BusyCounter --------------------------------------------------------------

void BusyCounter::Hourglass(bool display) {
    count_ += display ? 1 : -1;
    ui().setBusyPointer(count_ > 0);
}

}  // namespace orv

namespace orv {

QtUi::QtUi() = default;
QtUi::~QtUi() = default;

// A window of its own with a bar, shown only when the work lasts more than a
// moment; it goes when the work is done.
void QtUi::progress(const QString& label, qint64 done, qint64 total) {
    if (done >= total) {
        progress_.reset();
        return;
    }
    if (!progress_) {
        progress_ = std::make_unique<QProgressDialog>(label, QString(), 0, 1000);
        progress_->setWindowTitle(applicationTitle());
        progress_->setWindowModality(Qt::ApplicationModal);
        progress_->setMinimumDuration(500);
        progress_->setAutoClose(false);
        progress_->setAutoReset(false);
    }
    progress_->setLabelText(label);
    progress_->setValue(total > 0 ? int(done * 1000 / total) : 0);
}

}  // namespace orv
