#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "media/EntryMedia.h"
#include "media/SoundRecorderWindow.h"
#include "platform/AppError.h"
#include "translation/TranslationAudioSearch.h"
#include "TranslationWindowFixture.h"
#include "support/AnsweringUi.h"
#include "support/Controls.h"

using namespace orv;
using namespace orv::test;
using orv::media::LoopEnd;

namespace {

const QString kPlay = QStringLiteral("Play/Repeat Audio Play?");
const QString kWrap = QStringLiteral(
    "End of records reached. Start search from begining of records? If * used for searching, replace with %");
const QString kRecordYoruba =
    QStringLiteral("Select Yes to Record Yoruba audio data. Note: use UPDATE button to record/change translated data?");
const QString kRecord = QStringLiteral("No Audio Data exist, Record Audio?");
const QString kSpeak = QStringLiteral("   Not Found, please create audio file displayed and save in path specified");
const QString kFailed = QStringLiteral("Record does not exist, Please enter new parameter to search for");

// Four entries with recordings that exist, are missing, have no path or lie
// in a folder that does not exist:
//
//   apple  Yoruba "apu" (recording), Hausa "tufa" (missing)
//   bread  Yoruba "buredi" (missing), Hausa "burodi" (no path)
//   come   Yoruba "wa" (missing), Hausa "zo" (recording, folders in lower case),
//          MyLang "kom" (missing), Ibo "bia" (its folder does not exist)
//   comet  Yoruba "irawo wa" (recording)
class AudioSearchTest : public TranslationWindowTest {
protected:
    void SetUp() override {
        TranslationWindowTest::SetUp();
        writeWav(QStringLiteral("Sound/Yoruba/aYoruba.wav"), 0.1);
        writeWav(QStringLiteral("Sound/Hausa/cHausa.wav"), 0.1);
        writeWav(QStringLiteral("Sound/Yoruba/tYoruba.wav"), 0.1);
        add("apple", {{"Yoruba", "<1.1> apu"},
                      {"Yorubasound", "\\Sound\\Yoruba\\aYoruba.wav"},
                      {"Hausa", "<1.1> tufa"},
                      {"Hausasound", "\\Sound\\Hausa\\aHausa.wav"}});
        add("bread", {{"Yoruba", "<1.1> buredi"},
                      {"Yorubasound", "\\Sound\\Yoruba\\bYoruba.wav"},
                      {"Hausa", "<1.1> burodi"},
                      {"Hausasound", ""}});
        add("come", {{"Yoruba", "<1.1> wa"},
                     {"Yorubasound", "\\Sound\\Yoruba\\cYoruba.wav"},
                     {"Hausa", "<1.1> zo"},
                     {"Hausasound", "\\sound\\hausa\\cHausa.wav"},
                     {"MyLang", "<1.1> kom"},
                     {"MyLangsound", "\\Sound\\MyLang\\cMyLang.wav"},
                     {"Ibo", "<1.1> bia"},
                     {"Ibosound", "\\Sound\\Nowhere\\cIbo.wav"}});
        add("comet", {{"Yoruba", "<1.1> irawo wa"}, {"Yorubasound", "\\Sound\\Yoruba\\tYoruba.wav"}});
        templ = bytes(QStringLiteral("Sound/myvoice.wav"));
    }

    // The question before a recording is made for the stored path `stored`.
    QString speakQuestion(const char* stored) const {
        return QStringLiteral("Audio File: ") + folder() + QString::fromLatin1(stored) + kSpeak;
    }

    // Runs one search from the search box text `typed`.
    std::optional<media::LoopEnd> search(Lang lang, const QString& typed) {
        box = typed;
        boxWrites.clear();
        translation::EntrySound sound(rs(), folder(), *ui, {}, Sound_Recorder_Launch);
        translation::SearchBox b{[this] { return box; },
                                 [this](const QString& t) {
                                     box = t;
                                     boxWrites << t;
                                 }};
        return translation::TranslationAudioSearch({rs(), orv::ui(), folder(), {}}, b, sound, Sound_Recorder_Launch).run(lang);
    }

