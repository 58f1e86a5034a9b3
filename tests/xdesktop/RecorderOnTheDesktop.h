#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "mainwindow/TranslationWindowFixture.h"
#include "media/SoundRecorderWindow.h"
#include "support/XDesktop.h"

namespace orv {
// The window kind as the test names show it.
inline void PrintTo(TranslationWindow::Kind kind, std::ostream* os) {
    *os << (kind == TranslationWindow::Kind::Choice ? "choice window" : "information window");
}
}  // namespace orv

namespace orv::test {

// How the user closes the recorder: its Close button, or the title bar's
// close box through the window manager.
enum class CloseBy { Button, CloseBox };

// Our own recorder opened by the replay button of a translation window, on
// a real screen with a window manager: where the manager stacks it, whether
// a click through the X server reaches it while the replay question waits,
// and whether the translation window works on however the recorder closed.
// Every prompt here is the program's real one; the user answers it with the
// mouse, through the server.
class RecorderOnTheDesktop : public TranslationWindowTest {
protected:
    void SetUp() override {
        TranslationWindowTest::SetUp();
        writeWav(QStringLiteral("Sound/Yoruba/aYoruba.wav"), 0.1);
        add("apple", {{"Yoruba", "<1.1> apu"}, {"Yorubasound", "\\Sound\\Yoruba\\aYoruba.wav"}});
        // Its Igbo recording is not made yet.
        add("bread", {{"Yoruba", "<1.1> buredi"}, {"Ibo", "<1.1> bia"}, {"Ibosound", "\\Sound\\Ibo\\bIbo.wav"}});
        ctx->settings().Sound_Recorder_Program.clear();  // our own recorder
        recorded = recording();
        previous = Ui::install(std::make_unique<QtUi>());
        main = &openMain();
        moveTo("apple");
        ASSERT_TRUE(x().waitUntil([this] { return x().stackedInOrder({main}); }))
            << x().describeStacking().toStdString();
    }

    void TearDown() override {
        delete nextBox.data();  // a box that never came
        Ui::install(std::move(previous));
        TranslationWindowTest::TearDown();
    }

    static XDesktop& x() { return XDesktop::current(); }
    virtual TranslationWindow::Kind kind() const = 0;
    bool choice() const { return kind() == TranslationWindow::Kind::Choice; }

    // The translation window of the test's kind, once it is up.
    TranslationWindow* translationWindow() const {
        if (choice()) return form<Language_Translation_Option>().loaded();
        return form<Language_Translation_info_only>().loaded();
    }

