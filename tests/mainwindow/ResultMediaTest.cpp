/*
 * Clicks the result window's audio and multimedia buttons and checks what they leave in the row,
 * on disk and in the fake audio and shell. A test moves to an entry, registers its clicks with
 * expectResult(), scripts the prompts those clicks will raise, and only then calls runResult(),
 * which shows the window and runs them. Results are read after the window has closed, except where
 * a control's state matters while it is open. The last test calls the recorder routine directly,
 * without the window.
 */
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "media/PictureBox.h"
#include "platform/AudioMci.h"
#include "platform/Paths.h"
#include "ResultFixture.h"
#include "entryview/ResultMedia.h"
#include "media/RecordingFile.h"

using namespace orv;
using namespace orv::test;

namespace {

// ---- audio buttons ------------------------------------------------------------------------

struct AudioButton {
    // Number in the control's name: 13 stands for "Option13".
    int option;
    // Column that holds the recording's path.
    const char* column;
    // Column that must read "YES" once a recording has been made.
    const char* flag;
    const char* path;  // %1 = entry number
    const char* question;
};

// Paths and questions are compared as exact text, so the uneven spelling matters: "\sound" beside
// "\Sound", "No audio" beside "No Audio", and "dEnglishsound.wav" where the other dialogue files
// end in "dHausa.wav" and the like. For an entry numbered 7, the row for option 13 gives
// "\sound\English\7English.wav".
const AudioButton kAudioButtons[] = {
    {13, "Englishsound", "English_Multi_Ind", "\\sound\\English\\%1English.wav",
     "No audio Data Found, RECORD English audio File?"},
    {15, "dEnglishsound", "dEnglish_Multi_Ind", "\\sound\\English\\dialog\\%1dEnglishsound.wav",
     "No Audio Data Found, RECORD English Dialogue Audio File?"},
    {17, "dHausasound", "dHausa_Multi_Ind", "\\Sound\\Hausa\\dialog\\%1dHausa.wav",
     "No Audio Data Found, RECORD Hausa Dialogue Audio File?"},
    {18, "dIbosound", "dIbo_Multi_Ind", "\\Sound\\Ibo\\dialog\\%1dIbo.wav",
     "No Audio Data Found, RECORD Ibo Dialogue Audio File?"},
    {19, "dYorubasound", "dYoruba_Multi_Ind", "\\Sound\\Yoruba\\dialog\\%1dYoruba.wav",
     "No Audio Data Found, RECORD Yoruba Dialogue Audio File?"},
    {20, "Hausasound", "Hausa_Multi_Ind", "\\Sound\\Hausa\\%1Hausa.wav",
     "No Audio Data Found, RECORD Hausa audio File?"},
    {21, "Ibosound", "Ibo_Multi_Ind", "\\Sound\\Ibo\\%1Ibo.wav", "No Audio Data Found, RECORD Ibo audio File?"},
    {22, "Yorubasound", "Yoruba_Multi_Ind", "\\Sound\\Yoruba\\%1Yoruba.wav",
     "No audio Data Found, RECORD Yoruba audio File?"},
};

// The entry "dance" has no media, and each row of the table fills a different column, so one entry
// serves all the rounds: every button still finds its own column empty.
TEST_F(ResultsTest, AudioButtonsRecordAMissingFileThroughTheRecordingWindow) {
    const QString dance = QString::number(ids["dance"]);
    for (const AudioButton& b : kAudioButtons) {
        SCOPED_TRACE(b.option);
        moveTo("dance");
        const QString path = QString::fromLatin1(b.path).arg(dance);
        QString audiodata;
        expectResult([&](play_all_searches& w) {
            option(w, b.option)->click();
            control<QPushButton>(w, "Command7")->click();
        });
        // The scripted AUDIO window writes nothing itself; it only notes which file was handed to
        // it. The file found on disk afterwards therefore does not come from this callback. The
        // value has to be picked up here, while that window is open.
        ui->msg(QString::fromLatin1(b.question), mb::Yes).modal(QStringLiteral("AUDIO"), [&](QDialog&) {
            audiodata = app().state<media::RecordingFile>().AUDIODATA;
            return 0;
        });
        runResult();
        ui->verifyDone();
        // The list of prompts grows from round to round, so it is read from its end: the last item
        // is the AUDIO window and the one before it is the question.
        EXPECT_EQ(ui->asked()[ui->asked().size() - 2].title, u"Play Audio");
        EXPECT_EQ(stored(b.column), path);
        EXPECT_EQ(stored(b.flag), u"YES");
        // The row keeps the path relative to the program folder, while the recording window gets
        // it with that folder in front.
        EXPECT_EQ(audiodata, app().programFolder() + path);
        EXPECT_TRUE(fs::checkFile(fs::PathResolver(folder()), path).ok());
        EXPECT_EQ(vars().FindNext, u"END");
    }
}

TEST_F(ResultsTest, AudioButtonPlaysAnExistingFileAndNoWritesNothing) {
    moveTo("apple");
    expectResult([&](play_all_searches& w) {
        option(w, 22)->click();  // Yoruba recording on disk
        // A Close comes before the first Open, even though this window has played nothing yet.
        EXPECT_EQ(control<MciDevice>(w, "mmcAudio")->history().mid(0, 3),
                  (QStringList{u"Close"_qs, u"Open"_qs, u"Play"_qs}));
        EXPECT_TRUE(control<MciDevice>(w, "mmcAudio")->openPath().endsWith(u"Sound/Yoruba/a1Yoruba.wav"));
        option(w, 13)->click();  // no English recording
        control<QPushButton>(w, "Command7")->click();
    });
    ui->msg(QStringLiteral("No audio Data Found, RECORD English audio File?"), mb::No);
    runResult();
    ui->verifyDone();
    // Only the Yoruba click made a sound. Answering No for English must add none, and must leave
    // both English columns Null with no edit begun.
    EXPECT_EQ(audio->played.size(), 1u);
    EXPECT_TRUE(rs().isNull(u"Englishsound"));
    EXPECT_TRUE(rs().isNull(u"English_Multi_Ind"));
    EXPECT_FALSE(rs().editPending());
}

// Every way out stops and closes the sound the window was playing, so that
// it does not run on into the next match.
TEST_F(ResultsTest, EveryWayOutStopsTheWindowsSound) {
    const std::pair<const char*, std::function<void(play_all_searches&)>> exits[] = {
        {"Exit", [](play_all_searches& w) { control<QPushButton>(w, "Command7")->click(); }},
        {"Find Next", [](play_all_searches& w) { control<QPushButton>(w, "Command4")->click(); }},
        {"close box", [](play_all_searches& w) { w.close(); }},
    };
    for (const auto& [name, act] : exits) {
        SCOPED_TRACE(name);
        moveTo("apple");
        // A QPointer turns null when its object is deleted. The device is looked at after the
        // window has closed, so the assertion below stops the test rather than letting it read a
        // deleted device.
        QPointer<MciDevice> mmc;
        showResult([&](play_all_searches& w) {
            option(w, 22)->click();  // plays the Yoruba recording
            mmc = control<MciDevice>(w, "mmcAudio");
            act(w);
        });
        ASSERT_TRUE(mmc);
        // Only the last two commands are compared, because the opening and playing commands come
        // before them.
        EXPECT_EQ(mmc->history().mid(mmc->history().size() - 2), (QStringList{u"Stop"_qs, u"Close"_qs}));
        EXPECT_EQ(mmc->mode(), MciDevice::Mode::NotOpen);
    }
}

// ---- multimedia buttons -------------------------------------------------------------------

TEST_F(ResultsTest, MultimediaButtonShowsAPictureOrOpensADocument) {
    moveTo("come back");
    expectResult([&](play_all_searches& w) {
        option(w, 16)->click();  // Yoruba: nothing stored, so the import is offered
        control<QPushButton>(w, "Command7")->click();
    });
    ui->msg(QStringLiteral("No Multimedia File Found, IMPORT Multimedia or Any File?"), mb::No);
    runResult();
    ui->verifyDone();

    moveTo("comet");
    showResult([&](play_all_searches& w) {
        option(w, 16)->click();
        EXPECT_TRUE(control<PictureBox>(w, "Picture1")->hasPicture());
        // The colour can be compared exactly, without near(), because comet.gif holds BMP data,
        // which loses nothing.
        EXPECT_EQ(control<PictureBox>(w, "Picture1")->picture().pixelColor(1, 1), QColor(Qt::green));
        EXPECT_EQ(vars().exttest, u"yoruba");
        control<QPushButton>(w, "Command7")->click();
    });

    moveTo("come back");
    showResult([&](play_all_searches& w) {
        option(w, 14)->click();  // English document
        // A document goes to the shell instead of the picture box, yet exttest still changes to
        // the language of the clicked button.
        EXPECT_FALSE(control<PictureBox>(w, "Picture1")->hasPicture());
        EXPECT_EQ(vars().Multimedia99, u"");
        EXPECT_EQ(vars().exttest, u"english");
        control<QPushButton>(w, "Command7")->click();
    });
    // The count also shows that neither the declined import nor the picture opened a document, and
    // it guards the index below.
    ASSERT_EQ(shell->documents.size(), 1);
    EXPECT_TRUE(shell->documents[0].endsWith(u"Video/English/notes.doc"));
}

TEST_F(ResultsTest, ImportCopiesTheChosenFileAndRecordsIt) {
    QTemporaryDir elsewhere;
    const QString source = elsewhere.path() + QStringLiteral("/photo.jpg");
    QImage(10, 10, QImage::Format_RGB32).save(source, "JPG");
    // The entry number becomes part of the copied file's name: entry 7 importing photo.jpg gets
    // "7_photo.jpg".
    const QString apple = QString::number(ids["apple"]);

    moveTo("apple");
    expectResult([&](play_all_searches& w) {
        option(w, 11)->click();  // Ibo
        control<QPushButton>(w, "Command7")->click();
    });
    ui->msg(QStringLiteral("No Multimedia File Found, IMPORT Multimedia or Any File?"), mb::Yes)
        .open(FileChoice{source, QStringLiteral("photo.jpg")});
    runResult();
    ui->verifyDone();
    // Item 0 is the result window itself, so the question is item 1 and the file dialog follows
    // it.
    EXPECT_EQ(ui->asked()[1].title, u"Play Multimedia or Any File");
    EXPECT_EQ(stored("Ibovideo"), QStringLiteral("\\Video\\Ibo\\") + apple + QStringLiteral("_photo.jpg"));
    EXPECT_EQ(stored("mIbo_Multi_Ind"), u"YES");
    EXPECT_TRUE(QFileInfo::exists(folder() + QStringLiteral("/Video/Ibo/") + apple + QStringLiteral("_photo.jpg")));
    EXPECT_EQ(vars().English_Vfile, u"");
    EXPECT_EQ(vars().English_Vpath_name, u"");
}

// A folder is no file: a Yoruba, Igbo or Hausa path that names an existing
// folder leads to the import question, as a missing file does.
TEST_F(ResultsTest, AStoredPathNamingAFolderOffersTheImport) {
    QTemporaryDir elsewhere;
    const QString source = elsewhere.path() + QStringLiteral("/photo.jpg");
    QImage(10, 10, QImage::Format_RGB32).save(source, "JPG");
    const QString dance = QString::number(ids["dance"]);
    // The stored folders differ in form: one without a closing backslash, one in lower case with
    // it, and one naming the parent "\Video". Whatever was stored, the import goes to the
    // language's own folder, so "\Video" for Hausa becomes a file under "\Video\Hausa\".
    const struct {
        int option;
        const char* column;
        const char* flag;
        const char* storedFolder;
        const char* importFolder;
    } cases[] = {{16, "Yorubavideo", "mYoruba_Multi_Ind", "\\Video\\Yoruba", "\\Video\\Yoruba\\"},
                 {11, "Ibovideo", "mIbo_Multi_Ind", "\\video\\ibo\\", "\\Video\\Ibo\\"},
                 {12, "Hausavideo", "mHausa_Multi_Ind", "\\Video", "\\Video\\Hausa\\"}};
    moveTo("dance");
    // All three columns are set first and saved by a single Update, before the window opens on the
    // row.
    for (const auto& c : cases) rs().setValue(QString::fromLatin1(c.column), QString::fromLatin1(c.storedFolder));
    rs().Update();

    expectResult([&](play_all_searches& w) {
        for (const auto& c : cases) QTest::mouseClick(option(w, c.option), Qt::LeftButton);
        control<QPushButton>(w, "Command7")->click();
    });
    // Each click needs its own question and file choice, scripted in the order of the clicks. The
    // same source file can serve all three because the target folders differ.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        ui->msg(QStringLiteral("No Multimedia File Found, IMPORT Multimedia or Any File?"), mb::Yes)
            .open(FileChoice{source, QStringLiteral("photo.jpg")});
    runResult();
    ui->verifyDone();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        const QString imported = QString::fromLatin1(c.importFolder) + dance + QStringLiteral("_photo.jpg");
        EXPECT_EQ(stored(c.column), imported);
        EXPECT_EQ(stored(c.flag), u"YES");
        EXPECT_TRUE(fs::PathResolver(folder()).existing(imported));
    }
    EXPECT_EQ(ui->asked()[1].title, u"Play Multimedia or Any File");
}