    // The prompts asked so far, with their titles and styles.
    QStringList asked() {
        QStringList out;
        for (const auto& p : ui->asked()) out << QStringLiteral("%1 | %2 | %3").arg(p.text, p.title).arg(p.style);
        return out;
    }

    QString box;
    QStringList boxWrites;
    QByteArray templ;
};

struct Refusal {
    const char* typed;
    const char* message;
    int style;
    const char* title;
};

TEST_F(AudioSearchTest, RefusedTextsAreToldAndNothingMoves) {
    const Refusal refusals[] = {
        {"it's \"x\"", "Due to database restrictions, Please remove aprostophy ' from your words/phrases", 0, ""},
        {"say \"hi\"", "Please remove (quote) from your words/phrases", 0, ""},
        {"*", " % may be used but * is strictly not allowed.  You may use % at the end of other words e.g come%",
         mb::Exclamation, "Orvanti Teaching Tool"},
        {"", "Enter a Word/Sentence/Phrase to search for", mb::Exclamation, "Orvanti Teaching Tool"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.typed);
        moveTo("come");
        ui->msg(QString::fromUtf8(r.message), mb::OK, QString::fromUtf8(r.title), r.style);
        EXPECT_EQ(search(Lang::Hausa, QString::fromUtf8(r.typed)), std::nullopt);
        const auto& p = ui->asked().back();
        EXPECT_EQ(p.text, QString::fromUtf8(r.message));
        EXPECT_EQ(p.style, r.style);
        EXPECT_EQ(p.title, QString::fromUtf8(r.title));
        EXPECT_EQ(current(), u"come");
        EXPECT_EQ(box, QString::fromUtf8(r.typed));
        EXPECT_TRUE(boxWrites.isEmpty());
    }
    ui->verifyDone();
}

TEST_F(AudioSearchTest, TheWalkStartsAfterTheShownEntryAndWrapsOnlyWhenAsked) {
    moveTo("come");  // matches, but is shown already
    ui->msg(kPlay, mb::Yes, QStringLiteral("Play Audio"), 35)
        .msg(kPlay, mb::No, QStringLiteral("Play Audio"), 35)
        .msg(kWrap, mb::Yes, QStringLiteral("Audio Search Words/Phrases"), 36)
        .msg(kRecordYoruba, mb::Cancel, QStringLiteral("Data Maintenance"), 35);
    EXPECT_EQ(search(Lang::Yoruba, QStringLiteral("wa")), media::LoopEnd::Cancelled);
    EXPECT_EQ(asked(),
              (QStringList{kPlay + QStringLiteral(" | Play Audio | 35"), kPlay + QStringLiteral(" | Play Audio | 35"),
                           kWrap + QStringLiteral(" | Audio Search Words/Phrases | 36"),
                           kRecordYoruba + QStringLiteral(" | Data Maintenance | 35")}));
    // comet played once in the recorder; the walk ended on "come".
    EXPECT_EQ(recorderRuns(), QStringList{real(QStringLiteral("Sound/Yoruba/tYoruba.wav"))});
    EXPECT_EQ(current(), u"come");
    EXPECT_EQ(boxWrites, QStringList{QStringLiteral("wa")});
    ui->verifyDone();
}

TEST_F(AudioSearchTest, PercentMatchesAnyEndingAndTheBoxGetsTheTypedTextBack) {
    // "%" becomes the find's "*" in the box while the search runs; no "*"
    // is added, so "%tufa" matches translations ending in "tufa" ...
    rs().moveTo(-1);  // no entry shown: the walk starts at the first
    ui->msg(kRecord, mb::No, QStringLiteral("Play Audio"), 35)
        .msg(kWrap, mb::No, QStringLiteral("Audio Search Words/Phrases"), 36);
    EXPECT_EQ(search(Lang::Hausa, QStringLiteral("%tufa")), media::LoopEnd::NoMoreRows);
    EXPECT_EQ(boxWrites, (QStringList{QStringLiteral("*tufa"), QStringLiteral("%tufa")}));
    EXPECT_EQ(current(), u"apple");  // No to the wrap question: the first entry

    // ... and "tuf%" only those that begin with it (every one begins with its tag).
    moveTo("come");
    ui->msg(kWrap, mb::Yes, QStringLiteral("Audio Search Words/Phrases"), 36)
        .msg(kWrap, mb::No, QStringLiteral("Audio Search Words/Phrases"), 36);
    EXPECT_EQ(search(Lang::Hausa, QStringLiteral("tuf%")), media::LoopEnd::NoMoreRows);
    EXPECT_EQ(boxWrites, (QStringList{QStringLiteral("tuf*"), QStringLiteral("tuf%")}));
    // A text without "%" matches anywhere, blanks and all.
    ui->msg(kPlay, mb::Cancel, QStringLiteral("Play Audio"), 35);
    EXPECT_EQ(search(Lang::Hausa, QStringLiteral("> zo")), media::LoopEnd::Cancelled);
    EXPECT_EQ(current(), u"come");
    ui->verifyDone();
}

TEST_F(AudioSearchTest, AMissingRecordingIsMadeFromTheBlankAndThenOfferedAgain) {
    // Hausa: Yes and Yes make the file and start the recorder on it; the play
    // question for the same entry follows.
    rs().moveTo(-1);
    ui->msg(kRecord, mb::Yes, QStringLiteral("Play Audio"), 35)
        .msg(speakQuestion("\\Sound\\Hausa\\aHausa.wav"), mb::Yes, QStringLiteral("Speak"), 36)
        .msg(kPlay, mb::Cancel, QStringLiteral("Play Audio"), 35);
    EXPECT_EQ(search(Lang::Hausa, QStringLiteral("tufa")), media::LoopEnd::Cancelled);
    EXPECT_EQ(bytes(QStringLiteral("Sound/Hausa/aHausa.wav")), templ);
    EXPECT_EQ(recorderRuns(), QStringList{real(QStringLiteral("Sound/Hausa/aHausa.wav"))});
    const auto& speak = ui->asked()[1];
    EXPECT_EQ(speak.text,
              QStringLiteral("Audio File: ") + folder() + QStringLiteral("\\Sound\\Hausa\\aHausa.wav") + kSpeak);
    EXPECT_EQ(speak.title, u"Speak");
    EXPECT_EQ(current(), u"apple");
    EXPECT_FALSE(rs().editPending());

    // MyLang: declining to make the file brings the record question back.
    moveTo("apple");
    ui->msg(kRecord, mb::Yes, QStringLiteral("Play Audio"), 35)
        .msg(speakQuestion("\\Sound\\MyLang\\cMyLang.wav"), mb::No, QStringLiteral("Speak"), 36)
        .msg(kRecord, mb::Cancel, QStringLiteral("Play Audio"), 35);
    EXPECT_EQ(search(Lang::MyLang, QStringLiteral("kom")), media::LoopEnd::Cancelled);
    EXPECT_FALSE(QFile::exists(real(QStringLiteral("Sound/MyLang/cMyLang.wav"))));
    EXPECT_EQ(recorderRuns().size(), 1);
    ui->verifyDone();
}

TEST_F(AudioSearchTest, TheYorubaSearchEndsAtTheEntryItRecords) {
    moveTo("apple");
    ui->msg(kRecordYoruba, mb::Yes, QStringLiteral("Data Maintenance"), 35)
        .msg(speakQuestion("\\Sound\\Yoruba\\bYoruba.wav"), mb::Yes, QStringLiteral("Speak"), 36);
    EXPECT_EQ(search(Lang::Yoruba, QStringLiteral("buredi")), media::LoopEnd::Recorded);
    EXPECT_EQ(bytes(QStringLiteral("Sound/Yoruba/bYoruba.wav")), templ);
    // One recorder, started by the search itself on the new file.
    EXPECT_EQ(recorderRuns(), QStringList{real(QStringLiteral("Sound/Yoruba/bYoruba.wav"))});
    EXPECT_EQ(current(), u"bread");
    EXPECT_EQ(box, u"buredi");
    ui->verifyDone();
}

struct Failure {
    Lang lang;
    const char* typed;
    int speakAnswer;
    bool told;
    const char* stored;
};

TEST_F(AudioSearchTest, AFailureEndsTheSearchToldOnlyByHausaAndMyLang) {
    const Failure failures[] = {
        {Lang::Hausa, "burodi", mb::Yes, true, ""},                            // no path: the program folder is no file
        {Lang::MyLang, "kom", mb::Yes, true, "\\Sound\\MyLang\\cMyLang.wav"},  // MyLang's folder is made away below
        {Lang::Ibo, "bia", mb::Yes, false, "\\Sound\\Nowhere\\cIbo.wav"},      // the folder does not exist
        {Lang::Yoruba, "buredi", mb::No, false, "\\Sound\\Yoruba\\bYoruba.wav"},  // the recorder refuses a missing file
    };
    QDir(real(QStringLiteral("Sound/MyLang"))).removeRecursively();
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.typed);
        moveTo("apple");
        ui->msg(f.lang == Lang::Yoruba ? kRecordYoruba : kRecord, mb::Yes,
                f.lang == Lang::Yoruba ? QStringLiteral("Data Maintenance") : QStringLiteral("Play Audio"), 35)
            .msg(speakQuestion(f.stored), f.speakAnswer, QStringLiteral("Speak"), 36);
        if (f.told) ui->msg(kFailed, mb::OK, QStringLiteral("Audio Search"), 16);
        EXPECT_EQ(search(f.lang, QString::fromLatin1(f.typed)), media::LoopEnd::Failed);
        if (f.told) {
            EXPECT_EQ(ui->asked().back().style, mb::Critical);
            EXPECT_EQ(ui->asked().back().title, u"Audio Search");
        }
        EXPECT_EQ(box, QString::fromLatin1(f.typed));
        EXPECT_TRUE(recorderRuns().isEmpty());
        ui->verifyDone();
    }
    EXPECT_FALSE(QFile::exists(real(QStringLiteral("Sound/Yoruba/bYoruba.wav"))));
}

