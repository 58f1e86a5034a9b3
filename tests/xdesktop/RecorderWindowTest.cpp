#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <memory>
#include <ostream>

#include "mainwindow/TranslationWindowFixture.h"
#include "media/SoundRecorderWindow.h"
#include "support/XDesktop.h"

using namespace orv;
using namespace orv::test;

namespace orv {
// The window kind as the test names show it.
void PrintTo(TranslationWindow::Kind kind, std::ostream* os) {
    *os << (kind == TranslationWindow::Kind::Choice ? "choice window" : "information window");
}
}  // namespace orv

namespace {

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

    QString recording() const { return real(QStringLiteral("Sound/Yoruba/aYoruba.wav")); }

    std::unique_ptr<Ui> previous;
    frmDataEnv* main = nullptr;
    // The file of the recorder the test works with.
    QString recorded;
    QPointer<QObject> nextBox;
};

class RecorderWindowTest : public RecorderOnTheDesktop, public ::testing::WithParamInterface<TranslationWindow::Kind> {
protected:
    TranslationWindow::Kind kind() const override { return GetParam(); }
};

// While "Do you want to replay Audio?" waits, the recorder lies above the
// window it was opened from, and a click on its Close button closes it.
TEST_P(RecorderWindowTest, TheRecorderLiesAboveItsWindowAndTakesAClickDuringTheQuestion) {
    bool asked = false, confirmed = false;
    whileTranslationWindowIsUp([&](TranslationWindow& w) {
        QTimer::singleShot(0, [&] {  // the replay question is up
            QPointer<QMessageBox> box = question();
            ASSERT_TRUE(box);
            EXPECT_EQ(box->text(), u"Do you want to replay Audio?");
            asked = true;
            QPointer<SoundRecorderWindow> r = SoundRecorderWindow::windowFor(recording());
            ASSERT_TRUE(r);
            EXPECT_TRUE(x().waitUntil([&] {
                return x().stackedInOrder({main, &w, box}) && x().stackedInOrder({&w, r});
            })) << x().describeStacking().toStdString();
            closeRecorder();
            answer(QMessageBox::No);
        });
        control<QRadioButton>(w, "Option1")->click();
        confirmed = confirm(w);
    });
    EXPECT_TRUE(asked);
    EXPECT_TRUE(confirmed);
}

// Closed through the window manager (its title-bar close box), the recorder
// leaves the translation window working: Enter confirms it.
TEST_P(RecorderWindowTest, TheTranslationWindowWorksOnAfterTheCloseBoxClosedTheRecorder) {
    bool confirmed = false;
    whileTranslationWindowIsUp([&](TranslationWindow& w) {
        QTimer::singleShot(0, [&] { answer(QMessageBox::No); });  // the replay question
        control<QRadioButton>(w, "Option1")->click();
        QPointer<SoundRecorderWindow> r = SoundRecorderWindow::windowFor(recording());
        ASSERT_TRUE(r);
        ASSERT_TRUE(x().waitUntil([&] { return x().stackedInOrder({&w, r}); })) << x().describeStacking().toStdString();
        const Closing closing(*r);
        x().requestClose(*r);
        ASSERT_TRUE(closing.gone());
        confirmed = confirm(w, By::Enter);
    });
    EXPECT_TRUE(confirmed);
}

// The same while the replay question waits.
TEST_P(RecorderWindowTest, TheTranslationWindowWorksOnAfterTheCloseBoxClosedTheRecorderDuringTheQuestion) {
    bool confirmed = false;
    whileTranslationWindowIsUp([&](TranslationWindow& w) {
        QTimer::singleShot(0, [&] {  // the replay question is up
            ASSERT_TRUE(question());
            QPointer<SoundRecorderWindow> r = SoundRecorderWindow::windowFor(recording());
            ASSERT_TRUE(r);
            const Closing closing(*r);
            x().requestClose(*r);
            EXPECT_TRUE(closing.gone());
            answer(QMessageBox::No);
        });
        control<QRadioButton>(w, "Option1")->click();
        confirmed = confirm(w);
    });
    EXPECT_TRUE(confirmed);
}

