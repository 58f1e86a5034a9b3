/*
 * Exercises the buttons that play, record, show and import an entry's media, checking the database
 * row, the files on disk and the state left in the window together. A test first stores paths and
 * writes files, then calls open(), which shows the main window and moves the shared recordset to
 * the entry "child". Answers to questions and dialogs are queued on ui before the click, and
 * verifyDone() confirms they were all asked for. Sound lengths serve as fingerprints: 1.0 second
 * is the blank template, 0.5 the fake device's usual take, and other lengths mark files a test
 * wrote itself.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "dictionary/DataEnvironment.h"
#include "mainwindow/frmDataEnv.h"
#include "media/AUDIO.h"
#include "media/EntryMedia.h"
#include "media/SoundRecorderWindow.h"
#include "media/MciControlBar.h"
#include "media/PictureBox.h"
#include "platform/AudioMci.h"
#include "platform/Paths.h"
#include "platform/Recordset.h"
#include "platform/WavFile.h"
#include "support/Controls.h"
#include "support/AppFixture.h"
#include "support/AudioFakes.h"
#include "media/RecordingFile.h"
#include "support/Controls.h"

using namespace orv;
using namespace orv::test;

namespace {

// The main window's audio and multimedia buttons on one entry, with a fake
// sound device and real WAV files.
class MediaButtonsTest : public AppFixture {
protected:
    // The fake device and the blank template must be in place before a window opens. The entry's
    // number is kept as text too, because media file names begin with it: entry 12 has
    // "12Yoruba.wav".
    void SetUp() override {
        AppFixture::SetUp();
        audio = installFakeAudio(*ctx);
        writeWav(QStringLiteral("Sound/myvoice.wav"), 1.0);
        id = addEntry({{"English", "child"}, {"Yoruba", "<1.1> ọmọ"}});
        n = QString::number(id);
    }
    // Sets columns of the entry before the window reads the table.
    void set(const QVariantMap& columns) {
        // Runs one UPDATE per column. The column name is pasted into the statement because SQL
        // placeholders can stand for values but not for names. These updates bypass the window's
        // recordset, so a test that calls this after open() has to requery.
        for (auto it = columns.cbegin(); it != columns.cend(); ++it)
            app().data().execute(QStringLiteral("UPDATE ENGYOR SET %1 = ? WHERE EngID = ?").arg(it.key()),
                                 {it.value(), id});
    }
    // Shows the window and puts the recordset on the test entry, since the media buttons work on
    // the current row. It returns void because ASSERT_TRUE leaves the function with a plain
    // return; that ends this helper, not the calling test.
    void open() {
        form<frmDataEnv>().show();
        main = form<frmDataEnv>().loaded();
        db::Recordset& rs = app().data().rsCommand1();
        rs.MoveFirst();
        rs.Find(u"English", db::Recordset::FindOp::Equal, QStringLiteral("child"));
        ASSERT_TRUE(rs.hasCurrent());
    }
    // Reads the column with a fresh query instead of the window's recordset, so it shows what was
    // really saved. A deleted row gives an empty string.
    QString stored(const QString& column) {
        const auto r = app().data().query(QStringLiteral("SELECT %1 FROM ENGYOR WHERE EngID = ?").arg(column), {id});
        return r->hasCurrent() ? r->text(column) : QString();
    }
    // The counterpart of stored(): the value as the window's recordset has it on its current row.
    QString current(const char* column) { return app().data().rsCommand1().text(QString::fromLatin1(column)); }
    // Gives -1 for a file that is absent or not readable as WAV, a length no real recording can
    // have, so a comparison with an expected length fails.
    double seconds(const QString& relative) {
        wav::Info i;
        return wav::probe(folder() + u'/' + relative, &i) ? i.seconds() : -1;
    }
    // The length of the recording a stored path names, found as the program finds it.
    double secondsAt(const QString& storedPath) {
        // Stored paths use backslashes and may differ in letter case from the disk, so the
        // resolver has to find the file first. An unresolved path ends the test of p before it is
        // dereferenced, and the result is -1.
        const auto p = fs::PathResolver(folder()).existing(storedPath);
        wav::Info i;
        return p && wav::probe(*p, &i) ? i.seconds() : -1;
    }
    // Option4 is the control that takes the focus after a media button has done its work, so that
    // the clicked button does not keep it.
    bool focusOnSink() const { return main->focusWidget() == control<QRadioButton>(main, "Option4"); }
    // Creates the folder as needed and writes a small picture that Qt can decode. Callers give the
    // format separately from the file name, because the suffix and Qt's format name can differ.
    void writePicture(const QString& relative, const char* format) {
        QDir().mkpath(QFileInfo(folder() + u'/' + relative).absolutePath());
        if (QByteArray(format) == "GIF") {  // Qt reads GIF but does not write it
            static const unsigned char gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                                                0x00, 0x00, 0xff, 0xff, 0xff, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04,
                                                0x01, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x01,
                                                0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};
            // The length is passed explicitly because the table contains zero bytes; built from a
            // bare pointer, the QByteArray would end at the first of them.
            writeFile(relative, QByteArray(reinterpret_cast<const char*>(gif), sizeof gif));
            return;
        }
        QImage img(10, 8, QImage::Format_RGB32);
        img.fill(Qt::blue);
        ASSERT_TRUE(img.save(folder() + u'/' + relative, format));
    }
    // Records a take in the recording window and leaves it with "Exit".
    static int recordAndExit(QDialog& d) {
        auto& w = static_cast<AUDIO&>(d);
        control<QToolButton>(w, "RecordButton")->click();
        control<QToolButton>(w, "StopButton")->click();
        // Two similar names: StopButton ends the take, while the button named STOP leaves the
        // window.
        control<QPushButton>(w, "STOP")->click();
        return 0;
    }

    FakeAudioDevice* audio = nullptr;
    frmDataEnv* main = nullptr;
    qint64 id = 0;
    QString n;
};

// The stored path is in lower case and the folders on disk are not, so this also covers finding a
// file whatever the spelling. With the file present, playing must not raise a question.
TEST_F(MediaButtonsTest, AnExistingRecordingPlaysThroughTheHiddenControl) {
    set({{"Yorubasound", QStringLiteral("\\sound\\yoruba\\%1Yoruba.wav").arg(n)}});
    writeWav(QStringLiteral("Sound/Yoruba/%1Yoruba.wav").arg(n), 0.4);
    open();
    control<QToolButton>(main, "Option1")->click();
    MciDevice& m = *control<MciDevice>(main, "mmcAudio");
    // A Close comes before the Open, so a sound still open from an earlier click is released
    // before the new file is loaded.
    EXPECT_EQ(m.history(), (QStringList{u"Close"_qs, u"Open"_qs, u"Play"_qs}));
    EXPECT_FALSE(m.Notify);
    EXPECT_TRUE(m.Wait);
    EXPECT_FALSE(m.Shareable);
    // The control receives the program folder plus the path exactly as stored, backslashes and
    // lower case included, not the spelling found on disk.
    EXPECT_EQ(m.FileName, folder() + QStringLiteral("\\sound\\yoruba\\%1Yoruba.wav").arg(n));
    ASSERT_EQ(audio->played.size(), 1u);
    // 0.4 seconds at 22050 frames per second is 8820 frames, so the whole file was handed to the
    // device.
    EXPECT_EQ(audio->played[0].frames, qint64(0.4 * 22050));
    EXPECT_TRUE(focusOnSink());
    EXPECT_TRUE(ui->asked().empty());
}

// A stored path that climbs out with ".." is handled like a file that is not there: the user is
// offered a recording, and the control gets no command at all.
TEST_F(MediaButtonsTest, ARecordingPathThatLeavesTheProgramFolderCountsAsMissing) {
    set({{"Yorubasound", QStringLiteral("\\..\\..\\etc\\hosts")}});
    open();
    // The text given here is just part of the question; the full wording, beginning "No audio Data
    // Found", appears in the test that answers Yes.
    ui->msg(QStringLiteral("RECORD Yoruba audio File?"), mb::No);
    control<QToolButton>(main, "Option1")->click();
    ui->verifyDone();
    EXPECT_TRUE(control<MciDevice>(main, "mmcAudio")->history().isEmpty());
    // Answering No keeps the stored path as it was, even though it cannot be used.
    EXPECT_EQ(stored(QStringLiteral("Yorubasound")), u"\\..\\..\\etc\\hosts");
}

// Declining must leave no trace in any of the places a recording touches: path column, flag
// column, file on disk and pending edit on the recordset.
TEST_F(MediaButtonsTest, NoToTheQuestionChangesNothing) {
    open();
    ui->msg(QStringLiteral("No Audio Data Found, RECORD Ibo audio File?"), mb::No);
    control<QToolButton>(main, "Option2")->click();
    ui->verifyDone();
    EXPECT_EQ(ui->asked()[0].title, u"Play Audio");
    EXPECT_EQ(ui->asked()[0].style, mb::YesNo | mb::Question);
    EXPECT_EQ(stored(QStringLiteral("Ibosound")), u"");
    EXPECT_EQ(stored(QStringLiteral("Ibo_Multi_Ind")), u"");
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("/Sound/Ibo/%1Ibo.wav").arg(n)));
    // A row left in edit mode could be saved by a later move or update, so the refusal must not
    // leave one open.
    EXPECT_FALSE(app().data().rsCommand1().editPending());
    EXPECT_TRUE(focusOnSink());
}

// Follows a recording from start to end. The order matters: the blank is copied, the row is saved,
// and then the recording window opens on the file. The checks inside the modal step see the state
// between preparation and take.
TEST_F(MediaButtonsTest, YesPreparesTheFileStoresThePathAndRecordsIntoIt) {
    set({{"Yorubasound", QStringLiteral("\\Sound\\Yoruba\\999Yoruba.wav")}});  // names a file that is gone
    // A length different from both the blank's 1.0 and the usual 0.5 proves that the file at the
    // end holds this take.
    audio->takeSeconds = 0.6;
    open();
    const QString path = QStringLiteral("\\Sound\\Yoruba\\%1Yoruba.wav").arg(n);
    ui->msg(QStringLiteral("No audio Data Found, RECORD Yoruba audio File?"), mb::Yes);
    ui->modal(QStringLiteral("AUDIO"), [&](QDialog& d) {
        auto& w = static_cast<AUDIO&>(d);
        // The row names the file only once the blank is in place.
        EXPECT_EQ(seconds(QStringLiteral("Sound/Yoruba/%1Yoruba.wav").arg(n)), 1.0);
        // The stale path with 999 has been replaced by one built from this entry's own number.
        EXPECT_EQ(stored(QStringLiteral("Yorubasound")), path);
        EXPECT_EQ(stored(QStringLiteral("Yoruba_Multi_Ind")), u"YES");
        EXPECT_EQ(w.windowTitle(), u"Record Audio Data");
        EXPECT_TRUE(control<MciDevice>(w, "mmcAudio")->isOpen());
        return recordAndExit(d);
    });
    control<QToolButton>(main, "Option1")->click();
    ui->verifyDone();
    // The recording window learns its target through this shared state, which holds the program
    // folder joined to the stored path.
    EXPECT_EQ(app().state<media::RecordingFile>().AUDIODATA, folder() + path);
    EXPECT_EQ(current("Yorubasound"), path);
    EXPECT_EQ(current("Yoruba_Multi_Ind"), u"YES");
    wav::Info take;
    ASSERT_TRUE(wav::probe(folder() + QStringLiteral("/Sound/Yoruba/%1Yoruba.wav").arg(n), &take));
    EXPECT_EQ(take.sampleRate, 22050);
    // 0.6 seconds at 22050 frames per second is 13230 frames; the blank would have had 22050.
    EXPECT_EQ(take.frames, qint64(0.6 * 22050));
    EXPECT_FALSE(form<AUDIO>().isLoaded());
}

// Goes through buttons that differ in wording, columns and path spelling. A slip in one button's
// settings would write to another language's column or folder, which the checks per case reveal.
TEST_F(MediaButtonsTest, EachButtonWritesItsOwnColumnsFolderAndFile) {
    // Dialogue folders as the main window spells them, found whatever the
    // spelling on disk ("Dialog" from the program folder's layout).
    const struct {
        const char* button;
        const char* question;
        const char* column;
        const char* flag;
        // %1 stands for the entry number. For entry 12 the last case gives
        // "\sound\English\dialog\12dEnglishsound.wav", where the file name ends in "sound" unlike
        // the others.
        QString path;
    } cases[] = {
        {"Option3", "RECORD Hausa audio File?", "Hausasound", "Hausa_Multi_Ind", "\\Sound\\Hausa\\%1Hausa.wav"},
        {"Option13", "RECORD English audio File?", "Englishsound", "English_Multi_Ind",
         "\\sound\\English\\%1English.wav"},
        {"Option7", "RECORD Ibo Dialogue Audio File?", "dIbosound", "dIbo_Multi_Ind",
         "\\Sound\\Ibo\\dialog\\%1dIbo.wav"},
        {"Option15", "No audio Data Found, RECORD English audio File?", "dEnglishsound", "dEnglish_Multi_Ind",
         "\\sound\\English\\dialog\\%1dEnglishsound.wav"},
    };
    // The folder has to exist beforehand, because preparing a recording reports an absent folder
    // instead of creating it. mkpath() also succeeds if the folder is already there.
    QDir(folder()).mkpath(QStringLiteral("Sound/English/Dialog"));
    open();
    for (const auto& c : cases) {
        ui->msg(QString::fromLatin1(c.question), mb::Yes);
        ui->modal(QStringLiteral("AUDIO"), &recordAndExit);
        control<QToolButton>(main, c.button)->click();
        // Checked in every round, so that an unused answer is reported for the button concerned
        // and does not carry over to the next one.
        ui->verifyDone();
        const QString path = c.path.arg(n);
        EXPECT_EQ(stored(QString::fromLatin1(c.column)), path) << c.column;
        EXPECT_EQ(stored(QString::fromLatin1(c.flag)), u"YES") << c.flag;
        // 0.5 seconds is the fake device's take, which shows that the take replaced the blank's
        // 1.0. The lookup has to go through the resolver because "dialog" and "Dialog" differ in
        // case.
        EXPECT_NEAR(secondsAt(path), 0.5, 0.001) << c.column;
    }
}

// A file may exist although the row does not name it. Preparing must then keep the file and just
// fill in the path, or a user's recording would be lost by opening the window and leaving it.
TEST_F(MediaButtonsTest, AnExistingTakeIsNeverReplacedByTheBlank) {
    writeWav(QStringLiteral("Sound/Hausa/%1Hausa.wav").arg(n), 0.7);  // on disk, but the column is empty
    open();
    ui->msg(QStringLiteral("RECORD Hausa audio File?"), mb::Yes);
    ui->modal(QStringLiteral("AUDIO"), [](QDialog& d) {
        control<QPushButton>(d, "STOP")->click();  // leave without recording
        return 0;
    });
    control<QToolButton>(main, "Option3")->click();
    ui->verifyDone();
    // Still 0.7 seconds; a copied blank would have made it 1.0.
    EXPECT_NEAR(seconds(QStringLiteral("Sound/Hausa/%1Hausa.wav").arg(n)), 0.7, 0.001);
    EXPECT_EQ(stored(QStringLiteral("Hausasound")), QStringLiteral("\\Sound\\Hausa\\%1Hausa.wav").arg(n));
}

// Covers two ways preparation can fail after the user said Yes: no folder to write to, and no
// template to copy. In both, the failure is reported, no recording window opens and the row stays
// as it was.
TEST_F(MediaButtonsTest, ARecordingThatCannotBePreparedLeavesTheRowAlone) {
    open();
    // No dialogue folder for Hausa.
    ASSERT_TRUE(QDir(folder() + QStringLiteral("/Sound/Hausa/Dialog")).removeRecursively());
    ui->msg(QStringLiteral("RECORD Hausa Dialogue Audio File?"), mb::Yes);
    // Queued after the question because the folder is looked at once the user has agreed to
    // record.
    ui->msg(QStringLiteral("does not exist"), mb::OK);
    control<QToolButton>(main, "Option8")->click();
    ui->verifyDone();
    EXPECT_EQ(stored(QStringLiteral("dHausasound")), u"");
    EXPECT_EQ(stored(QStringLiteral("dHausa_Multi_Ind")), u"");
    EXPECT_FALSE(app().data().rsCommand1().editPending());
    // An empty target shows that the shared state was not left pointing at a file that does not
    // exist.
    EXPECT_TRUE(app().state<media::RecordingFile>().AUDIODATA.isEmpty());

    // No blank template.
    ASSERT_TRUE(QFile::remove(folder() + QStringLiteral("/Sound/myvoice.wav")));
    ui->msg(QStringLiteral("RECORD Ibo audio File?"), mb::Yes);
    ui->msg(QStringLiteral("blank recording"), mb::OK);
    control<QToolButton>(main, "Option2")->click();
    ui->verifyDone();
    EXPECT_EQ(stored(QStringLiteral("Ibosound")), u"");
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("/Sound/Ibo/%1Ibo.wav").arg(n)));
}

// The file is prepared before the row is saved, so a failed save must also undo the file.
// Otherwise a blank recording would remain that no row names.
TEST_F(MediaButtonsTest, ARowThatCannotBeSavedKeepsNoFileAndNoClaim) {
    open();
    // The entry was deleted elsewhere; the snapshot still shows it.
    app().data().execute(QStringLiteral("DELETE FROM ENGYOR WHERE EngID = ?"), {id});
    ui->msg(QStringLiteral("RECORD English audio File?"), mb::Yes);
    ui->msg(QString(), mb::OK);  // the save's failure is reported
    control<QToolButton>(main, "Option13")->click();
    ui->verifyDone();
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("/Sound/English/%1English.wav").arg(n)));
    EXPECT_FALSE(app().data().rsCommand1().editPending());
    // The recordset must give up its edited value too, or the window would show a path the
    // database does not hold.
    EXPECT_EQ(current("Englishsound"), u"");
    EXPECT_TRUE(app().state<media::RecordingFile>().AUDIODATA.isEmpty());
}

// The Yoruba dialogue button silences the device even when its own file is absent and the user
// declines to record. The second half shows the contrast: the Ibo button leaves the playing sound
// alone.
TEST_F(MediaButtonsTest, TheYorubaDialogueButtonEndsAnySoundFirst) {
    set({{"Yorubasound", QStringLiteral("\\Sound\\Yoruba\\%1Yoruba.wav").arg(n)}});
    writeWav(QStringLiteral("Sound/Yoruba/%1Yoruba.wav").arg(n), 0.4);
    open();
    control<QToolButton>(main, "Option1")->click();
    ASSERT_NE(audio->current, nullptr);
    ui->msg(QStringLiteral("RECORD Yoruba Dialogue Audio File?"), mb::No);
    control<QToolButton>(main, "Option6")->click();
    ui->verifyDone();
    EXPECT_EQ(audio->current, nullptr);
    // mid(3) skips the Close, Open and Play of the first click, so the list holds just what the
    // dialogue button sent.
    EXPECT_EQ(control<MciDevice>(main, "mmcAudio")->history().mid(3), (QStringList{u"Stop"_qs, u"Close"_qs}));

    // A button whose file is missing leaves a sound playing.
    control<QToolButton>(main, "Option1")->click();
    ui->msg(QStringLiteral("RECORD Ibo audio File?"), mb::No);
    control<QToolButton>(main, "Option2")->click();
    EXPECT_NE(audio->current, nullptr);
}

// A file that exists but cannot be played gets a message instead of the offer to record. Recording
// over it could destroy something the user still wants, so its contents must survive unchanged.
TEST_F(MediaButtonsTest, ARecordingThatIsNoSoundIsToldAndKept) {
    set({{"Yorubasound", QStringLiteral("\\Sound\\Yoruba\\%1Yoruba.wav").arg(n)}});
    writeFile(QStringLiteral("Sound/Yoruba/%1Yoruba.wav").arg(n), "not a sound");
    open();
    ui->msg(QStringLiteral("is not a WAV sound file"), mb::OK);
    control<QToolButton>(main, "Option1")->click();
    ui->verifyDone();
    QFile f(folder() + QStringLiteral("/Sound/Yoruba/%1Yoruba.wav").arg(n));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "not a sound");
}

TEST_F(MediaButtonsTest, WithoutASoundDeviceTheUserIsToldPlainly) {
    set({{"Yorubasound", QStringLiteral("\\Sound\\Yoruba\\%1Yoruba.wav").arg(n)}});
    writeWav(QStringLiteral("Sound/Yoruba/%1Yoruba.wav").arg(n), 0.4);
    // Replaces the fake installed by SetUp, so the audio member must not be used in the rest of
    // this test.
    ctx->setAudio(std::make_unique<NullAudioDevice>());
    open();
    // For playback the message comes without a question, because the file itself was found.
    ui->msg(QStringLiteral("No sound device was found"), mb::OK);
    control<QToolButton>(main, "Option1")->click();
    ui->verifyDone();
    EXPECT_NEAR(seconds(QStringLiteral("Sound/Yoruba/%1Yoruba.wav").arg(n)), 0.4, 0.001);

    // Recording: nothing is prepared, the row claims nothing.
    ui->msg(QStringLiteral("RECORD Ibo audio File?"), mb::Yes);
    // For recording the user is asked first, and the absent device is reported after the Yes.
    ui->msg(QStringLiteral("No sound device was found"), mb::OK);
    control<QToolButton>(main, "Option2")->click();
    ui->verifyDone();
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("/Sound/Ibo/%1Ibo.wav").arg(n)));
    EXPECT_EQ(stored(QStringLiteral("Ibo_Multi_Ind")), u"");
    EXPECT_TRUE(focusOnSink());
}

// An output device alone is not enough to record. The check must come before the blank is copied,
// or the entry would gain a silent file that can't be replaced by a take.
TEST_F(MediaButtonsTest, AMachineThatCannotRecordPreparesNothing) {
    audio->input = false;  // a machine that plays but cannot record
    open();
    ui->msg(QStringLiteral("RECORD Ibo audio File?"), mb::Yes);
    ui->msg(QStringLiteral("No sound device was found"), mb::OK);
    control<QToolButton>(main, "Option2")->click();
    ui->verifyDone();
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("/Sound/Ibo/%1Ibo.wav").arg(n)));
}

// ---- the Other Lang buttons: the sound recorder ------------------------------------------

TEST_F(MediaButtonsTest, OtherLangRecordingsOpenInOneRecorderWindowPerFile) {
    const QString path = QStringLiteral("\\Sound\\MyLang\\%1MyLang.wav").arg(n);
    set({{"MyLangsound", path}});
    writeWav(QStringLiteral("Sound/MyLang/%1MyLang.wav").arg(n), 0.3);
    open();
    control<QToolButton>(main, "Option5")->click();
    // The recorder window is looked up by the resolved path with forward slashes, not by the form
    // with backslashes stored in the row.
    const QString real = folder() + QStringLiteral("/Sound/MyLang/%1MyLang.wav").arg(n);
    SoundRecorderWindow* w = SoundRecorderWindow::windowFor(real);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(control<MciDevice>(*w, "mmcAudio")->isOpen());
    control<QToolButton>(main, "Option5")->click();
    // A second click must bring back the same window. Two recorders on one file could each save
    // over the other's take.
    EXPECT_EQ(SoundRecorderWindow::windowFor(real), w);
    EXPECT_TRUE(focusOnSink());

    // A take saved in the recorder replaces the file.
    control<QToolButton>(*w, "RecordButton")->click();
    control<QToolButton>(*w, "StopButton")->click();
    control<QPushButton>(*w, "saveButton")->click();
    // The file started at 0.3 seconds, so 0.5 means the recorder's save reached the disk.
    EXPECT_NEAR(seconds(QStringLiteral("Sound/MyLang/%1MyLang.wav").arg(n)), 0.5, 0.001);
    // No question is queued here: once the take is saved, closing has nothing to ask, and
    // verifyDone() below completes the check.
    w->close();
    EXPECT_EQ(stored(QStringLiteral("MyLangsound")), path);
    ui->verifyDone();
}

// An unsaved take must not vanish silently. Cancel keeps the window open with the take, while No
// closes it and leaves the file on disk as it was.
TEST_F(MediaButtonsTest, ClosingTheRecorderWithANewTakeAsks) {
    const QString path = QStringLiteral("\\Sound\\MyLang\\%1MyLang.wav").arg(n);
    set({{"MyLangsound", path}});
    writeWav(QStringLiteral("Sound/MyLang/%1MyLang.wav").arg(n), 0.3);
    open();
    control<QToolButton>(main, "Option5")->click();
    // A QPointer turns null if the window is deleted on closing, whereas a plain pointer would be
    // left dangling.
    QPointer<SoundRecorderWindow> w =
        SoundRecorderWindow::windowFor(folder() + QStringLiteral("/Sound/MyLang/%1MyLang.wav").arg(n));
    ASSERT_TRUE(w);
    control<QToolButton>(*w, "RecordButton")->click();
    control<QToolButton>(*w, "StopButton")->click();
    ui->msg(QStringLiteral("Save the new recording"), mb::Cancel);
    w->close();
    EXPECT_TRUE(w->isVisible());
    ui->msg(QStringLiteral("Save the new recording"), mb::No);
    w->close();
    ui->verifyDone();
    // 0.3 is the length written at the start, so the discarded 0.5 second take did not reach the
    // file.
    EXPECT_NEAR(seconds(QStringLiteral("Sound/MyLang/%1MyLang.wav").arg(n)), 0.3, 0.001);
}

// When a recorder program is set, the button starts it through the shell instead of opening the
// built-in window. The fake shell just notes the command, so nothing is really launched.
TEST_F(MediaButtonsTest, AConfiguredRecorderProgramGetsTheFileAsItsArgument) {
    const QString path = QStringLiteral("\\Sound\\MyLang\\Dialog\\%1dMyLang.wav").arg(n);
    set({{"dMyLangsound", path}});
    writeWav(QStringLiteral("Sound/MyLang/Dialog/%1dMyLang.wav").arg(n), 0.3);
    app().settings().Sound_Recorder_Program = QStringLiteral("audacity");
    open();
    control<QToolButton>(main, "Option9")->click();
    ASSERT_EQ(shell->programs.size(), 1);
    // The first item is the program and the second the full resolved path, passed as one argument,
    // so spaces in the folder name do not split it.
    EXPECT_EQ(shell->programs[0],
              (QStringList{u"audacity"_qs, folder() + QStringLiteral("/Sound/MyLang/Dialog/%1dMyLang.wav").arg(n)}));
}

// The Other Lang buttons have no recording step of their own that fills the file, so after Yes the
// blank itself is left there for the recorder to work on.
TEST_F(MediaButtonsTest, AMissingOtherLangRecordingIsMadeFromTheBlank) {
    const QString path = QStringLiteral("\\Sound\\MyLang\\%1MyLang.wav").arg(n);
    set({{"MyLangsound", path}});
    // With a program set, the click ends in a noted command and no recorder window has to be dealt
    // with.
    app().settings().Sound_Recorder_Program = QStringLiteral("audacity");
    open();
    ui->msg(QStringLiteral("No Audio Data Found, RECORD Other_Lang audio File?"), mb::Yes);
    control<QToolButton>(main, "Option5")->click();
    ui->verifyDone();
    // 1.0 second is the length of the blank template.
    EXPECT_NEAR(seconds(QStringLiteral("Sound/MyLang/%1MyLang.wav").arg(n)), 1.0, 0.001);
    EXPECT_EQ(shell->programs.size(), 1);
    EXPECT_EQ(stored(QStringLiteral("MyLangsound")), path);

    // An entry without a path gets the layout's path once the file is there.
    set({{"dMyLangsound", QVariant()}});
    // set() changed the table behind the recordset's back, so it has to be requeried. That loses
    // the position, and Find() moves back to the entry the button works on.
    app().data().rsCommand1().Requery();
    app().data().rsCommand1().Find(u"English", db::Recordset::FindOp::Equal, QStringLiteral("child"));
    ui->msg(QStringLiteral("RECORD Other Language Dialogue Audio File?"), mb::Yes);
    control<QToolButton>(main, "Option9")->click();
    ui->verifyDone();
    EXPECT_EQ(stored(QStringLiteral("dMyLangsound")), QStringLiteral("\\Sound\\MyLang\\Dialog\\%1dMyLang.wav").arg(n));
    EXPECT_NEAR(seconds(QStringLiteral("Sound/MyLang/Dialog/%1dMyLang.wav").arg(n)), 1.0, 0.001);
}

// ---- multimedia buttons --------------------------------------------------------------------

TEST_F(MediaButtonsTest, APictureIsShownAndAnyOtherFileOpened) {
    set({{"Yorubavideo", QStringLiteral("\\Video\\Yoruba\\%1_sunset.JPG").arg(n)},
         {"Ibovideo", QStringLiteral("\\Video\\Ibo\\%1_notes.doc").arg(n)}});
    writePicture(QStringLiteral("Video/Yoruba/%1_sunset.JPG").arg(n), "JPG");
    writeFile(QStringLiteral("Video/Ibo/%1_notes.doc").arg(n), "notes");
    open();
    // A reference, so the checks after each click read the current shared state and not an earlier
    // copy.
    MainState& v = app().state<MainState>();
    control<QToolButton>(main, "Option10")->click();
    EXPECT_TRUE(control<PictureBox>(main, "Picture1")->hasPicture());
    // For a picture the full path, in the stored spelling, is remembered; the second half shows it
    // being emptied for a file that is no picture.
    EXPECT_EQ(v.Multimedia99, folder() + QStringLiteral("\\Video\\Yoruba\\%1_sunset.JPG").arg(n));
    // The extension is kept in lower case although the file is named "JPG".
    EXPECT_EQ(v.exttest, u"jpg");
    EXPECT_TRUE(focusOnSink());
    EXPECT_TRUE(shell->documents.isEmpty());

    control<QToolButton>(main, "Option11")->click();
    // Opening another kind of file also removes the picture shown before, so the window does not
    // show one entry's picture beside another file.
    EXPECT_FALSE(control<PictureBox>(main, "Picture1")->hasPicture());
    EXPECT_EQ(v.Multimedia99, u"");
    EXPECT_EQ(v.exttest, u"doc");
    // The shell gets the resolved path with forward slashes, which the desktop can open, not the
    // stored one.
    EXPECT_EQ(shell->documents, QStringList{folder() + QStringLiteral("/Video/Ibo/%1_notes.doc").arg(n)});
    EXPECT_TRUE(ui->asked().empty());
}

TEST_F(MediaButtonsTest, OnePictureTestForEveryFileName) {
    // The last extension decides, in any letter case.
    const struct {
        const char* name;
        bool picture;
    } cases[] = {
        {"a.b.gif", true}, {"photo.jpeg", true}, {"pic.png", true}, {"scan.bmp", true}, {"clip.gif.mp4", false}};
    open();
    for (const auto& c : cases) {
        // Both values go into one arg() call, so a percent sign in the name could not be taken for
        // a placeholder.
        const QString rel = QStringLiteral("Video/Hausa/%1_%2").arg(n, QString::fromLatin1(c.name));
        if (c.picture) {
            // The suffix is what follows the last dot: "a.b.gif" gives "GIF" and "clip.gif.mp4"
            // would give "MP4".
            const QString ext = QFileInfo(rel).suffix().toUpper();
            // The suffix "jpeg" is written under the format name "JPG"; the others serve as format
            // names directly. The temporary byte array lives until the call has ended, so the
            // pointer stays valid.
            writePicture(rel, ext == u"JPEG" ? "JPG" : ext.toLatin1().constData());
        } else {
            writeFile(rel, "video");
        }
        set({{"Hausavideo", u'\\' + QString(rel).replace(u'/', u'\\')}});
        // The window is already open, so each new path has to be fetched again and the entry found
        // again before the click.
        app().data().rsCommand1().Requery();
        app().data().rsCommand1().Find(u"English", db::Recordset::FindOp::Equal, QStringLiteral("child"));
        shell->documents.clear();
        // Clears what the previous round showed, as the list of opened documents was cleared
        // above. Otherwise an earlier picture could make a failing case pass.
        main->Clear_Picture();
        control<QToolButton>(main, "Option12")->click();
        EXPECT_EQ(control<PictureBox>(main, "Picture1")->hasPicture(), c.picture) << c.name;
        // Exactly one of the two happens: a picture is shown and nothing is opened, or the other
        // way round.
        EXPECT_EQ(shell->documents.isEmpty(), c.picture) << c.name;
    }
    EXPECT_EQ(media::mediaExtension(u"\\Video\\Hausa\\1_a.b.GIF"_qs), u"gif");
    // A dot in a folder name does not count. The file "1_noext" has no extension, although
    // "Video.x" earlier in the path contains a dot.
    EXPECT_EQ(media::mediaExtension(u"\\Video.x\\Hausa\\1_noext"_qs), u"");
}

// The extension chooses the picture route, but the contents decide whether it can be shown. A
// failure is told to the user and not passed on to the shell.
TEST_F(MediaButtonsTest, APictureFileThatIsNoPictureIsTold) {
    set({{"Yorubavideo", QStringLiteral("\\Video\\Yoruba\\%1_fake.jpg").arg(n)}});
    writeFile(QStringLiteral("Video/Yoruba/%1_fake.jpg").arg(n), "no picture here");
    open();
    ui->msg(QStringLiteral("is not a picture that can be shown"), mb::OK);
    control<QToolButton>(main, "Option10")->click();
    ui->verifyDone();
    EXPECT_FALSE(control<PictureBox>(main, "Picture1")->hasPicture());
}

// Importing copies the chosen file into the language's folder with the entry number in front, so
// files of the same name from two entries do not collide.
TEST_F(MediaButtonsTest, AMissingFileIsImportedUnderTheEntryNumber) {
    const QString source = writeFile(QStringLiteral("outside/photos/market day.JPG"), "jpeg bytes");
    open();
    ui->msg(QStringLiteral("No Multimedia File Found, IMPORT Multimedia or Any File?"), mb::Yes);
    // The choice carries the full source path and the bare file name; the name is what the copy is
    // called after.
    ui->open(FileChoice{source, QStringLiteral("market day.JPG")});
    control<QToolButton>(main, "Option12")->click();
    ui->verifyDone();
    EXPECT_EQ(ui->asked()[0].title, u"Play Multimedia or Any File");
    // For entry 12 this is "\Video\Hausa\12_market day.JPG"; the space and the letter case of the
    // chosen name are kept.
    const QString path = QStringLiteral("\\Video\\Hausa\\%1_market day.JPG").arg(n);
    EXPECT_EQ(stored(QStringLiteral("Hausavideo")), path);
    EXPECT_EQ(stored(QStringLiteral("mHausa_Multi_Ind")), u"YES");
    QFile copy(folder() + QStringLiteral("/Video/Hausa/%1_market day.JPG").arg(n));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The contents are compared as bytes, so the source need not be a real picture: an import
    // copies and does not decode.
    EXPECT_EQ(copy.readAll(), "jpeg bytes");
    MainState& v = app().state<MainState>();
    // These fields take the chosen name and source path although the Hausa button was used, so
    // they are shared by the languages in spite of their names.
    EXPECT_EQ(v.English_Vfile, u"market day.JPG");
    EXPECT_EQ(v.English_Vpath_name, source);
    EXPECT_FALSE(control<PictureBox>(main, "Picture1")->hasPicture());  // the import shows nothing
    EXPECT_TRUE(focusOnSink());
}

// Goes through the ways an import can stop after the user said Yes: no file chosen, a name that
// cannot be stored, and no folder to copy into. The rows are checked once at the end, since none
// of the attempts may have changed them.
TEST_F(MediaButtonsTest, AnImportThatCannotCompleteClaimsNothing) {
    const QString source = writeFile(QStringLiteral("outside/a.png"), "png");
    open();
    // Cancelled dialog.
    ui->msg(QStringLiteral("IMPORT Multimedia"), mb::Yes);
    // An empty choice is how the script plays a cancelled file dialog, and no message follows it.
    ui->open(FileChoice{});
    control<QToolButton>(main, "Option10")->click();
    // File names the dictionary cannot keep.
    for (const QString& title : {u"a\\b.png"_qs, u"tab\there.png"_qs}) {
        // The backslash in the first name would read as a folder separator in a stored path, and
        // the second contains a tab character.
        ui->msg(QStringLiteral("IMPORT Multimedia"), mb::Yes);
        ui->open(FileChoice{source, title});
        ui->msg(QStringLiteral("cannot be kept with the entry"), mb::OK);
        control<QToolButton>(main, "Option10")->click();
    }
    // A media folder that is missing.
    ASSERT_TRUE(QDir(folder() + QStringLiteral("/Video/Ibo")).removeRecursively());
    ui->msg(QStringLiteral("IMPORT Multimedia"), mb::Yes);
    ui->open(FileChoice{source, QStringLiteral("a.png")});
    ui->msg(QStringLiteral("does not exist in the program folder"), mb::OK);
    control<QToolButton>(main, "Option11")->click();
    ui->verifyDone();
    for (const char* c : {"Yorubavideo", "mYoruba_Multi_Ind", "Ibovideo", "mIbo_Multi_Ind"})
        EXPECT_EQ(stored(QString::fromLatin1(c)), u"") << c;
    EXPECT_FALSE(app().data().rsCommand1().editPending());
    // Refused names must be caught before copying, so the folder contains no files afterwards.
    EXPECT_TRUE(QDir(folder() + QStringLiteral("/Video/Yoruba")).entryList(QDir::Files).isEmpty());
}

// A folder is no file: a Yoruba, Igbo or Hausa path that names an existing
// folder leads to the import question, as a missing file does.
TEST_F(MediaButtonsTest, AStoredPathNamingAFolderOffersTheImport) {
    const QString source = writeFile(QStringLiteral("outside/b.png"), "png");
    const struct {
        const char* button;
        const char* column;
        const char* flag;
        // This need not match the import folder: the Hausa row holds just "\Video", yet the copy
        // still goes to "\Video\Hausa\".
        const char* storedFolder;  // what the row holds: a folder
        const char* importFolder;
    } cases[] = {{"Option10", "Yorubavideo", "mYoruba_Multi_Ind", "\\Video\\Yoruba", "\\Video\\Yoruba\\"},
                 {"Option11", "Ibovideo", "mIbo_Multi_Ind", "\\video\\ibo\\", "\\Video\\Ibo\\"},
                 {"Option12", "Hausavideo", "mHausa_Multi_Ind", "\\Video", "\\Video\\Hausa\\"}};
    // All rows are prepared before open(), so the window's first read already has them and no
    // requery is needed.
    for (const auto& c : cases) set({{QString::fromLatin1(c.column), QString::fromLatin1(c.storedFolder)}});
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The record of questions grows over the rounds, so each round looks at entries from this
        // index on instead of from zero.
        const std::size_t before = ui->asked().size();
        ui->msg(QStringLiteral("No Multimedia File Found, IMPORT Multimedia or Any File?"), mb::Yes);
        ui->open(FileChoice{source, QStringLiteral("b.png")});
        // Sends a mouse press and release to the button instead of calling click(), so the
        // widget's own mouse handling is exercised too.
        QTest::mouseClick(control<QToolButton>(main, c.button), Qt::LeftButton);
        ui->verifyDone();
        ASSERT_EQ(ui->asked().size(), before + 2);  // the question and the file dialog
        EXPECT_EQ(ui->asked()[before].title, u"Play Multimedia or Any File");
        const QString imported = QString::fromLatin1(c.importFolder) + n + QStringLiteral("_b.png");
        EXPECT_EQ(stored(QString::fromLatin1(c.column)), imported);
        EXPECT_EQ(stored(QString::fromLatin1(c.flag)), u"YES");
        // Resolving the new path proves that the copy exists where the row says it does.
        EXPECT_TRUE(fs::PathResolver(folder()).existing(imported));
        EXPECT_TRUE(focusOnSink());
    }
    EXPECT_TRUE(shell->documents.isEmpty());
}

// A path that leads outside is an error of its own here: offering an import would replace the
// stored path without telling the user what was wrong with it. The English button behaves
// differently, as the second half shows.
TEST_F(MediaButtonsTest, AStoredPathOutsideTheProgramFolderIsReportedNotImportedOver) {
    set({{"Ibovideo", QStringLiteral("\\..\\..\\etc\\hosts")}, {"Englishvideo", QStringLiteral("\\Video\\English")}});
    open();
    ui->msg(QStringLiteral("Media-->75 Error Desc The stored path \"\\..\\..\\etc\\hosts\" names a place outside the "
                           "program folder; it is not opened."),
            mb::OK);
    control<QToolButton>(main, "Option11")->click();  // a path that leaves the program folder is never opened
    ui->verifyDone();
    EXPECT_EQ(ui->asked()[0].title, u"Error Message");
    EXPECT_TRUE(shell->documents.isEmpty());

    // The English button offers the import after any failed look-up, with
    // its own question; file_cancel "YES" gives the import up.
    app().state<MainState>().file_cancel = QStringLiteral("YES");
    ui->msg(QStringLiteral("No MultiMedia Data Found, IMPORT English(V1) MultiMedia File?"), mb::Yes);
    ui->open(FileChoice{writeFile(QStringLiteral("outside/b.png"), "png"), QStringLiteral("b.png")});
    control<QToolButton>(main, "Option14")->click();
    ui->verifyDone();
    // Index 1, because the error message of the first click is still entry 0. The title says "Play
    // Audio" although this button handles multimedia.
    EXPECT_EQ(ui->asked()[1].title, u"Play Audio");
    // The file was chosen, but the cancel mark stopped the import before the row was changed.
    EXPECT_EQ(stored(QStringLiteral("Englishvideo")), u"\\Video\\English");
}

// This button stores "\video\English\" with a small v, while the folder on disk is "Video". The
// copy must still land in the existing folder and not in a second one beside it.
TEST_F(MediaButtonsTest, TheEnglishImportUsesItsOwnFolderSpelling) {
    const QString source = writeFile(QStringLiteral("outside/b.png"), "png");
    open();
    ui->msg(QStringLiteral("IMPORT English(V1)"), mb::Yes);
    ui->open(FileChoice{source, QStringLiteral("b.png")});
    control<QToolButton>(main, "Option14")->click();
    ui->verifyDone();
    EXPECT_EQ(stored(QStringLiteral("Englishvideo")), QStringLiteral("\\video\\English\\%1_b.png").arg(n));
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("/Video/English/%1_b.png").arg(n)));
    EXPECT_EQ(stored(QStringLiteral("mEnglish_Multi_Ind")), u"YES");
}

// The shared steps as another window uses them: its own folder spelling,
// its own focus sink and picture step, and the choice forgotten after.
TEST_F(MediaButtonsTest, AnotherWindowPassesItsOwnPartsToTheSharedSteps) {
    const QString source = writeFile(QStringLiteral("outside/c.gif"), "gif");
    open();
    // Counters take the place of a real window's focus and picture controls, so the test can tell
    // how often the shared steps call each one.
    int focus = 0, pictures = 0;
    media::MediaWindow w;
    w.focusSink = [&] { ++focus; };
    w.showPicture = [&] { ++pictures; };
    // With this set, the language tag is written over the extension once the picture has been
    // shown.
    w.tagAfterShow = true;
    // With this set, the chosen file name is emptied from the shared state after the import.
    w.forgetImportChoice = true;
    media::MultimediaSpec spec;
    spec.column = QStringLiteral("Yorubavideo");
    spec.flagColumn = QStringLiteral("mYoruba_Multi_Ind");
    spec.folder = QStringLiteral("\\video\\yoruba\\");
    spec.languageTag = QStringLiteral("yoruba");
    ui->msg(QStringLiteral("IMPORT"), mb::Yes);
    ui->open(FileChoice{source, QStringLiteral("c.gif")});
    // The first call finds no stored path, so it asks, imports and returns without showing the
    // picture.
    EXPECT_EQ(Multimedia_Play_Import(spec, w), media::MediaResult::Imported);
    EXPECT_EQ(stored(QStringLiteral("Yorubavideo")), QStringLiteral("\\video\\yoruba\\%1_c.gif").arg(n));
    EXPECT_TRUE(app().state<MainState>().English_Vfile.isEmpty());
    EXPECT_EQ(focus, 1);

    // The import copied the text "gif", which cannot be decoded, so the copy is overwritten with a
    // real picture before the second call.
    writePicture(QStringLiteral("Video/Yoruba/%1_c.gif").arg(n), "GIF");
    EXPECT_EQ(Multimedia_Play_Import(spec, w), media::MediaResult::Shown);
    // One call in total after both steps, so the import itself did not ask for the picture to be
    // shown.
    EXPECT_EQ(pictures, 1);
    // The tag "yoruba" is left here where the main window would leave the extension "gif".
    EXPECT_EQ(app().state<MainState>().exttest, u"yoruba");
    ui->verifyDone();
}

}  // namespace