TEST_F(AudioSearchTest, AMatchingRowWithoutEnglishNeverHoldsTheWalk) {
    addEntry({{"Yoruba", "<1.1> zzz"}});  // no English: sorted first
    rs().Requery();
    moveTo("bread");
    ui->msg(kWrap, mb::Yes, QStringLiteral("Audio Search Words/Phrases"), 36)
        .msg(kWrap, mb::No, QStringLiteral("Audio Search Words/Phrases"), 36);
    EXPECT_EQ(search(Lang::Yoruba, QStringLiteral("zzz")), media::LoopEnd::NoMoreRows);
    ui->verifyDone();
}

// ---- the entry-sound operations ------------------------------------------------------

struct Speak {
    const char* name;
    Lang lang;
    const char* english;
    int answer;  // 0: no question
    const char* made;
    int runs;
    bool fails;
    const char* stored;  // the path the question names
};

TEST_F(AudioSearchTest, EntrySoundOpensOrMakesARecordingAndNeverReplacesOne) {
    const QByteArray before = bytes(QStringLiteral("Sound/Hausa/cHausa.wav"));
    const Speak cases[] = {
        {"Hausa recording exists", Lang::Hausa, "come", 0, nullptr, 1, false, ""},
        {"Hausa missing, No", Lang::Hausa, "apple", mb::No, nullptr, 0, false, "\\Sound\\Hausa\\aHausa.wav"},
        {"Hausa missing, Yes", Lang::Hausa, "apple", mb::Yes, "Sound/Hausa/aHausa.wav", 1, false,
         "\\Sound\\Hausa\\aHausa.wav"},
        {"Yoruba missing, Yes: nothing started", Lang::Yoruba, "come", mb::Yes, "Sound/Yoruba/cYoruba.wav", 0, false,
         "\\Sound\\Yoruba\\cYoruba.wav"},
        {"Ibo folder missing", Lang::Ibo, "come", mb::Yes, nullptr, 0, true, "\\Sound\\Nowhere\\cIbo.wav"},
        {"Hausa without a path", Lang::Hausa, "bread", mb::Yes, nullptr, 0, true, ""},
    };
    for (const Speak& c : cases) {
        SCOPED_TRACE(c.name);
        shell->programs.clear();
        moveTo(c.english);
        if (c.answer) ui->msg(speakQuestion(c.stored), c.answer, QStringLiteral("Speak"), 36);
        int focused = 0;
        translation::EntrySound sound(
            rs(), folder(), *ui, [&] { ++focused; }, Sound_Recorder_Launch);
        bool failed = false;
        try {
            sound.speak(c.lang);
        } catch (const AppError&) {
            failed = true;
        }
        EXPECT_EQ(failed, c.fails);
        EXPECT_EQ(recorderRuns().size(), c.runs);
        if (c.made) {
            EXPECT_EQ(bytes(QString::fromLatin1(c.made)), templ);
        }
        if (!c.fails) {
            EXPECT_GT(focused, 0);
        }
        ui->verifyDone();
    }
    EXPECT_EQ(bytes(QStringLiteral("Sound/Hausa/cHausa.wav")), before);
    EXPECT_FALSE(rs().editPending());

    // Without a current entry nothing is asked.
    rs().MoveLast();
    rs().MoveNext();
    translation::EntrySound sound(rs(), folder(), *ui, {}, Sound_Recorder_Launch);
    EXPECT_THROW(sound.speak(Lang::Hausa), AppError);
}

