/*
 * Runs the entry media engine over a temporary dictionary with one entry and checks that the
 * stored column, the files on disk and the windows told about them stay in step. A test builds a
 * Rig, scripts the answers before the call, makes an engine from the Rig's parts, and then looks
 * at the result, the saved row, the disk and the fakes. Stored paths use backslashes, start from
 * the program folder and are matched without regard to letter case. Choosing a picture and
 * refreshing the availability boxes are tested near the end without the engine, on contexts of
 * their own.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <fcntl.h>
#include <unistd.h>

#include "dictionary/Availability.h"
#include "dictionary/PictureHandover.h"
#include "media/EntryMedia.h"
#include "media/EntryPicture.h"
#include "media/ImportChoice.h"
#include "media/PictureBox.h"
#include "media/RecordingFile.h"
#include "platform/AppError.h"
#include "platform/AudioMci.h"
#include "platform/Recordset.h"
#include "platform/Settings.h"
#include "platform/WavFile.h"
#include "support/AppFixture.h"
#include "support/AudioFakes.h"
#include "support/ScriptedUi.h"
#include "support/TempDictionary.h"

using namespace orv;
using namespace orv::test;

namespace {

// Text without a %1 is returned as it is, because QString::arg would print a warning for it. With
// entry 1, "%1Yoruba.wav" becomes "1Yoruba.wav".
QString numbered(const char* pattern, qint64 id) {
    const QString s = QString::fromLatin1(pattern);
    return s.contains(u"%1") ? s.arg(id) : s;
}

// The media engine over a temporary dictionary with one entry ("child"),
// a fake sound device, a recording shell and a scripted Ui of its own, and
// no program context at all. The run's prompts are scripted too, with
// nothing: a step that asked through them instead of its own Ui fails.
struct Rig {
    // myvoice.wav is the blank that new recordings are copied from, so it must be there before the
    // engine is asked to record. English is inserted last and so replaces a value the caller
    // passed for it. The recordset is opened after the entry is added and is left standing on it.
    explicit Rig(QVariantMap columns = {}) {
        EXPECT_TRUE(dict.ok());
        EXPECT_FALSE(AppContext::exists());
        dict.writeWav(QStringLiteral("Sound/myvoice.wav"), 1.0);
        columns.insert(QStringLiteral("English"), QStringLiteral("child"));
        id = dict.addEntry(columns);
        rs = dict.openEntries();
        rs->MoveFirst();
    }

    // Every call makes a new engine over the same parts, so what lasts between calls lives in the
    // Rig. main is passed twice because it has both base types of MediaParts. The callbacks hold a
    // pointer to the Rig, which must stay in place while the engine is used.
    media::EntryMedia engine() {
        return media::EntryMedia(media::MediaContext{*rs, main, main, recording, audio, shell, settings, dict.folder(), ui,
                                       [this] { ++recordingWindows; },
                                       [this](const QString& realPath) { recorders << realPath; }});
    }
    // The callbacks only count, so a test can tell whether the engine ran the step. They point
    // into the Rig as well.
    media::MediaWindow window() {
        media::MediaWindow w;
        w.mmc = &mmc;
        w.focusSink = [this] { ++focus; };
        w.showPicture = [this] { ++pictures; };
        return w;
    }
    // `pattern` with the entry number in place of %1.
    QString path(const char* pattern) const { return numbered(pattern, id); }
    QString real(const char* pattern) const { return dict.folder() + u'/' + path(pattern); }
    // A column as the database holds it now.
    QString column(const char* name) const {
        // Reads through a recordset of its own, so a value merely pending in rs is not mistaken
        // for a saved one.
        const auto r = dict.openEntries();
        r->MoveFirst();
        return r->text(QString::fromLatin1(name));
    }
    bool isTemplate(const char* pattern) const {
        // A file made from the blank is known by its length of one second. The tests lay down
        // their own recordings at 0.3 or 0.4 seconds, so the two cannot be confused.
        wav::Info i;
        return wav::probe(real(pattern), &i) && i.seconds() == 1.0;
    }

    ScopedScriptedUi run;  // the run's prompts: nothing may go there
    TempDictionary dict;
    ScriptedUi ui;
    // The main window's parts the media engine sees.
    struct MediaParts : PictureHandover, ImportChoice {};
    MediaParts main;
    media::RecordingFile recording;
    FakeAudioDevice audio;
    RecordingShell shell;
    Settings settings;
    // Declared after dict, so it is closed before the temporary dictionary goes away.
    std::unique_ptr<db::Recordset> rs;
    // Comes after audio and dict because it uses both: members are built in this order and
    // destroyed in reverse.
    MciDevice mmc{[this]() -> AudioDevice& { return audio; }, dict.folder()};
    qint64 id = 0;
    int recordingWindows = 0, focus = 0, pictures = 0;
    QStringList recorders;
};

// For entry 1 the folder and the name ending combine to \Sound\Yoruba\1Yoruba.wav, the path stored
// when a recording is made. The second column is set to YES at the same time.
media::AudioMediaSpec yorubaSound() {
    return {QStringLiteral("Yorubasound"), QStringLiteral("Yoruba_Multi_Ind"), QStringLiteral("\\Sound\\Yoruba\\"),
            QStringLiteral("Yoruba.wav"), QStringLiteral("No audio Data Found, RECORD Yoruba audio File?")};
}

// Built like the sound above but without a flag column; entry 1 gets \Sound\MyLang\1MyLang.wav.
media::RecorderMediaSpec myLangSound() {
    return {QStringLiteral("MyLangsound"), QStringLiteral("\\Sound\\MyLang\\"), QStringLiteral("MyLang.wav"),
            QStringLiteral("No Audio Data Found, RECORD Other_Lang audio File?")};
}

// Imported files keep their own names behind the entry number: "market day.png" becomes
// \Video\Yoruba\1_market day.png for entry 1.
media::MultimediaSpec yorubaVideo() {
    media::MultimediaSpec s;
    s.column = QStringLiteral("Yorubavideo");
    s.flagColumn = QStringLiteral("mYoruba_Multi_Ind");
    s.folder = QStringLiteral("\\Video\\Yoruba\\");
    s.languageTag = QStringLiteral("yoruba");
    return s;
}

// ---- play or record --------------------------------------------------------------------

TEST(EntryMediaEngineTest, PlayOrRecordPlaysWhatIsThereAndRecordsOnlyWhenAsked) {
    // An unusable path leads to the record question whether the file or folder is missing or the
    // path leaves the program folder. Yes then replaces it with the layout's own path, so
    // \Sound\Nowhere\1.wav becomes \Sound\Yoruba\1Yoruba.wav, and No leaves the column alone. A
    // file that exists but is no sound is reported instead, without an offer to record over it.
    const struct {
        const char* name;
        const char* stored;  // Yorubasound before; %1 the entry number
        const char* onDisk;  // a WAV laid down first, or "junk" for a file that is no sound
        bool canRecord;
        int answer;           // to the record question; 0: not asked
        const char* message;  // told after, or nullptr
        media::MediaResult result;
        const char* storedAfter;
    } cases[] = {
        {"found, matched case-blind", "\\sound\\yoruba\\%1Yoruba.wav", "Sound/Yoruba/%1Yoruba.wav", true, 0, nullptr,
         media::MediaResult::Played, "\\sound\\yoruba\\%1Yoruba.wav"},
        {"found but no sound", "\\Sound\\Yoruba\\%1Yoruba.wav", "junk", true, 0, "is not a WAV sound file",
         media::MediaResult::Failed, "\\Sound\\Yoruba\\%1Yoruba.wav"},
        {"missing file, No", "\\Sound\\Yoruba\\999Yoruba.wav", nullptr, true, mb::No, nullptr, media::MediaResult::Declined,
         "\\Sound\\Yoruba\\999Yoruba.wav"},
        {"missing folder, Yes", "\\Sound\\Nowhere\\1.wav", nullptr, true, mb::Yes, nullptr, media::MediaResult::Recorded,
         "\\Sound\\Yoruba\\%1Yoruba.wav"},
        {"leaves the program folder, Yes", "\\..\\..\\etc\\hosts", nullptr, true, mb::Yes, nullptr,
         media::MediaResult::Recorded, "\\Sound\\Yoruba\\%1Yoruba.wav"},
        {"no path, cannot record", "", nullptr, false, mb::Yes, "No sound device was found", media::MediaResult::Failed, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored path must be filled in before the entry exists, so its number is taken to be
        // 1; the next line makes sure of that.
        Rig rig({{QStringLiteral("Yorubasound"), numbered(c.stored, 1)}});
        ASSERT_EQ(rig.id, 1);
        if (c.onDisk && QByteArray(c.onDisk) == "junk")
            rig.dict.writeFile(rig.path("Sound/Yoruba/%1Yoruba.wav"), "not a sound");
        else if (c.onDisk)
            rig.dict.writeWav(rig.path(c.onDisk), 0.4);
        // Without an input device the question is still asked. The failure is told only after Yes,
        // and the column must stay empty.
        rig.audio.input = c.canRecord;
        // The scripted text is only the last part of the question in the specification; a part is
        // enough for a match.
        if (c.answer) rig.ui.msg(QStringLiteral("RECORD Yoruba audio File?"), c.answer);
        if (c.message) rig.ui.msg(QString::fromLatin1(c.message), mb::OK);

        EXPECT_EQ(rig.engine().playOrRecord(yorubaSound(), rig.window()), c.result);
        rig.ui.verifyDone();
        EXPECT_EQ(rig.column("Yorubasound"), rig.path(c.storedAfter));
        // The focus is handed back whatever the outcome, failures included.
        EXPECT_GT(rig.focus, 0);
        if (c.result == media::MediaResult::Played) {
            // The control gets the full path the windows pass around.
            EXPECT_EQ(rig.mmc.FileName, rig.dict.folder() + rig.path(c.stored));
            ASSERT_EQ(rig.audio.played.size(), 1u);
            // 8820 frames, which tells the entry's own recording from the one-second blank with
            // its 22050.
            EXPECT_EQ(rig.audio.played[0].frames, qint64(0.4 * 22050));
        } else {
            EXPECT_TRUE(rig.audio.played.empty());
        }
        if (c.result == media::MediaResult::Recorded) {
            // A prepared recording shows in four places that must agree: the copied blank, the
            // flag column, the path handed to the recording window, and that window being opened
            // once.
            EXPECT_TRUE(rig.isTemplate("Sound/Yoruba/%1Yoruba.wav"));
            EXPECT_EQ(rig.column("Yoruba_Multi_Ind"), u"YES");
            EXPECT_EQ(rig.recording.AUDIODATA, rig.dict.folder() + rig.path(c.storedAfter));
            EXPECT_EQ(rig.recordingWindows, 1);
        } else {
            EXPECT_EQ(rig.recordingWindows, 0);
            EXPECT_TRUE(rig.recording.AUDIODATA.isEmpty());
        }
        // Refused and failed runs must not leave the row in the middle of an edit, where a later
        // step could save it by accident.
        EXPECT_FALSE(rig.rs->editPending());
    }
}

TEST(EntryMediaEngineTest, WithoutACurrentEntryNothingIsPlayedOrClaimed) {
    Rig rig;
    rig.rs->MoveLast();
    // One step past the last row leaves the recordset without a current row.
    rig.rs->MoveNext();
    // The question comes even without an entry, and the failure is told after Yes. The multimedia
    // call further down fails at once, with no question before its message.
    rig.ui.msg(QStringLiteral("RECORD Yoruba audio File?"), mb::Yes);
    rig.ui.msg(QStringLiteral("There is no current entry"), mb::OK);
    EXPECT_EQ(rig.engine().playOrRecord(yorubaSound(), rig.window()), media::MediaResult::Failed);
    rig.ui.msg(QStringLiteral("There is no current entry"), mb::OK);
    EXPECT_EQ(rig.engine().playOrImport(yorubaVideo(), rig.window()), media::MediaResult::Failed);
    rig.ui.verifyDone();
    EXPECT_EQ(rig.ui.asked().back().title, u"Error Message");
    // The blank must not be copied when there is no row that could hold its path.
    EXPECT_FALSE(QFile::exists(rig.real("Sound/Yoruba/%1Yoruba.wav")));
}

// ---- the sound recorder ------------------------------------------------------------------

TEST(EntryMediaEngineTest, TheRecorderOpensTheRealFileOrOneMadeFromTheBlank) {
    // A recording that is found opens without a question, in the program's own window or in the
    // program named in the settings, and keeps its stored spelling. A path leaving the program
    // folder is treated more strictly than in playOrRecord: after Yes it is still refused, and the
    // column is not replaced.
    const struct {
        const char* name;
        // A QVariant, so that the "no path" case can store a null rather than an empty text.
        QVariant stored;
        bool recording;       // Sound/MyLang/%1MyLang.wav lies there
        const char* program;  // the settings' recorder program
        int answer;           // 0: not asked
        const char* message;
        media::MediaResult result;
        const char* storedAfter;
    } cases[] = {
        {"found, own window", QStringLiteral("\\sound\\mylang\\1MyLang.wav"), true, "", 0, nullptr,
         media::MediaResult::RecorderOpened, "\\sound\\mylang\\%1MyLang.wav"},
        {"found, program of the settings", QStringLiteral("\\Sound\\MyLang\\1MyLang.wav"), true, "audacity", 0, nullptr,
         media::MediaResult::RecorderOpened, "\\Sound\\MyLang\\%1MyLang.wav"},
        {"no path, Yes: the layout's path is stored", QVariant(), false, "", mb::Yes, nullptr,
         media::MediaResult::RecorderOpened, "\\Sound\\MyLang\\%1MyLang.wav"},
        {"missing, No", QStringLiteral("\\Sound\\MyLang\\1MyLang.wav"), false, "", mb::No, nullptr,
         media::MediaResult::Declined, "\\Sound\\MyLang\\%1MyLang.wav"},
        {"leaves the program folder, Yes", QStringLiteral("\\..\\1MyLang.wav"), false, "", mb::Yes,
         "leaves the program folder", media::MediaResult::Failed, "\\..\\1MyLang.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig({{QStringLiteral("MyLangsound"), c.stored}});
        if (c.recording) rig.dict.writeWav(rig.path("Sound/MyLang/%1MyLang.wav"), 0.3);
        rig.settings.Sound_Recorder_Program = QString::fromLatin1(c.program);
        if (c.answer) rig.ui.msg(QStringLiteral("RECORD Other_Lang audio File?"), c.answer);
        if (c.message) rig.ui.msg(QString::fromLatin1(c.message), mb::OK);

        EXPECT_EQ(rig.engine().recorderPlayRecord(myLangSound(), rig.window()), c.result);
        rig.ui.verifyDone();
        EXPECT_EQ(rig.column("MyLangsound"), rig.path(c.storedAfter));
        const QString real = rig.real("Sound/MyLang/%1MyLang.wav");
        const bool opened = c.result == media::MediaResult::RecorderOpened;
        // The recorder gets the file's real spelling, not the stored one, because a disk that
        // tells letter case apart would not find the stored one. An outside program receives it as
        // an argument of its own, and the program's own window must then stay shut.
        if (QByteArray(c.program).isEmpty()) {
            EXPECT_EQ(rig.recorders, opened ? QStringList{real} : QStringList{});
        } else {
            EXPECT_TRUE(rig.recorders.isEmpty());
            ASSERT_EQ(rig.shell.programs.size(), 1);
            EXPECT_EQ(rig.shell.programs[0], (QStringList{QString::fromLatin1(c.program), real}));
        }
        // After Yes there was no recording to open, so the one handed over must be a copy of the
        // blank.
        if (c.answer == mb::Yes && opened) {
            EXPECT_TRUE(rig.isTemplate("Sound/MyLang/%1MyLang.wav"));
        }
    }
}

TEST(EntryMediaEngineTest, LaunchingTheRecorderOnAMissingFileRaisesItsNumber) {
    Rig rig;
    rig.dict.writeWav(QStringLiteral("Sound/MyLang/1MyLang.wav"), 0.3);
    // launchRecorder throws instead of showing a message. A folder and a path that leaves the
    // program folder both count as a file not found here, while MciDevice::Open reports a file
    // access error for the same two mistakes.
    const struct {
        QString stored;
        long error;
    } cases[] = {
        {QStringLiteral("\\Sound\\MyLang\\2MyLang.wav"), err::FileNotFound},
        {QStringLiteral("\\Sound\\Nowhere\\2MyLang.wav"), err::PathNotFound},
        {QStringLiteral("\\Sound\\MyLang"), err::FileNotFound},  // a folder
        {QStringLiteral("\\..\\2MyLang.wav"), err::FileNotFound},
        {QString(), err::FileNotFound},
    };
    for (const auto& c : cases) {
        try {
            rig.engine().launchRecorder(c.stored);
            // Does not end the test, so the remaining paths are still tried.
            ADD_FAILURE() << c.stored.toStdString() << " opened";
        } catch (const AppError& e) {
            EXPECT_EQ(e.number(), c.error) << c.stored.toStdString();
        }
    }
    EXPECT_TRUE(rig.recorders.isEmpty());
    // The same call with a good path in other letter case does open, so the refusals above come
    // from their paths and not from the setup.
    rig.engine().launchRecorder(QStringLiteral("\\SOUND\\MYLANG\\1MYLANG.WAV"));
    EXPECT_EQ(rig.recorders, QStringList{rig.real("Sound/MyLang/1MyLang.wav")});
}

// ---- multimedia files -------------------------------------------------------------------

TEST(EntryMediaEngineTest, PlayOrImportShowsOpensRefusesOrImports) {
    // The file's kind decides what happens: a picture is handed to the main window, a document
    // goes to the desktop, and a script is refused though it exists. A folder counts as no file
    // and leads to the import question, while a path leaving the program folder fails without that
    // offer.
    const struct {
        const char* name;
        QVariant stored;
        const char* onDisk;   // relative, %1 the entry number
        const char* message;  // told (on the engine's own Ui), or nullptr
        media::MediaResult result;
        const char* opened;  // the document handed to the desktop, or nullptr
    } cases[] = {
        {"picture, matched case-blind", QStringLiteral("\\video\\yoruba\\1_sunset.PNG"), "Video/Yoruba/%1_sunset.PNG",
         nullptr, media::MediaResult::Shown, nullptr},
        {"document", QStringLiteral("\\Video\\Yoruba\\1_notes.doc"), "Video/Yoruba/%1_notes.doc", nullptr,
         media::MediaResult::Opened, "Video/Yoruba/%1_notes.doc"},
        {"script", QStringLiteral("\\Video\\Yoruba\\1_run.sh"), "Video/Yoruba/%1_run.sh", "is a program or script",
         media::MediaResult::Failed, nullptr},
        {"folder, no file: the import is offered", QStringLiteral("\\Video\\Yoruba"), nullptr,
         "No Multimedia File Found, IMPORT Multimedia or Any File?", media::MediaResult::Declined, nullptr},
        {"leaves the program folder", QStringLiteral("\\..\\x.doc"), nullptr,
         "Media-->75 Error Desc The stored path \"\\..\\x.doc\" names a place outside the program folder; it is not "
         "opened.",
         media::MediaResult::Failed, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig({{QStringLiteral("Yorubavideo"), c.stored}});
        // QImage::save makes no folders, so writeFile creates the folder and an empty file first.
        // A null onDisk becomes an empty QByteArray and simply fails this test.
        if (QByteArray(c.onDisk).endsWith(".PNG")) {
            QImage img(6, 4, QImage::Format_RGB32);
            img.fill(Qt::red);
            rig.dict.writeFile(rig.path(c.onDisk), {});
            ASSERT_TRUE(img.save(rig.real(c.onDisk), "PNG"));
        } else if (c.onDisk) {
            rig.dict.writeFile(rig.path(c.onDisk), "x");
        }
        // In the folder case this text is a question and OK is its answer; as that is not Yes, the
        // import is declined.
        if (c.message) rig.ui.msg(QString::fromLatin1(c.message), mb::OK);

        EXPECT_EQ(rig.engine().playOrImport(yorubaVideo(), rig.window()), c.result);
        rig.ui.verifyDone();
        EXPECT_EQ(rig.shell.documents, c.opened ? QStringList{rig.real(c.opened)} : QStringList{});
        // The picture is handed over as the program folder plus the stored text, backslashes and
        // letter case included, not as the path found on disk.
        EXPECT_EQ(rig.main.Multimedia99,
                  c.result == media::MediaResult::Shown ? rig.dict.folder() + c.stored.toString() : QString());
        EXPECT_EQ(rig.pictures, c.onDisk ? 1 : 0);  // the window's picture step runs for every file found
        // Neither showing, opening nor refusing a file may change what is stored.
        EXPECT_EQ(rig.column("Yorubavideo"), c.stored.toString());
    }
}

TEST(EntryMediaEngineTest, AMissingFileIsImportedUnderTheEntryNumber) {
    // The stored path has the right form but no file behind it, and that is what brings up the
    // import question.
    Rig rig({{QStringLiteral("Yorubavideo"), QStringLiteral("\\Video\\Yoruba\\9_gone.png")}});
    const QString source = rig.dict.writeFile(QStringLiteral("outside/market day.png"), "png bytes");
    rig.ui.msg(QStringLiteral("IMPORT Multimedia or Any File?"), mb::Yes);
    // The file dialog's answer has two parts, the full path to copy from and the bare name used
    // for the copy.
    rig.ui.open(FileChoice{source, QStringLiteral("market day.png")});
    EXPECT_EQ(rig.engine().playOrImport(yorubaVideo(), rig.window()), media::MediaResult::Imported);
    rig.ui.verifyDone();
    EXPECT_EQ(rig.column("Yorubavideo"), rig.path("\\Video\\Yoruba\\%1_market day.png"));
    EXPECT_EQ(rig.column("mYoruba_Multi_Ind"), u"YES");
    QFile copy(rig.real("Video/Yoruba/%1_market day.png"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "png bytes");
    // The main window is told the chosen name and its source, not the numbered copy.
    EXPECT_EQ(rig.main.English_Vfile, u"market day.png");
    EXPECT_EQ(rig.main.English_Vpath_name, source);

    // A failed save claims nothing and leaves no copy behind.
    rig.dict.connect()->exec(QStringLiteral("DELETE FROM ENGYOR"));
    rig.ui.open(FileChoice{source, QStringLiteral("other.png")});
    rig.ui.msg(QString(), mb::OK);
    // importFile goes straight to the file dialog, so no import question is scripted for it.
    EXPECT_EQ(rig.engine().importFile(yorubaVideo(), rig.window()), media::MediaResult::Failed);
    rig.ui.verifyDone();
    EXPECT_FALSE(QFile::exists(rig.real("Video/Yoruba/%1_other.png")));
    EXPECT_FALSE(rig.rs->editPending());
}

// Names a Linux disk holds that the import once refused for the wrong
// reason: a colon is only a letter of a name; a name too long once the entry
// number is put in front of it, and one that is no text, are refused for what
// they are, with nothing written.
TEST(EntryMediaEngineTest, ImportedNamesAreKeptOrRefusedForWhatTheyAre) {
    // Builds the complete message, so the test can compare the full text and not just a part.
    const auto whole = [](const QString& name, const char* why) {
        return QStringLiteral("The file name \"%1\" %2 Please rename the file and import it again.")
            .arg(name, QString::fromLatin1(why));
    };
    // 251 letters and ".avi" are 255 bytes, which Linux still accepts as a name. With "1_" in
    // front it would be 257, so the file can be chosen but not kept.
    const QByteArray longName = QByteArray(251, 'a') + ".avi";  // the longest a name may be, before the number
    // The byte \xff cannot occur in UTF-8, which makes the last name unreadable as text. The
    // expected message shows a question mark in its place.
    const struct {
        const char* name;
        QByteArray onDisk;  // the name's bytes in the chosen folder
        QString message;    // "" when it is imported
    } cases[] = {
        {"a colon", "Lesson 10:30.avi", {}},
        {"too long with the number", longName,
         whole(QString::fromLatin1(longName),
               "is too long to be kept with the entry once the entry number is put in front of it.")},
        {"not UTF-8", "Lesson \xff.avi",
         whole(u"Lesson ?.avi"_qs, "cannot be read as text and cannot be kept with the entry.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig({{QStringLiteral("Yorubavideo"), QStringLiteral("\\Video\\Yoruba\\9_gone.png")}});
        QDir().mkpath(rig.dict.folder() + QStringLiteral("/Video/Yoruba"));
        // The small file is written only so that the folder exists before the raw open below.
        const QString chosenFolder = QFileInfo(rig.dict.writeFile(QStringLiteral("outside/.keep"))).absolutePath();
        {
            // Written by its bytes: Qt could not name the file that is no text.
            const int fd = ::open((QFile::encodeName(chosenFolder) + '/' + c.onDisk).constData(),
                                  O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::write(fd, "avi bytes", 9), 9);
            ::close(fd);
        }
        // The name as a file dialog hands it over: its bytes read as UTF-8,
        // each byte that is none as the replacement character.
        const QString chosen = QFile::decodeName(c.onDisk);
        // For the name that is no text, this path leads to no file: the replacement character is
        // written back as other bytes than \xff. The import has to recognise the name itself
        // instead of reporting a missing file.
        rig.ui.open(FileChoice{chosenFolder + u'/' + chosen, chosen});
        if (!c.message.isEmpty()) rig.ui.msg(c.message, mb::OK);

        const media::MediaResult result = rig.engine().importFile(yorubaVideo(), rig.window());
        rig.ui.verifyDone();
        const QStringList copies = QDir(rig.dict.folder() + QStringLiteral("/Video/Yoruba")).entryList(QDir::Files);
        if (c.message.isEmpty()) {
            EXPECT_EQ(result, media::MediaResult::Imported);
            // The number is filled in first and the name last, so a percent sign in a name could
            // not be taken for a place marker.
            EXPECT_EQ(rig.column("Yorubavideo"), QStringLiteral("\\Video\\Yoruba\\%1_%2").arg(rig.id).arg(chosen));
            EXPECT_EQ(copies, QStringList{QStringLiteral("%1_%2").arg(rig.id).arg(chosen)});
        } else {
            EXPECT_EQ(result, media::MediaResult::Failed);
            // The script accepts a part of a message, so the exact wording is compared here, along
            // with there being only one message.
            EXPECT_EQ(rig.ui.messages(), QStringList{c.message});
            EXPECT_EQ(rig.column("Yorubavideo"), u"\\Video\\Yoruba\\9_gone.png");
            // A refusal must come before the copy is made, or at least leave nothing of it in the
            // entry's folder.
            EXPECT_TRUE(copies.isEmpty()) << copies.join(u' ').toStdString();
        }
        // Qt cannot remove the file that is no text with its folder.
        ::unlink((QFile::encodeName(chosenFolder) + '/' + c.onDisk).constData());
    }
}

// ---- pictures ----------------------------------------------------------------------------

TEST(EntryMediaEngineTest, PicturesLoadFromTheFolderTheyAreGiven) {
    Rig rig({{QStringLiteral("Englishvideo"), QStringLiteral("\\Video\\English\\1_notes.doc")},
             {QStringLiteral("Yorubavideo"), QStringLiteral("\\video\\yoruba\\1_a.png")}});
    QImage img(6, 4, QImage::Format_RGB32);
    img.fill(Qt::green);
    ASSERT_TRUE(img.save(rig.dict.writeFile(QStringLiteral("Video/Yoruba/1_a.png"), {}), "PNG"));
    const media::picture::EntryPicture pictures(rig.dict.folder(), rig.ui);
    PictureBox box;
    box.resize(30, 20);

    // The program folder itself: the entry's first picture stands in.
    QString shown = rig.dict.folder();
    pictures.showWithFallback(box, shown, *rig.rs);
    ASSERT_TRUE(box.hasPicture());
    EXPECT_EQ(box.picture().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(shown, rig.dict.folder() + QStringLiteral("\\video\\yoruba\\1_a.png"));

    // A name that finds nothing keeps the box as it was, without a message.
    EXPECT_EQ(pictures.display(box, rig.dict.folder() + QStringLiteral("\\Video\\Ibo\\1_b.png")), err::FileNotFound);
    EXPECT_EQ(pictures.display(box, QStringLiteral("/elsewhere/1_a.png")), err::FileNotFound);
    EXPECT_TRUE(box.hasPicture());
    rig.ui.verifyDone();
}

// ---- availability ------------------------------------------------------------------------

TEST(EntryMediaEngineTest, AvailabilityReadsTheEntryThroughItsOwnContext) {
    // Two of the four columns have a file behind them: the Yoruba sound, stored in other letter
    // case, and the Ibo picture. The dialog sound and the Hausa document are only named, so a
    // filled column alone must not tick a box.
    Rig rig({{QStringLiteral("Yorubasound"), QStringLiteral("\\sound\\YORUBA\\1Yoruba.wav")},
             {QStringLiteral("dYorubasound"), QStringLiteral("\\Sound\\Yoruba\\Dialog\\1dYoruba.wav")},
             {QStringLiteral("Ibovideo"), QStringLiteral("\\Video\\Ibo\\1_a.jpg")},
             {QStringLiteral("Hausavideo"), QStringLiteral("\\Video\\Hausa\\1_a.doc")}});
    rig.dict.writeWav(QStringLiteral("Sound/Yoruba/1Yoruba.wav"));
    rig.dict.writeFile(QStringLiteral("Video/Ibo/1_a.jpg"));
    AvailabilityModel boxes;
    const AvailabilityContext ctx{*rig.rs, rig.main, boxes, rig.dict.folder()};
    // With "ibo" here, the full refresh also hands the Ibo picture to the main window, as checked
    // below.
    rig.main.exttest = QStringLiteral("ibo");
    refreshAllAvailability(ctx);
    // Goes through all the boxes, so one ticked for the wrong language or kind fails as well as
    // one left empty.
    for (int box : AvailabilityModel::boxes())
        EXPECT_EQ(boxes.value(box), box == AvailabilityModel::boxNumber(Lang::Yoruba, MediaKind::Audio) ||
                                        box == AvailabilityModel::boxNumber(Lang::Ibo, MediaKind::Multimedia))
            << box;
    EXPECT_EQ(rig.main.Multimedia99, rig.dict.folder() + QStringLiteral("\\Video\\Ibo\\1_a.jpg"));

    rig.main.exttest = QStringLiteral("hausa");
    // Refreshing a single box updates the handover too: the Ibo picture left by the full refresh
    // must be cleared, and the main window is told to display none.
    refreshAvailability(ctx, Lang::Hausa, MediaKind::Multimedia);
    EXPECT_EQ(rig.main.Do_not_display_pic, u"Yes");
    EXPECT_TRUE(rig.main.Multimedia99.isEmpty());
}

}  // namespace
