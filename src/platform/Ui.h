#pragma once

#include <QString>
#include <memory>
#include <utility>

class QDialog;
class QProgressDialog;
class QWidget;

namespace orv {

class AppError;

// Message box styles and answers, with the classic values the program's
// messages are written in.
namespace mb {
inline constexpr int OKOnly = 0;
inline constexpr int OKCancel = 1;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;

inline constexpr int OK = 1;
inline constexpr int Cancel = 2;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace mb

struct FileChoice {
    QString FileName;   // full path; "" when cancelled
    QString FileTitle;  // name without folder; "" when cancelled
};

// Every prompt the program puts before the user goes through this service:
// the real one shows Qt dialogs, the tests' scripted one answers in order.
class Ui {
public:
    virtual ~Ui() = default;

    // Returns mb::OK, Cancel, Yes or No. Esc answers as the close box does.
    virtual int MsgBox(const QString& prompt, int style = mb::OKOnly, const QString& title = {}) = 0;
    // The typed text, or "" when cancelled.
    virtual QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {}) = 0;
    virtual FileChoice ShowOpen(const QString& title = {}, const QString& filter = {}) = 0;
    // Shows `dialog` application-modal and returns its result when it closes.
    virtual int showModal(QDialog& dialog) = 0;
    // Turns the application's busy pointer on or off.
    virtual void setBusyPointer(bool busy) = 0;
    // How far a long piece of work before any window has come; the last
    // call has done == total. Shows nothing unless a Ui shows it.
    virtual void progress(const QString& label, qint64 done, qint64 total) {
        (void)label, (void)done, (void)total;
    }

    static Ui& current();
    // Installs `ui` and returns the one it replaced.
    static std::unique_ptr<Ui> install(std::unique_ptr<Ui> ui);
};

inline Ui& ui() { return Ui::current(); }

// A long piece of work's progress, shown through the Ui; it ends on every
// way out of the work, errors included, so that no progress window is left
// behind a failure.
class ProgressScope {
public:
    explicit ProgressScope(QString label) : label_(std::move(label)) {}
    ~ProgressScope() { ui().progress(label_, 1, 1); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;
    void operator()(qint64 done, qint64 total) const { ui().progress(label_, done, total); }

private:
    QString label_;
};

// The program's name as shown in message boxes that give no title.
QString applicationTitle();

// Names the application for the system (name and version), leaving the
// window titles exactly as the windows and messages give them.
void nameApplication();

// Lets `window`, opened modal above `beneath` and shown without waiting,
// take input while the program's prompts go on: message and input boxes
// asked while it is the top modal window block `beneath` and its parents
// only, not `window`; those `window`'s own handlers ask block it like every
// other window, so that it cannot be closed under them.
void keepUsableDuringPrompts(QWidget& window, QWidget& beneath);

// The width a window needs for `title` to show in full in its title bar.
int titleBarWidth(const QWidget& window, const QString& title);

// The two forms of the handlers' error message: "source-->description"
// under "Error", and the longer one under "Error Message".
void reportError(const AppError& e);
void reportError(Ui& ui, const AppError& e);
void reportErrorLong(const AppError& e);
void reportErrorLong(Ui& ui, const AppError& e);

// Qt-backed prompts. While a message or input box waits, a request to close
// a window it keeps input from is refused, also where that window's own close
// is what asked it: the answer alone decides whether that close goes on.
class QtUi : public Ui {
public:
    QtUi();
    ~QtUi() override;
    int MsgBox(const QString& prompt, int style, const QString& title) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    FileChoice ShowOpen(const QString& title, const QString& filter) override;
    int showModal(QDialog& dialog) override;
    void setBusyPointer(bool busy) override;
    void progress(const QString& label, qint64 done, qint64 total) override;

private:
    bool busyShown_ = false;
    std::unique_ptr<QProgressDialog> progress_;
};

// A window's busy counter: each "on" adds one, each "off" takes one away, and
// the busy pointer shows while this counter is above zero.
class BusyCounter {
public:
    void Hourglass(bool display);
    int value() const { return count_; }
    void reset(int to) { count_ = to; }

private:
    int count_ = 0;
};

// Raises the counter for a scope and lowers it again on every way out,
// errors included.
class BusyScope {
public:
    explicit BusyScope(BusyCounter& c) : c_(c) { c_.Hourglass(true); }
    ~BusyScope() {
        if (!released_) c_.Hourglass(false);
    }
    void release() {
        if (!released_) c_.Hourglass(false);
        released_ = true;
    }

private:
    BusyCounter& c_;
    bool released_ = false;
};

// Lowers the counter while a window is shown modally over a busy spell, so
// the user gets the normal pointer there, and raises it again when the
// window has closed, errors included.
class BusyPause {
public:
    explicit BusyPause(BusyCounter& c) : c_(c) { c_.Hourglass(false); }
    ~BusyPause() { c_.Hourglass(true); }
    BusyPause(const BusyPause&) = delete;
    BusyPause& operator=(const BusyPause&) = delete;

private:
    BusyCounter& c_;
};

}  // namespace orv
