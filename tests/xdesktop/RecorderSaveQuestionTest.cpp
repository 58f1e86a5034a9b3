#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/AppError.h"
#include "platform/WavFile.h"
#include "xdesktop/RecorderOnTheDesktop.h"

using namespace orv;
using namespace orv::test;

namespace {

// The user's answer to the recorder's question whether to save a new take:
// Yes saves, or fails where the recording's folder is gone meanwhile.
enum class Answer { Cancel, No, Yes, YesFolderGone };

struct SaveCase {
    const char* name;
    TranslationWindow::Kind kind;
    bool replayWaits;                    // the replay question still waits beneath the recorder
    CloseBy asks;                        // the close that brings the question
    std::vector<CloseBy> underQuestion;  // closes the user tries while it waits
    Answer answer;
    std::vector<CloseBy> underFailure;  // closes the user tries while the failed save is shown
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

QMessageBox::StandardButton button(Answer a) {
    switch (a) {
        case Answer::Cancel:
            return QMessageBox::Cancel;
        case Answer::No:
            return QMessageBox::No;
        default:
            return QMessageBox::Yes;
    }
}

const char* const kQuestion = "Save the new recording to \"aYoruba.wav\"?";
const char* const kTitle = "Sound Recorder - aYoruba.wav";
const char* const kTake = "New recording of 0.5 s, not saved yet.";

// Our recorder, closed with a new take, asks from its own close whether to
// save it. While that question waits, and while a failed save is shown, the
// recorder cannot be closed, by its Close button or by the close box; the
// answer alone decides: Cancel leaves it up with its take, No closes it, Yes
// saves and closes it, or, where the save fails, leaves it up with its take
// until the user closes it again.
class RecorderSaveQuestionTest : public RecorderOnTheDesktop, public ::testing::WithParamInterface<SaveCase> {
protected:
    TranslationWindow::Kind kind() const override { return GetParam().kind; }

    // Notes the recorder leaving the screen while one of its boxes waits.
    struct LeavesUnderItsBox : QObject {
        explicit LeavesUnderItsBox(QWidget& recorder) { recorder.installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Hide && waiting && waiting->isVisible()) left = true;
            return false;
        }
        QPointer<QMessageBox> waiting;
        bool left = false;
    };

    // The user records a take with the recorder's buttons and stops it.
    void recordATake(SoundRecorderWindow& r) {
        QLabel* status = control<QLabel>(r, "Status");
        ASSERT_TRUE(status);
        x().click(*control<QToolButton>(r, "RecordButton"));
        ASSERT_TRUE(x().waitUntil([&] { return control<QToolButton>(r, "StopButton")->isEnabled(); }))
            << status->text().toStdString();
        x().click(*control<QToolButton>(r, "StopButton"));
        ASSERT_TRUE(x().waitUntil([&] { return status->text() == kTake; })) << status->text().toStdString();
    }

    // The box the recorder shows now, as the user finds it: its text, title
    // and buttons whole.
    QMessageBox* recordersBox(const char* text, QMessageBox::StandardButtons buttons) {
        QMessageBox* box = question();
        if (!box) return nullptr;
        EXPECT_EQ(box->text().toStdString(), text);
        EXPECT_EQ(box->windowTitle().toStdString(), kTitle);
        EXPECT_EQ(box->standardButtons(), buttons);
        return box;
    }