// ---- through the windows --------------------------------------------------------------

TEST_F(AudioSearchTest, WindowsSearchFromTheMainSearchBoxAndReplayInTheRecorder) {
    frmDataEnv& main = openMain();
    moveTo("apple");
    control<QLineEdit>(main, "Text3")->setText(QStringLiteral("zo%"));
    whileShown<Language_Translation_Option>([&](Language_Translation_Option& w) {
        control<QToolButton>(w, "Option7")->click();  // Hausa
        EXPECT_EQ(control<QLineEdit>(main, "Text3")->text(), u"zo%");
        control<QRadioButton>(w, "Option1")->click();  // replay comes back while the user says Yes
        w.close();
    });
    ui->msg(kWrap, mb::No, QStringLiteral("Audio Search Words/Phrases"), 36);
    ui->msg(QStringLiteral("Do you want to replay Audio?"), mb::Yes, QStringLiteral("Audio Search and Play"), 36)
        .msg(QStringLiteral("Do you want to replay Audio?"), mb::No, QStringLiteral("Audio Search and Play"), 36);
    prompts->choice(QStringLiteral("Pick"));
    EXPECT_EQ(recorderRuns(), (QStringList{real(QStringLiteral("Sound/Yoruba/aYoruba.wav")),
                                           real(QStringLiteral("Sound/Yoruba/aYoruba.wav"))}));
    EXPECT_TRUE(asked().contains(QStringLiteral("Do you want to replay Audio? | Audio Search and Play | 36")))
        << asked().join(u'\n').toStdString();

    control<QLineEdit>(main, "Text3")->setText(QStringLiteral("zo"));
    moveTo("apple");
    whileShown<Language_Translation_info_only>([&](Language_Translation_info_only& w) {
        control<QToolButton>(w, "Option7")->click();
        control<QPushButton>(w, "Command2")->click();
    });
    ui->msg(kPlay, mb::Cancel, QStringLiteral("Play Audio"), 35);
    prompts->info(QStringLiteral("x"));
    EXPECT_EQ(current(), u"come");
    ui->verifyDone();
}

