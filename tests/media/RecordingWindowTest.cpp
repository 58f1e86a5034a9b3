/*
 * Drives the recording window through its real buttons against a fake audio device and then
 * measures the WAV file on disk. The path to record into travels through AUDIODATA in the shared
 * RecordingFile state, which has to be set before the window loads, because loading opens that
 * file. A take stays with the MciDevice until "Exit" writes it, so the length of the file tells
 * whether a save took place. Scripted dialogs run their lambda while showModal() is active, and
 * verifyDone() checks that the scripted steps were used up.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "media/AUDIO.h"
#include "media/MciControlBar.h"
#include "platform/AudioMci.h"
#include "platform/WavFile.h"
#include "support/Controls.h"
#include "support/AppFixture.h"
#include "support/AudioFakes.h"
#include "media/RecordingFile.h"

using namespace orv;
using namespace orv::test;

namespace {

// The recording window on its own: it opens the file named by AUDIODATA and
// saves a take into it only through "Exit".
class RecordingWindowTest : public AppFixture {
protected:
    // The fake device is installed before a window is loaded, and the file starts at exactly 1.0
    // second, which the tests use as the mark of an unchanged file.
    void SetUp() override {
        AppFixture::SetUp();
        audio = installFakeAudio(*ctx);
        writeWav(QStringLiteral("Sound/Ibo/5Ibo.wav"), 1.0);
        app().state<media::RecordingFile>().AUDIODATA = folder() + QStringLiteral("\\Sound\\Ibo\\5Ibo.wav");
    }
    // Returns the length of a WAV file, or -1 when it cannot be probed, so a missing or damaged
    // file never passes for a real length.
    double seconds(const QString& relative) {
        wav::Info i;
        return wav::probe(folder() + u'/' + relative, &i) ? i.seconds() : -1;
    }
    // Lets a test take the sound input away or count the captures; set anew in SetUp().
    FakeAudioDevice* audio = nullptr;
};

TEST_F(RecordingWindowTest, LoadingOpensTheFileReadyToRecord) {
    AUDIO& w = form<AUDIO>().ensureLoaded();
    MciDevice& m = *control<MciDevice>(w, "mmcAudio");
    EXPECT_EQ(w.windowTitle(), u"Record Audio Data");
    EXPECT_EQ(control<QPushButton>(w, "STOP")->text(), u"Exit");
    EXPECT_EQ(control<MciControlBar>(w, "mmcAudio")->toolTip(),
              u"Record Audio data by pressing the button with black circle, then stop recording with button with black "
              u"rectangle");
    // Loading sends Stop and Close ahead of Open, so whatever the device had open is let go before
    // the new file is taken.
    EXPECT_EQ(m.history(), (QStringList{u"Stop"_qs, u"Close"_qs, u"Open"_qs}));
    EXPECT_FALSE(m.Notify);
    EXPECT_TRUE(m.Wait);
    EXPECT_FALSE(m.Shareable);
    EXPECT_FALSE(m.AutoEnable);
    EXPECT_TRUE(m.RecordEnabled);
    EXPECT_TRUE(m.RecordVisible);
    EXPECT_EQ(m.RecordMode, 0);
    EXPECT_TRUE(m.isOpen());
    EXPECT_TRUE(control<QToolButton>(w, "RecordButton")->isEnabled());
    // Stop has nothing to end until a recording runs, so only Record can be pressed at first.
    EXPECT_FALSE(control<QToolButton>(w, "StopButton")->isEnabled());
    form<AUDIO>().unload();
}

TEST_F(RecordingWindowTest, ExitWithoutARecordingLeavesTheFileAsItWas) {
    ui->modal(QStringLiteral("AUDIO"), [](QDialog& d) {
        control<QPushButton>(d, "STOP")->click();
        return 0;
    });
    form<AUDIO>().showModal();
    ui->verifyDone();
    EXPECT_DOUBLE_EQ(seconds(QStringLiteral("Sound/Ibo/5Ibo.wav")), 1.0);
    EXPECT_FALSE(form<AUDIO>().isLoaded());
}

TEST_F(RecordingWindowTest, ClosingTheWindowSavesNothingAndTheNextShowingLoadsAnew) {
    ui->modal(QStringLiteral("AUDIO"), [](QDialog& d) {
        auto& w = static_cast<AUDIO&>(d);
        control<QToolButton>(w, "RecordButton")->click();
        control<QToolButton>(w, "StopButton")->click();
        // Proves that there is a take to lose; otherwise the unchanged length checked below would
        // show nothing.
        EXPECT_TRUE(control<MciDevice>(w, "mmcAudio")->hasUnsavedTake());
        w.close();  // the close box
        return 0;
    });
    form<AUDIO>().showModal();
    EXPECT_DOUBLE_EQ(seconds(QStringLiteral("Sound/Ibo/5Ibo.wav")), 1.0);
    // Hidden files are listed too, so a temporary file left behind by the dropped take would fail
    // this comparison.
    EXPECT_TRUE(QDir(folder() + QStringLiteral("/Sound/Ibo")).entryList(QDir::Files | QDir::Hidden) ==
                QStringList{u"5Ibo.wav"_qs});

    // The next showing opens the file the next recording step names.
    writeWav(QStringLiteral("Sound/Hausa/6Hausa.wav"), 1.0);
    app().state<media::RecordingFile>().AUDIODATA = folder() + QStringLiteral("\\Sound\\Hausa\\6Hausa.wav");
    ui->modal(QStringLiteral("AUDIO"), [&](QDialog& d) {
        auto& w = static_cast<AUDIO&>(d);
        EXPECT_EQ(control<MciDevice>(w, "mmcAudio")->openPath(), folder() + QStringLiteral("/Sound/Hausa/6Hausa.wav"));
        control<QToolButton>(w, "RecordButton")->click();
        // Stop is not pressed first.
        control<QPushButton>(w, "STOP")->click();  // Exit ends the recording and saves it
        return 0;
    });
    form<AUDIO>().showModal();
    ui->verifyDone();
    // The old sound was 1.0 second long, so 0.5 can only come from the new take, which replaced
    // the file and was not appended to it.
    EXPECT_DOUBLE_EQ(seconds(QStringLiteral("Sound/Hausa/6Hausa.wav")), 0.5);
}

TEST_F(RecordingWindowTest, AFileThatCannotBeOpenedIsToldAndNothingChanges) {
    app().state<media::RecordingFile>().AUDIODATA.clear();
    // The message is scripted ahead of showModal() because the failed opening happens while the
    // window loads.
    ui->msg(QStringLiteral("No sound file was named."), mb::OK, QStringLiteral("Record Audio Data"), 48);
    ui->modal(QStringLiteral("AUDIO"), [](QDialog& d) {
        auto& w = static_cast<AUDIO&>(d);
        EXPECT_FALSE(control<QToolButton>(w, "RecordButton")->isEnabled());
        EXPECT_EQ(control<QLabel>(w, "Status")->text(), u"No sound file was named.");
        control<QPushButton>(w, "STOP")->click();
        return 0;
    });
    form<AUDIO>().showModal();
    ui->verifyDone();
    EXPECT_FALSE(form<AUDIO>().isLoaded());
    // The device was never asked to record.
    EXPECT_EQ(audio->captures, 0);
}

TEST_F(RecordingWindowTest, ARecordButtonWithoutASoundInputIsToldAndChangesNothing) {
    audio->input = false;
    ui->modal(QStringLiteral("AUDIO"), [&](QDialog& d) {
        auto& w = static_cast<AUDIO&>(d);
        // Scripted inside the dialog, since this message belongs to the click on Record and not to
        // loading. With no take made, the following "Exit" has nothing to save and the file keeps
        // its 1.0 second.
        ui->msg(
            QStringLiteral(
                "No sound device was found. Sound cannot be played or recorded on this computer; no file was changed."),
            mb::OK, QString(), 48);
        control<QToolButton>(w, "RecordButton")->click();
        control<QPushButton>(w, "STOP")->click();
        return 0;
    });
    form<AUDIO>().showModal();
    ui->verifyDone();
    EXPECT_DOUBLE_EQ(seconds(QStringLiteral("Sound/Ibo/5Ibo.wav")), 1.0);
}

TEST_F(RecordingWindowTest, AFailedSaveIsToldAndTheWindowStaysOpen) {
    ui->modal(QStringLiteral("AUDIO"), [&](QDialog& d) {
        auto& w = static_cast<AUDIO&>(d);
        control<QToolButton>(w, "RecordButton")->click();
        control<QToolButton>(w, "StopButton")->click();
        // Something took the file's place: the take cannot replace it.
        QFile::remove(folder() + QStringLiteral("/Sound/Ibo/5Ibo.wav"));
        // Making the subfolder x turns "5Ibo.wav" itself into a folder that is not empty, which a
        // file cannot replace; the system's reason for that ends the expected message.
        QDir().mkpath(folder() + QStringLiteral("/Sound/Ibo/5Ibo.wav/x"));
        ui->msg(QStringLiteral("The recording could not be saved to \"5Ibo.wav\": Is a directory"), mb::OK,
                QStringLiteral("Record Audio Data"), 48);
        control<QPushButton>(w, "STOP")->click();
        EXPECT_TRUE(form<AUDIO>().isLoaded());
        // The take outlives the failed save, so the user could still try again.
        EXPECT_TRUE(control<MciDevice>(w, "mmcAudio")->hasUnsavedTake());
        // Closing drops the take, and the window is unloaded although nothing was saved.
        w.close();
        return 0;
    });
    form<AUDIO>().showModal();
    ui->verifyDone();
    EXPECT_FALSE(form<AUDIO>().isLoaded());
}

}  // namespace