    // The user closes the recorder as `by` says, tries `closes` while the
    // question waits, and gives `reply`; `beforeReply` runs just before the
    // reply. Returns once the recorder's close has been handled.
    void closeAndAnswer(SoundRecorderWindow& r, CloseBy by, const std::vector<CloseBy>& closes,
                        QMessageBox::StandardButton reply, const std::function<void()>& beforeReply = {}) {
        bool asked = false;
        onNextBox([&] {
            QPointer<QMessageBox> box =
                recordersBox(kQuestion, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            ASSERT_TRUE(box);
            asked = true;
            watch->waiting = box;
            for (CloseBy c : closes) pressClose(r, c);
            if (beforeReply) beforeReply();
            answer(reply);
        });
        pressClose(r, by);
        EXPECT_TRUE(x().waitUntil([&] { return asked && !watch->waiting; }));
        EXPECT_FALSE(watch->left) << "the recorder left the screen under its own box";
    }

    // The save fails: the recording's folder is gone. The user tries the
    // case's closes while the failure is shown, and presses OK.
    void failTheSave(SoundRecorderWindow& r) {
        ASSERT_TRUE(QDir(real(QStringLiteral("Sound/Yoruba"))).removeRecursively());
        onNextBox([&r, this] {
            QPointer<QMessageBox> box = recordersBox(
                "The recording could not be saved to \"aYoruba.wav\": No such file or directory", QMessageBox::Ok);
            ASSERT_TRUE(box);
            watch->waiting = box;
            for (CloseBy c : GetParam().underFailure) pressClose(r, c);
            answer(QMessageBox::Ok);
        });
    }

    // The recorder is up, with the take not saved yet.
    void expectUpWithItsTake(const QPointer<SoundRecorderWindow>& r, unsigned long id) {
        ASSERT_TRUE(r) << "the recorder is gone";
        EXPECT_TRUE(r->isVisible()) << "the recorder was closed";
        EXPECT_TRUE(x().manages(id)) << x().describeStacking().toStdString();
        EXPECT_EQ(control<QLabel>(*r, "Status")->text().toStdString(), kTake);
    }

    // The length of the recording's file in milliseconds; -1 when it
    // cannot be read.
    qint64 soundMs() const {
        try {
            const wav::Reader sound(recorded);
            return sound.frames() * 1000 / sound.format().sampleRate;
        } catch (const AppError&) {
            return -1;
        }
    }

    // Records a take, closes the recorder and answers as the case says; a
    // recorder left up is then closed again by the user, who tries the close
    // box under the question once more.
    void recordCloseAndAnswer() {
        const SaveCase& c = GetParam();
        QPointer<SoundRecorderWindow> r = SoundRecorderWindow::windowFor(recorded);
        ASSERT_TRUE(r);
        recordATake(*r);
        const QByteArray before = bytes(QStringLiteral("Sound/Yoruba/aYoruba.wav"));
        watch.emplace(*r);
        const Closing closing(*r);
        closeAndAnswer(*r, c.asks, c.underQuestion, button(c.answer), [&] {
            if (c.answer == Answer::YesFolderGone) failTheSave(*r);
        });
        switch (c.answer) {
            case Answer::Cancel:
                expectUpWithItsTake(r, closing.id);
                ASSERT_TRUE(r);
                closeAndAnswer(*r, CloseBy::Button, {CloseBy::CloseBox}, QMessageBox::Yes);
                EXPECT_TRUE(closing.gone());
                EXPECT_EQ(soundMs(), 500);
                break;
            case Answer::No:
                EXPECT_TRUE(closing.gone());
                EXPECT_EQ(bytes(QStringLiteral("Sound/Yoruba/aYoruba.wav")), before);
                break;
            case Answer::Yes:
                EXPECT_TRUE(closing.gone());
                EXPECT_EQ(soundMs(), 500);
                break;
            case Answer::YesFolderGone:
                expectUpWithItsTake(r, closing.id);
                ASSERT_TRUE(r);
                closeAndAnswer(*r, CloseBy::Button, {CloseBy::CloseBox}, QMessageBox::No);
                EXPECT_TRUE(closing.gone());
                break;
        }
    }

    std::optional<LeavesUnderItsBox> watch;
};

TEST_P(RecorderSaveQuestionTest, OnlyTheAnswerDecidesWhetherTheRecorderCloses) {
    const QString replay = QStringLiteral("Do you want to replay Audio?");
    bool confirmed = false;
    whileTranslationWindowIsUp([&](TranslationWindow& w) {
        onNextBox([&] {  // the replay question
            if (GetParam().replayWaits) recordCloseAndAnswer();
            answerWhenAsked(replay, QMessageBox::No);
        });
        control<QRadioButton>(w, "Option1")->click();
        if (!GetParam().replayWaits) recordCloseAndAnswer();
        confirmed = confirm(w);
    });
    EXPECT_TRUE(confirmed);
}

// Each close the user tries: the Close button, or the close box.
constexpr CloseBy Button = CloseBy::Button, Box = CloseBy::CloseBox;
constexpr TranslationWindow::Kind Info = TranslationWindow::Kind::Information, Choice = TranslationWindow::Kind::Choice;
const SaveCase saveCases[] = {
    {"CloseButtonThenCloseBoxCancel", Info, false, Button, {Box}, Answer::Cancel, {}},
    {"CloseButtonThenBothCancelReplayWaits", Choice, true, Button, {Button, Box}, Answer::Cancel, {}},
    {"CloseBoxThenBothCancel", Choice, false, Box, {Button, Box}, Answer::Cancel, {}},
    {"CloseButtonThenCloseBoxNoReplayWaits", Info, true, Button, {Box}, Answer::No, {}},
    {"CloseBoxThenCloseButtonNo", Info, false, Box, {Button}, Answer::No, {}},
    {"CloseButtonThenCloseBoxYes", Choice, false, Button, {Box}, Answer::Yes, {}},
    {"CloseButtonYesFolderGoneThenBoth", Info, false, Button, {}, Answer::YesFolderGone, {Button, Box}},
    {"CloseBoxYesFolderGoneThenBoth", Choice, false, Box, {Box}, Answer::YesFolderGone, {Button, Box}},
    {"CloseButtonYesFolderGoneThenCloseBoxReplayWaits", Choice, true, Button, {Button}, Answer::YesFolderGone, {Box}},
};

INSTANTIATE_TEST_SUITE_P(Roads, RecorderSaveQuestionTest, ::testing::ValuesIn(saveCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