// The question has the keyboard while the recorder lies above it: Enter
// answers Yes, which plays the recording again and asks again; that second
// question has the keyboard too. The manager may grant the recorder's own
// requests for the keyboard after the question's, at any moment; here it
// does so each time the question has the keyboard, and the question takes
// it back before the user presses a key.
TEST_P(RecorderWindowTest, EnterAnswersTheReplayQuestion) {
    int asked = 0;
    bool confirmed = false;
    whileTranslationWindowIsUp([&](TranslationWindow& w) {
        QTimer::singleShot(0, [&] {  // the replay question is up
            ASSERT_TRUE(question());
            grantTheRecorderLate();
            QPointer<QMessageBox> box = questionOnceGrantsAreDone();
            ASSERT_TRUE(box);
            ++asked;
            onNextBox([&] {  // asked again after the replay
                ASSERT_TRUE(question());
                grantTheRecorderLate();
                QPointer<QMessageBox> again = questionOnceGrantsAreDone();
                ASSERT_TRUE(again);
                EXPECT_EQ(again->text(), u"Do you want to replay Audio?");
                ++asked;
                closeRecorder();
                answer(QMessageBox::No);
            });
            const Closing closing(*box);
            const std::string before = keyboardState();
            const KeysSeen keys;
            x().key("Return");
            ASSERT_TRUE(closing.gone()) << "Enter did not answer the question; before the key " << before
                                        << "; keys the program saw:" << keys.seen;
        });
        control<QRadioButton>(w, "Option1")->click();
        confirmed = confirm(w);
    });
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(confirmed);
}

// The manager moves the recorder while the question beside it is on its way
// to the screen, shown by the program and not yet framed: down by its title
// bar, as a manager does that puts a frame where the window was. The
// question's frame lies clear of the recorder's as soon as the manager has
// framed it, before the program has heard of either, and after. (The
// manager is held from the moment the second question is shown, so that
// this happens every time.)
TEST_P(RecorderWindowTest, TheQuestionLiesClearOfTheRecorderMovedBeforeTheQuestionWasFramed) {
    int asked = 0;
    std::unique_ptr<XDesktop::Hold> held;
    QPointer<SoundRecorderWindow> r;
    QRect before;  // the recorder's frame before it moves
    whileTranslationWindowIsUp([&](TranslationWindow& w) {
        QTimer::singleShot(0, [&] {  // the replay question is up
            ASSERT_TRUE(question());
            ++asked;
            r = SoundRecorderWindow::windowFor(recorded);
            ASSERT_TRUE(r);
            before = x().frameGeometry(*r);
            onNextBox(
                [&] {  // asked again after the replay, the manager held
                    QPointer<QMessageBox> again = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    ASSERT_TRUE(again && r);
                    EXPECT_FALSE(x().frameGeometry(*again).isValid()) << "the question was framed already";
                    ++asked;
                    held.reset();
                    // The manager has framed the question and moved the
                    // recorder; the program has not run since.
                    EXPECT_NE(x().frameGeometry(*r).topLeft(), before.topLeft());
                    EXPECT_TRUE(clearOfTheRecorder(*again)) << "as first framed: " << describeFrames(again);
                    EXPECT_TRUE(x().waitUntil([&] { return !again || !r || clearOfTheRecorder(*again); }))
                        << describeFrames(again);
                    closeRecorder();
                    answer(QMessageBox::No);
                },
                [&] {  // as the program shows it, before the manager hears of it
                    held = x().holdManager();
                    x().moveByManager(*r, before.topLeft() + QPoint(0, x().titleBarHeight(*r)));
                });
            answer(QMessageBox::Yes);
        });
        control<QRadioButton>(w, "Option1")->click();
        held.reset();
        EXPECT_TRUE(confirm(w));
    });
    EXPECT_EQ(asked, 2);
}