// Two Hausa attempts on "apple" fail in different ways, first by a cancelled dialog and then by a
// file that cannot be copied. The prompts below must stay in the order of the clicks.
TEST_F(ResultsTest, ImportCancelledOrFailingLeavesTheRowAsItWas) {
    moveTo("apple");
    expectResult([&](play_all_searches& w) {
        option(w, 12)->click();
        option(w, 12)->click();
        // "apple" already has an English picture, so its button would raise no question. The row
        // is changed under the open window to "dance", which has nothing stored.
        moveTo("dance");
        option(w, 14)->click();
        control<QPushButton>(w, "Command7")->click();
    });
    // Cancelled dialog.
    ui->msg(QStringLiteral("No Multimedia File Found"), mb::Yes).open(FileChoice{});
    // A chosen file that cannot be copied.
    ui->msg(QStringLiteral("No Multimedia File Found"), mb::Yes)
        .open(FileChoice{folder() + QStringLiteral("/nowhere/lost.jpg"), QStringLiteral("lost.jpg")})
        .msg(QStringLiteral("lost.jpg"));
    // The English button's own question.
    ui->msg(QStringLiteral("No MultiMedia Data Found, IMPORT English(V1) MultiMedia File?"), mb::No);
    runResult();
    ui->verifyDone();
    // The clicks left the recordset on "dance", so it has to return to "apple" before the Hausa
    // columns are read.
    moveTo("apple");
    EXPECT_TRUE(rs().isNull(u"Hausavideo"));
    EXPECT_TRUE(rs().isNull(u"mHausa_Multi_Ind"));
    EXPECT_FALSE(rs().editPending());
    EXPECT_FALSE(QFileInfo::exists(folder() + QStringLiteral("/Video/Hausa/") + QString::number(ids["apple"]) +
                                   QStringLiteral("_lost.jpg")));
}