// Our own recorder (no recorder program set), opened by the replay button of
// the modal information window: it comes up above that window and takes the
// user's clicks; while the replay question is on the screen its buttons
// still take the mouse.
TEST_F(AudioSearchTest, OurRecorderTakesClicksAboveTheInformationWindowAndDuringTheQuestion) {
    ctx->settings().Sound_Recorder_Program.clear();
    openMain();
    moveTo("apple");
    const QString file = real(QStringLiteral("Sound/Yoruba/aYoruba.wav"));
    ScopedAnsweringUi screen;
    UserMouse mouse;
    bool closedAfterTheLoop = false;
    bool pressedDuringTheQuestion = false;
    const auto clickClose = [&] {
        QPointer<SoundRecorderWindow> r = SoundRecorderWindow::windowFor(file);
        if (!r || !r->isVisible()) return false;
        mouse.press(control<QPushButton>(*r, "closeButton"));
        mouse.release();
        return !r || !r->isVisible();
    };
    screen->whileNextShown([&] {  // the information window, modal
        auto& w = *form<Language_Translation_info_only>().loaded();
        ASSERT_EQ(QApplication::activeModalWidget(), &w);
        // First round: the question answered No, then the recorder is used.
        screen->answer(mb::No);
        control<QRadioButton>(w, "Option1")->click();
        closedAfterTheLoop = clickClose();
        // Second round: the recorder's button takes the mouse while the
        // question waits.
        screen->answer(mb::No);
        screen->whileNextShown([&] {
            QPointer<SoundRecorderWindow> r = SoundRecorderWindow::windowFor(file);
            if (!r || !r->isVisible()) return;
            QObject::connect(control<QPushButton>(*r, "closeButton"), &QPushButton::pressed,
                             [&] { pressedDuringTheQuestion = true; });
            mouse.press(control<QPushButton>(*r, "closeButton"));
            mouse.release();
        });
        control<QRadioButton>(w, "Option1")->click();
    });
    prompts->info(QStringLiteral("x"));
    EXPECT_TRUE(closedAfterTheLoop);
    EXPECT_TRUE(pressedDuringTheQuestion);
    EXPECT_EQ(screen->messages(), (QStringList{QStringLiteral("Do you want to replay Audio?"),
                                               QStringLiteral("Do you want to replay Audio?")}));
}