// The question lies beside the recorder, not under it, with the frames the
// window manager draws around both; and its title bar is wide enough for
// its whole title in the manager's title font.
TEST_P(RecorderWindowTest, TheQuestionLiesBesideTheRecorderWithItsTitleWhole) {
    bool asked = false;
    whileTranslationWindowIsUp([&](TranslationWindow& w) {
        QTimer::singleShot(0, [&] {  // the replay question is up
            QPointer<QMessageBox> box = question();
            ASSERT_TRUE(box);
            asked = true;
            EXPECT_EQ(box->windowTitle(), u"Audio Search and Play");
            QPointer<SoundRecorderWindow> r = SoundRecorderWindow::windowFor(recording());
            ASSERT_TRUE(r);
            EXPECT_TRUE(x().waitUntil([&] { return !box || !r || clearOfTheRecorder(*box); }))
                << "question " << describe(x().frameGeometry(*box)) << ", recorder " << describe(x().frameGeometry(*r));
            ASSERT_TRUE(box);
            EXPECT_TRUE(x().showsTitleWhole(*box));
            closeRecorder();
            answer(QMessageBox::No);
        });
        control<QRadioButton>(w, "Option1")->click();
        EXPECT_TRUE(confirm(w));
    });
    EXPECT_TRUE(asked);
}

INSTANTIATE_TEST_SUITE_P(BothWindows, RecorderWindowTest,
                         ::testing::Values(TranslationWindow::Kind::Information, TranslationWindow::Kind::Choice),
                         [](const auto& param) {
                             return param.param == TranslationWindow::Kind::Choice ? "Choice" : "Information";
                         });

}  // namespace

namespace {

// The ways a user opens our recorder from a translation window: its replay
// button, and the Igbo audio search that makes a missing recording.
enum class Road { Replay, CreateFile };
// How the user closes the recorder: its Close button, or the title bar's
// close box through the window manager.
enum class CloseBy { Button, CloseBox };

struct OwnBoxCase {
    const char* name;
    TranslationWindow::Kind kind;
    Road road;
    bool questionWaits;  // the road's last question still waits beneath the recorder
    CloseBy by;
};

void PrintTo(const OwnBoxCase& c, std::ostream* os) { *os << c.name; }

// On a machine without a sound device, the recorder's record button says so
// in a box of the recorder's own. While that box waits, the recorder can be
// neither used nor closed: a close under it is refused, and after OK the
// recorder is still there and works on.
class RecorderOwnBoxTest : public RecorderOnTheDesktop, public ::testing::WithParamInterface<OwnBoxCase> {
protected:
    void SetUp() override {
        RecorderOnTheDesktop::SetUp();
        audio->input = false;
        if (GetParam().road == Road::CreateFile) {
            recorded = real(QStringLiteral("Sound/Ibo/bIbo.wav"));
            control<QLineEdit>(*main, "Text3")->setText(QStringLiteral("bia"));
        }
    }
    TranslationWindow::Kind kind() const override { return GetParam().kind; }

    // The user's answer to the question up now, once it says `text`.
    void answerWhenAsked(const QString& text, QMessageBox::StandardButton button) {
        QPointer<QMessageBox> box = question();
        ASSERT_TRUE(box);
        ASSERT_EQ(box->text().toStdString(), text.toStdString());
        answer(button);
    }

