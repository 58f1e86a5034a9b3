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

#include "xdesktop/RecorderOnTheDesktop.h"

using namespace orv;
using namespace orv::test;

namespace {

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
            // The close is handled before OK.
            pressClose(*r, GetParam().by);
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