// The replay button of the information window (it lies below the window's
// visible part, so it is pressed as a control, not by the mouse): the focus
// goes to Option9 before every round, Yes included, and stays there after.
TEST_F(AudioSearchTest, TheReplayLoopLeavesTheFocusOnOption9AfterEveryAnswer) {
    openMain();
    moveTo("apple");
    ScopedAnsweringUi screen;
    std::vector<QWidget*> focusAtQuestions;
    QWidget* focusAfter = nullptr;
    // The window is gone once it has closed: only its Option9 is compared
    // after that, by address.
    QWidget* option9 = nullptr;
    Language_Translation_info_only* window = nullptr;
    screen->whileNextShown([&] {  // the information window, modal
        auto& w = *form<Language_Translation_info_only>().loaded();
        window = &w;
        option9 = control<QRadioButton>(w, "Option9");
        control<QRadioButton>(w, "Option10")->setFocus();
        screen->answer(mb::Yes).answer(mb::No);
        screen->whileNextShown([&] {
            focusAtQuestions.push_back(window->focusWidget());
            // The user's Yes: the next round starts from wherever the box
            // left the focus.
            control<QRadioButton>(*window, "Option10")->setFocus();
            screen->whileNextShown([&] { focusAtQuestions.push_back(window->focusWidget()); });
        });
        control<QRadioButton>(w, "Option1")->click();
        focusAfter = w.focusWidget();
    });
    prompts->info(QStringLiteral("x"));
    ASSERT_NE(option9, nullptr);
    EXPECT_EQ(screen->messages(), (QStringList{QStringLiteral("Do you want to replay Audio?"),
                                               QStringLiteral("Do you want to replay Audio?")}));
    EXPECT_EQ(focusAtQuestions, (std::vector<QWidget*>{option9, option9}));
    EXPECT_EQ(focusAfter, option9);
    EXPECT_EQ(recorderRuns().size(), 2);
}

}  // namespace