    // Shows the translation window and runs `act` while it is up.
    void whileTranslationWindowIsUp(std::function<void(TranslationWindow&)> act) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            TranslationWindow* w = translationWindow();
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(x().waitUntil([&] {
                return x().stackedInOrder({main, w});
            })) << x().describeStacking().toStdString();
            ran = true;
            act(*w);
        });
        if (choice())
            prompts->choice(QStringLiteral("<1> apu"));
        else
            prompts->info(QStringLiteral("apu"));
        EXPECT_TRUE(ran);
    }

    // The question box that is up, once the window manager has put it on
    // the screen and it has the keyboard, as the program asks for it after
    // the recorder came up.
    QMessageBox* question() const {
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return nullptr;
        const bool up = x().waitUntil([&] {
            return !box || (x().stackedInOrder({box}) && box->isActiveWindow() && x().activeWindow() == box->winId());
        });
        EXPECT_TRUE(up) << x().describeStacking().toStdString() << "; "
                        << (box ? box->text().toStdString() : std::string("gone")) << ", active in the program: "
                        << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                                         : "none");
        return box;
    }

    // Runs `act` once the next message box the program shows is up, while
    // it waits for its answer; `asShown` runs as the program shows it, before
    // the box goes to the X server.
    void onNextBox(std::function<void()> act, std::function<void()> asShown = {}) {
        struct NextBox : QObject {
            std::function<void()> act, asShown;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched)) {
                    qApp->removeEventFilter(this);
                    if (asShown) asShown();
                    QTimer::singleShot(0, [act = std::move(act)] { act(); });
                    deleteLater();
                }
                return false;
            }
        };
        auto* next = new NextBox;
        next->act = std::move(act);
        next->asShown = std::move(asShown);
        qApp->installEventFilter(next);
        delete nextBox.data();
        nextBox = next;
    }

    // A window the user closes: gone() waits until the program has closed
    // it and the window manager has taken it off the screen, so that the
    // next click cannot land on it.
    struct Closing {
        explicit Closing(QWidget& w) : window(&w), id(w.winId()) {}
        bool gone() const {
            return x().waitUntil([this] { return (!window || !window->isVisible()) && !x().manages(id); });
        }
        QPointer<QWidget> window;
        unsigned long id;
    };

    // True when `box` and the recorder, if one is up, are framed and apart
    // on the screen.
    bool clearOfTheRecorder(const QWidget& box) const {
        const QRect frame = x().frameGeometry(box);
        const SoundRecorderWindow* r = SoundRecorderWindow::windowFor(recorded);
        if (!frame.isValid()) return false;
        if (!r || !r->isVisible()) return true;
        const QRect recorder = x().frameGeometry(*r);
        return recorder.isValid() && !recorder.intersects(frame);
    }

    // Who has the keyboard, as the X server, the manager and the program
    // say, for failure messages.
    std::string keyboardState() const {
        const auto name = [](const QWidget* w) {
            if (!w) return std::string("none");
            return w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                             : w->objectName().toStdString();
        };
        return "X focus " + x().describeWindow(x().inputFocus()).toStdString() + ", manager's active " +
               x().describeWindow(x().activeWindow()).toStdString() + ", program's active " +
               name(QApplication::activeWindow());
    }

    // The keys the program is handed while it lives, with the objects they go
    // to, for failure messages.
    struct KeysSeen : QObject {
        KeysSeen() { qApp->installEventFilter(this); }
        bool eventFilter(QObject* to, QEvent* event) override {
            if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
                seen += std::string(event->type() == QEvent::KeyPress ? " press to " : " release to ") +
                        to->metaObject()->className();
            return false;
        }
        std::string seen;
    };

    // The question once the manager has granted every request for the
    // keyboard made so far, and the question has taken it back where the
    // recorder got it: no grant is left to come before the user's key.
    QMessageBox* questionOnceGrantsAreDone() const {
        x().settle();
        return question();
    }

    // The manager grants the recorder a request for the keyboard it made
    // before the question's own, once the program has the grant.
    void grantTheRecorderLate() {
        QPointer<SoundRecorderWindow> r = SoundRecorderWindow::windowFor(recorded);
        ASSERT_TRUE(r);
        struct Granted : QObject {
            bool granted = false;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::WindowActivate) granted = true;
                return false;
            }
        } granted;
        r->installEventFilter(&granted);
        x().activate(*r);
        EXPECT_TRUE(x().waitUntil([&] { return granted.granted || !r; })) << x().describeStacking().toStdString();
        if (r) r->removeEventFilter(&granted);
    }

    // Where `box` and the recorder lie, for failure messages.
    std::string describeFrames(const QWidget* box) const {
        const SoundRecorderWindow* r = SoundRecorderWindow::windowFor(recorded);
        return "box " + (box ? describe(x().frameGeometry(*box)) : std::string("gone")) + ", recorder " +
               (r ? describe(x().frameGeometry(*r)) : std::string("gone"));
    }

    // The user answers the question that is up with a click on `button`.
    void answer(QMessageBox::StandardButton button) {
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        // The program keeps the question clear of the recorder, which lies
        // above it; the click waits until it is.
        ASSERT_TRUE(x().waitUntil([&] { return !box || (x().stackedInOrder({box}) && clearOfTheRecorder(*box)); }))
            << x().describeStacking().toStdString() << "; " << describeFrames(box);
        const Closing closing(*box);
        x().click(*box->button(button));
        EXPECT_TRUE(closing.gone()) << describeFrames(box) << "; " << x().describeStacking().toStdString();
    }

    // The user confirms the translation window with a click on OK, or with
    // Enter; true when the window took it and closed. A window that did not
    // is closed here, so the test goes on.
    enum class By { Click, Enter };
    bool confirm(TranslationWindow& w, By by = By::Click) {
        const Closing closing(w);
        if (by == By::Enter)
            x().key("Return");
        else
            x().click(*control<QPushButton>(w, "Command2"));
        const bool closed = closing.gone();
        if (!closed && closing.window) closing.window->close();
        return closed;
    }

    // The user closes the recorder with its Close button, so that it no
    // longer lies over the translation window's buttons.
    void closeRecorder() {
        QPointer<SoundRecorderWindow> r = SoundRecorderWindow::windowFor(recorded);
        ASSERT_TRUE(r);
        const Closing closing(*r);
        x().click(*control<QPushButton>(*r, "closeButton"));
        EXPECT_TRUE(closing.gone()) << x().describeStacking().toStdString();
    }

    // The user's answer to the question up now, once it says `text`.
    void answerWhenAsked(const QString& text, QMessageBox::StandardButton button) {
        QPointer<QMessageBox> box = question();
        ASSERT_TRUE(box);
        ASSERT_EQ(box->text().toStdString(), text.toStdString());
        answer(button);
    }

    // The user asks the recorder to close, as `by` says. Whatever the X
    // server sends after it reaches the program after it.
    void pressClose(SoundRecorderWindow& r, CloseBy by) {
        if (by == CloseBy::Button)
            x().click(*control<QPushButton>(r, "closeButton"));
        else
            EXPECT_TRUE(x().requestClose(r));
    }

    QString recording() const { return real(QStringLiteral("Sound/Yoruba/aYoruba.wav")); }

    std::unique_ptr<Ui> previous;
    frmDataEnv* main = nullptr;
    // The file of the recorder the test works with.
    QString recorded;
    QPointer<QObject> nextBox;
};

}  // namespace orv::test