// ---- sound-recorder routines ----------------------------------------------------------------

TEST_F(ResultsTest, PlayRecordOpensTheRecorderOrMakesTheFileFirst) {
    moveTo("apple");
    // The Yoruba recording of "apple" is on disk, so the recorder opens without any question.
    EXPECT_EQ(entryview::playOrRecordSound(Lang::Yoruba, {}), media::MediaResult::RecorderOpened);
    EXPECT_EQ(recorderRuns().size(), 1);

    ui->msg(QStringLiteral("No Audio Data Found, RECORD Other_Lang audio File?"), mb::No);
    EXPECT_EQ(entryview::playOrRecordSound(Lang::MyLang, {}), media::MediaResult::Declined);
    // The count stays at 1: a declined question starts no recorder.
    EXPECT_EQ(recorderRuns().size(), 1);

    ui->msg(QStringLiteral("No Audio Data Found, RECORD Ibo audio File?"), mb::Yes);
    int focused = 0;
    EXPECT_EQ(entryview::playOrRecordSound(Lang::Ibo, [&] { ++focused; }), media::MediaResult::RecorderOpened);
    ui->verifyDone();
    // The callback must run at least once; the exact number of calls is left open.
    EXPECT_GE(focused, 1);
    ASSERT_EQ(recorderRuns().size(), 2);
    // The recorder is given the new file, named after the entry: for number 7 the path ends in
    // "Sound/Ibo/7Ibo.wav". Index 1 is this run, since index 0 is the Yoruba one.
    EXPECT_TRUE(recorderRuns()[1].endsWith(QStringLiteral("Sound/Ibo/") + QString::number(ids["apple"]) +
                                           QStringLiteral("Ibo.wav")));
}

}  // namespace