    // Opens the recorder by the case's road; `whileItWaits` runs while the
    // road's last question waits beside the recorder, and answers it.
    void openRecorder(TranslationWindow& w, std::function<void()> whileItWaits) {
        if (GetParam().road == Road::Replay) {
            onNextBox(std::move(whileItWaits));
            control<QRadioButton>(w, "Option1")->click();
            return;
        }
        onNextBox([this, whileItWaits = std::move(whileItWaits)]() mutable {
            onNextBox([this, whileItWaits = std::move(whileItWaits)]() mutable {
                onNextBox(std::move(whileItWaits));  // the play question, once the recording is made
                answerWhenAsked(QStringLiteral("Audio File: ") + folder() + QStringLiteral("\\Sound\\Ibo\\bIbo.wav") +
                                    QStringLiteral("   Not Found, please create audio file displayed and save in "
                                                   "path specified"),
                                QMessageBox::Yes);
            });
            answerWhenAsked(QStringLiteral("No Audio Data exist, Record Audio?"), QMessageBox::Yes);
        });
        control<QToolButton>(w, "Option6")->click();
    }

    // The road's last question, answered so that the road ends.
    void endTheRoad() {
        if (GetParam().road == Road::Replay)
            answerWhenAsked(QStringLiteral("Do you want to replay Audio?"), QMessageBox::No);
        else
            answerWhenAsked(QStringLiteral("Play/Repeat Audio Play?"), QMessageBox::Cancel);
    }

    // The user presses the recorder's record button, and while the box that
    // says there is no sound device waits, closes the recorder as the case
    // says, then presses OK.
    void recordAndCloseUnderTheBox() {
        QPointer<SoundRecorderWindow> r = SoundRecorderWindow::windowFor(recorded);
        ASSERT_TRUE(r);
        bool answered = false;
        onNextBox([&] {
            QPointer<QMessageBox> box = question();
            ASSERT_TRUE(box);
            EXPECT_EQ(box->text().toStdString(),
                      "No sound device was found. Sound cannot be played or recorded on this computer; no file was "
                      "changed.");
            ASSERT_TRUE(r);
            // Whatever the X server sends after the close reaches the
            // program after it: the close is handled before OK.
            if (GetParam().by == CloseBy::Button)
                x().click(*control<QPushButton>(*r, "closeButton"));
            else
                EXPECT_TRUE(x().requestClose(*r));
            answer(QMessageBox::Ok);
            answered = true;
        });
        x().click(*control<QToolButton>(*r, "RecordButton"));
        ASSERT_TRUE(x().waitUntil([&] { return answered; }));
        ASSERT_TRUE(r) << "the recorder was closed under its own box";
        EXPECT_TRUE(r->isVisible()) << "the recorder was closed under its own box";
        EXPECT_TRUE(x().manages(r->winId()));
    }
};

TEST_P(RecorderOwnBoxTest, TheRecorderCannotBeClosedUnderItsOwnBoxAndWorksOnAfterIt) {
    bool confirmed = false;
    whileTranslationWindowIsUp([&](TranslationWindow& w) {
        openRecorder(w, [&] {
            if (GetParam().questionWaits) {
                recordAndCloseUnderTheBox();
                closeRecorder();
            }
            endTheRoad();
        });
        if (!GetParam().questionWaits) {
            recordAndCloseUnderTheBox();
            closeRecorder();
        }
        confirmed = confirm(w);
    });
    EXPECT_TRUE(confirmed);
}

const OwnBoxCase ownBoxCases[] = {
    {"ReplayThenCloseButton", TranslationWindow::Kind::Information, Road::Replay, false, CloseBy::Button},
    {"ReplayThenCloseBox", TranslationWindow::Kind::Information, Road::Replay, false, CloseBy::CloseBox},
    {"ReplayQuestionWaitsCloseButton", TranslationWindow::Kind::Choice, Road::Replay, true, CloseBy::Button},
    {"CreateFileThenCloseButton", TranslationWindow::Kind::Choice, Road::CreateFile, false, CloseBy::Button},
    {"CreateFileThenCloseBox", TranslationWindow::Kind::Choice, Road::CreateFile, false, CloseBy::CloseBox},
    {"CreateFileQuestionWaitsCloseBox", TranslationWindow::Kind::Information, Road::CreateFile, true,
     CloseBy::CloseBox},
};

INSTANTIATE_TEST_SUITE_P(Roads, RecorderOwnBoxTest, ::testing::ValuesIn(ownBoxCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
