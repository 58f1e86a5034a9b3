/*
 * Drives the choice and information windows through the `prompts` object and checks what they hand
 * back, show, play and open. Most tests queue an action with `whileShown` and then call `choice`
 * or `info`; the action runs while the window is shown and usually closes it, and the results are
 * checked afterwards. The windows share `vars()` and the current row of the recordset with the
 * main window, so tests preset these to make a change visible. The last test swaps the scripted
 * user interface for the real one and runs true modal loops.
 */
#include <QRadioButton>
#include <QCheckBox>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "dictionary/EntryListModel.h"
#include "support/FakeWindowServices.h"
#include "platform/AudioMci.h"
#include "entryview/EntryFields.h"
#include "TranslationWindowFixture.h"
#include "support/AnsweringUi.h"
#include "support/Controls.h"

using namespace orv;
using namespace orv::test;

namespace {

using Choice = Language_Translation_Option;
using Info = Language_Translation_info_only;

// `keyClick` sends the press as well as the release, which matters because a release alone must
// not count as a choice.
void pressEnterIn(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

// Moves the focus with Tab as the user does: the window must be the active one.
void tabFrom(QWidget* w) {
    w->window()->activateWindow();
    QApplication::setActiveWindow(w->window());
    // The focus is set here for a neutral reason, so that only the Tab key below moves it on to OK
    // the way a user would.
    w->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w, Qt::Key_Tab);
}

// ---- the choice window's hand-back ---------------------------------------------------

struct WayOut {
    const char* name;
    // Put into the number box before `act` runs, so that the ways out without a choice also have
    // something they could wrongly hand back.
    const char* typed;
    std::function<void(Choice&)> act;
    std::optional<QString> handBack;  // nothing: the window closed without a choice
};

// An empty answer and no answer are different results: OK with an empty box gives an empty string,
// while the close box and Esc give no value, even with "7" or "8" typed.
TEST_F(TranslationWindowTest, ChoiceHandsBackExactlyWhatOkConfirmedAndNothingOtherwise) {
    const WayOut ways[] = {
        {"OK keeps blanks", " 3 ", [](Choice& w) { control<QPushButton>(w, "Command2")->click(); },
         QStringLiteral(" 3 ")},
        {"OK with an empty box", "", [](Choice& w) { control<QPushButton>(w, "Command2")->click(); }, QString()},
        {"OK with a word", "x", [](Choice& w) { control<QPushButton>(w, "Command2")->click(); }, QStringLiteral("x")},
        {"Enter in the number box", "2", [](Choice& w) { pressEnterIn(control<QLineEdit>(w, "Text2")); },
         QStringLiteral("2")},
        {"Enter in the message", "4", [](Choice& w) { pressEnterIn(control<QPlainTextEdit>(w, "TextBox1")); },
         QStringLiteral("4")},
        {"Tab from the number box", "5", [](Choice& w) { tabFrom(control<QLineEdit>(w, "Text2")); },
         QStringLiteral("5")},
        {"a click that gives OK the focus", "6",
         [](Choice& w) { QTest::mouseClick(control<QPushButton>(w, "Command2"), Qt::LeftButton); },
         QStringLiteral("6")},
        {"close box", "7", [](Choice& w) { w.close(); }, std::nullopt},
        // The Enter that answered a message box is let go over the window.
        {"a key-up whose key-down went elsewhere", "3",
         [](Choice& w) {
             // Only the release is sent, with no press before it; the window has to stay open, and
             // the test then closes it itself.
             QTest::keyRelease(control<QLineEdit>(w, "Text2"), Qt::Key_Return);
             EXPECT_TRUE(w.isVisible());
             w.close();
         },
         std::nullopt},
        {"Esc", "8", [](Choice& w) { QTest::keyClick(&w, Qt::Key_Escape); }, std::nullopt},
        // Focus the window gives itself (shown, activated) is not a choice.
        {"focus given by the program", "9",
         [](Choice& w) {
             // These events go straight to the OK button with reasons that do not come from a
             // user's Tab or click. The same button does confirm when it gets focus by Tab or by
             // mouse, so the reason alone decides.
             QFocusEvent activated(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
             QCoreApplication::sendEvent(control<QPushButton>(w, "Command2"), &activated);
             QFocusEvent other(QEvent::FocusIn, Qt::OtherFocusReason);
             QCoreApplication::sendEvent(control<QPushButton>(w, "Command2"), &other);
             EXPECT_TRUE(w.isVisible());
             w.close();
         },
         std::nullopt},
    };
    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.name);
        // The old "1" would show up below if a window closed without a choice left it standing;
        // the state must then be empty.
        vars().Multi_Choice = QStringLiteral("1");  // an earlier choice
        // Set inside the action and checked after `choice` returns, so the test also fails if the
        // action never ran.
        bool shownEmpty = false;
        whileShown<Choice>([&](Choice& w) {
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(control<QPlainTextEdit>(w, "TextBox1")->toPlainText(), u"Pick <1> or <2>");
            // Every showing starts with an empty number box, whatever was typed before.
            shownEmpty = control<QLineEdit>(w, "Text2")->text().isEmpty();
            control<QLineEdit>(w, "Text2")->setText(QString::fromLatin1(way.typed));
            way.act(w);
        });
        const std::optional<QString> got = prompts->choice(QStringLiteral("Pick <1> or <2>"));
        EXPECT_TRUE(shownEmpty);
        EXPECT_EQ(got, way.handBack);
        // `choice` can say "no choice", but the shared state cannot: both an empty answer and a
        // closed window leave an empty string here.
        EXPECT_EQ(vars().Multi_Choice, way.handBack.value_or(QString()));
        EXPECT_FALSE(form<Choice>().isLoaded());
        // Carries out the deferred deletion of this window before the next case opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ui->verifyDone();
}

TEST_F(TranslationWindowTest, OkRunsOnceWhenTheClickAlsoGivesItFocus) {
    int closes = 0;
    whileShown<Choice>([&](Choice& w) {
        QObject::connect(&w, &QDialog::finished, [&] { ++closes; });
        control<QLineEdit>(w, "Text2")->setText(QStringLiteral("2"));
        QFocusEvent byMouse(QEvent::FocusIn, Qt::MouseFocusReason);
        // Getting the focus by mouse already confirms with "2". The text change and the click that
        // follow stand for the rest of the same mouse click, and must neither replace the answer
        // nor close the window a second time.
        QCoreApplication::sendEvent(control<QPushButton>(w, "Command2"), &byMouse);
        control<QLineEdit>(w, "Text2")->setText(QStringLiteral("changed afterwards"));
        control<QPushButton>(w, "Command2")->click();
    });
    EXPECT_EQ(prompts->choice(QStringLiteral("Pick")), u"2");
    // `finished` is counted because the returned text alone would not reveal a second close.
    EXPECT_EQ(closes, 1);
}

// ---- the information window ---------------------------------------------------------

TEST_F(TranslationWindowTest, InformationShowsTheMessageAndTicksBothWindowsBoxes) {
    busyOf<frmDataEnv>().Hourglass(true);  // the caller is busy
    // Starts as true so that the check after the call fails unless the action ran and found the
    // busy sign gone.
    bool busyWhileShown = true;
    whileShown<Info>([&](Info& w) {
        busyWhileShown = ui->busyShown();
        EXPECT_EQ(w.windowTitle(), u"Language Translation Information");
        EXPECT_EQ(control<QPlainTextEdit>(w, "TextBox1")->toPlainText(), u"come ==> wa");
        EXPECT_TRUE(control<QCheckBox>(w, "CheckBox7")->isChecked());
        EXPECT_FALSE(control<QCheckBox>(w, "CheckBox8")->isChecked());
        // The boxes say what the program found: a click on one changes nothing.
        for (const char* name : {"CheckBox7", "CheckBox8"}) {
            QCheckBox* box = control<QCheckBox>(w, name);
            // The state is noted before the click because the two boxes differ: one is ticked, the
            // other is not, and both must keep what they show.
            const bool shown = box->isChecked();
            UserMouse mouse;
            mouse.press(box);
            mouse.release();
            EXPECT_EQ(box->isChecked(), shown) << name;
        }
        // The choice window was loaded for its boxes but is not shown.
        Choice* c = form<Choice>().loaded();
        ASSERT_NE(c, nullptr);
        EXPECT_FALSE(c->isVisible());
        EXPECT_TRUE(control<QCheckBox>(*c, "CheckBox7")->isChecked());
        pressEnterIn(control<QPlainTextEdit>(w, "TextBox1"));
    });
    vars().Multi_Choice = QStringLiteral("3");
    // The first two values become CheckBox7 and CheckBox8 in both windows; the third is what
    // `Englishlangtran` returns afterwards.
    prompts->info(QStringLiteral("come ==> wa"), {true, false, QStringLiteral("come")});
    EXPECT_FALSE(busyWhileShown);
    EXPECT_EQ(Info::Englishlangtran(), u"come");
    // The information window has no number box of its own: OK hands back "".
    EXPECT_EQ(vars().Multi_Choice, u"");
    EXPECT_FALSE(form<Info>().isLoaded());
    // Unlike the information window, the choice window stays loaded after the call, only hidden.
    EXPECT_FALSE(form<Choice>().loaded()->isVisible());

    // Unset preparations leave the boxes alone; a new window starts unticked.
    whileShown<Info>([](Info& w) {
        EXPECT_FALSE(control<QCheckBox>(w, "CheckBox7")->isChecked());
        EXPECT_EQ(control<QPlainTextEdit>(w, "TextBox1")->toPlainText(), u"second");
        // Moving on from the message with Tab reaches OK and closes this window too, as Enter did
        // in the first showing.
        tabFrom(control<QPlainTextEdit>(w, "TextBox1"));
    });
    prompts->info(QStringLiteral("second"));
    EXPECT_FALSE(form<Info>().isLoaded());
    ui->verifyDone();
}

TEST_F(TranslationWindowTest, AMessageDueWhileTheInformationWindowIsOpenGetsItsOwnWindow) {
    // Keeps the address of the first window so that the second action can tell that it was given
    // another one.
    Info* outer = nullptr;
    whileShown<Info>([&](Info& w) {
        outer = &w;
        // The maintenance window opened from here saves and reports.
        prompts->info(QStringLiteral("meaning appended"));
        EXPECT_TRUE(w.isVisible());
        // The open window still has its own text, so the nested message was not written over it.
        EXPECT_EQ(control<QPlainTextEdit>(w, "TextBox1")->toPlainText(), u"first");
        control<QPushButton>(w, "Command2")->click();
    });
    // Queued second but used first to finish: `info("first")` takes the action above, which calls
    // `info` again, and that inner call takes this one. Both must be queued before the outer call.
    whileShown<Info>([&](Info& w) {
        EXPECT_NE(&w, outer);
        EXPECT_EQ(control<QPlainTextEdit>(w, "TextBox1")->toPlainText(), u"meaning appended");
        control<QPushButton>(w, "Command2")->click();
    });
    prompts->info(QStringLiteral("first"));
    EXPECT_FALSE(form<Info>().isLoaded());
    ui->verifyDone();
}

TEST_F(TranslationWindowTest, ProgramStartInstallsTheWindowsAsTheTranslationPrompts) {
    EXPECT_EQ(app().services().translationPrompts, nullptr);
    // The services hold no prompts until this call; afterwards the choice window is reached
    // through them instead of through the fixture's own object.
    installTranslationPrompts(app().services(), app().state<MainState>(), app().state<MainState>());
    ASSERT_NE(app().services().translationPrompts, nullptr);
    whileShown<Choice>([](Choice& w) {
        control<QLineEdit>(w, "Text2")->setText(QStringLiteral("1"));
        control<QPushButton>(w, "Command2")->click();
    });
    EXPECT_EQ(app().services().translationPrompts->choice(QStringLiteral("Pick")), u"1");
}

// ---- the entry list -------------------------------------------------------------------

TEST_F(TranslationWindowTest, ClickingAnEntryInTheWindowsListMakesItCurrentEverywhere) {
    add("apple");
    add("come");
    add("dance");
    frmDataEnv& main = openMain();
    // Starts on another row than the one clicked, so that the move to "dance" can be seen.
    moveTo("apple");
    whileShown<Info>([&](Info& w) {
        // The entries are listed as apple, come, dance, so row 2 is "dance".
        const QModelIndex dance = control<QListView>(w, "DataList1")->model()->index(2, 0);
        control<QListView>(w, "DataList1")->setCurrentIndex(dance);
        // An item view takes mouse events on its viewport, and `visualRect` gives its rectangle in
        // viewport coordinates.
        QTest::mouseClick(control<QListView>(w, "DataList1")->viewport(), Qt::LeftButton, {},
                          control<QListView>(w, "DataList1")->visualRect(dance).center());
        EXPECT_EQ(current(), u"dance");
        // The main window's list follows although the click was made in the information window,
        // since the current row is shared.
        EXPECT_EQ(control<QListView>(main, "DataList1")->currentIndex().row(), 2);
        EXPECT_EQ(control<QLineEdit>(w, "txtEnglish")->text(), u"dance");
        control<QPushButton>(w, "Command1")->click();  // "Find Next" does nothing
        EXPECT_EQ(current(), u"dance");
        control<QPushButton>(w, "Command2")->click();
    });
    prompts->info(QStringLiteral("x"));
    ui->verifyDone();
}

// ---- the edit buttons -------------------------------------------------------------------

TEST_F(TranslationWindowTest, EditButtonsOpenTheMaintenanceWindowInTheirLayoutOverTheInformationWindow) {
    add("come", {{"Yorubasound", "\\Sound\\Yoruba\\1Yoruba.wav"}});
    writeWav(QStringLiteral("Sound/Yoruba/1Yoruba.wav"));
    openMain();
    moveTo("come");
    // The play button takes its file from here, so the sound below starts only if this path leads
    // to an existing file.
    vars().Langfilepath = QStringLiteral("\\Sound\\Yoruba\\1Yoruba.wav");
    std::vector<EntryEditMode> asked;
    bool soundStoppedFirst = false;
    bool infoStillOpen = false;
    FakeEntryEditor editor;
    // Stands in for the maintenance window and looks at the state at the very moment of opening:
    // whether the information window is still visible and, for Update, whether its sound device is
    // already closed.
    editor.onOpen = [&](EntryEditMode mode) {
        asked.push_back(mode);
        Info* w = form<Info>().loaded();
        infoStillOpen = w && w->isVisible();
        if (mode == EntryEditMode::Update) soundStoppedFirst = w && !control<MciDevice>(*w, "mmcAudio")->isOpen();
    };
    app().services().entryEditor = &editor;
    frmDataEnv& main = *form<frmDataEnv>().loaded();
    // Hidden beforehand so that its return can be seen: the first edit button leaves it hidden,
    // the second brings it back.
    control<QPushButton>(main, "Command9")->setVisible(false);
    whileShown<Info>([&](Info& w) {
        control<QToolButton>(w, "Option11")->click();  // the translated entry plays
        EXPECT_EQ(control<MciDevice>(w, "mmcAudio")->mode(), MciDevice::Mode::Playing);
        control<QPushButton>(w, "Command3")->click();
        // `isVisibleTo` asks about the button relative to the main window, whatever the state of
        // that window itself.
        EXPECT_FALSE(control<QPushButton>(main, "Command9")->isVisibleTo(&main));
        control<QPushButton>(w, "Command4")->click();
        EXPECT_TRUE(control<QPushButton>(main, "Command9")->isVisibleTo(&main));  // "Yoruba (V2)" is back
        control<QPushButton>(w, "Command2")->click();
    });
    prompts->info(QStringLiteral("come ==> wa"));
    // The order matters as well: Command3 asks for Update, Command4 for Add.
    EXPECT_EQ(asked, (std::vector<EntryEditMode>{EntryEditMode::Update, EntryEditMode::Add}));
    EXPECT_TRUE(soundStoppedFirst);
    EXPECT_TRUE(infoStillOpen);
    EXPECT_EQ(form<Info>().isLoaded(), false);
    ui->verifyDone();
}

// ---- playback of the translated entry's audio ------------------------------------------

struct Playback {
    const char* name;
    // Used by the Option11 button; the field below belongs to Option12, the dialogue button.
    const char* langfilepath;
    const char* langfilepath2;
    bool dialogueButton;
    int answer;  // to the record question; 0 when the file plays
    // The path as it was looked up, or null when nothing may play.
    const char* played;
};

TEST_F(TranslationWindowTest, PlaybackButtonsPlayTheLookedUpFileOrOnlyRemindToRecordIt) {
    writeWav(QStringLiteral("Sound/Yoruba/1Yoruba.wav"));
    writeWav(QStringLiteral("Sound/Yoruba/Dialog/1dYoruba.wav"));
    // Each unplayable row fails in its own way: no path at all, a file that was not written above,
    // a folder that does exist. In the last row the pronunciation file is present but the dialogue
    // path is empty, so the dialogue button must not fall back on the other file.
    const Playback cases[] = {
        {"pronunciation", "\\Sound\\Yoruba\\1Yoruba.wav", "", false, 0, "\\Sound\\Yoruba\\1Yoruba.wav"},
        {"dialogue, folder names in another case", "", "\\sound\\yoruba\\dialog\\1dYoruba.wav", true, 0,
         "\\sound\\yoruba\\dialog\\1dYoruba.wav"},
        {"no lookup yet", "", "", false, mb::No, nullptr},
        {"missing file, Yes", "\\Sound\\Yoruba\\9Yoruba.wav", "", false, mb::Yes, nullptr},
        {"a folder", "\\Sound\\Yoruba\\", "", false, mb::No, nullptr},
        {"dialogue missing", "\\Sound\\Yoruba\\1Yoruba.wav", "", true, mb::No, nullptr},
    };
    for (const Playback& c : cases) {
        SCOPED_TRACE(c.name);
        vars().Langfilepath = QString::fromLatin1(c.langfilepath);
        // Both paths are set in every case, so none is carried over from the case before.
        vars().Langfilepath2 = QString::fromLatin1(c.langfilepath2);
        QStringList commands;
        QString fileName;
        bool focusOnOption4 = false;
        whileShown<Choice>([&](Choice& w) {
            // Puts the focus on the message first, so that finding it on Option4 afterwards is the
            // work of the play button.
            control<QPlainTextEdit>(w, "TextBox1")->setFocus(Qt::OtherFocusReason);
            (c.dialogueButton ? control<QToolButton>(w, "Option12") : control<QToolButton>(w, "Option11"))->click();
            focusOnOption4 = w.focusWidget() == static_cast<QWidget*>(control<QRadioButton>(w, "Option4"));
            // Copied out while the window is open, because the device belongs to the window and
            // goes with it.
            commands = control<MciDevice>(w, "mmcAudio")->history();
            fileName = control<MciDevice>(w, "mmcAudio")->FileName;
            w.close();
        });
        // These prompts come up during the click, inside the window, so they are queued after it.
        // Yes brings a second message, the reminder; No brings nothing more.
        if (c.answer) {
            ui->msg(QStringLiteral("No audio Data Found, RECORD Yoruba audio File?"), c.answer,
                    QStringLiteral("Play Audio"), 36);
            if (c.answer == mb::Yes)
                ui->msg(QStringLiteral(" Record Audio file after processing this translation."), mb::OK, QString(), 0);
        }
        prompts->choice(QStringLiteral("Pick"));
        // Every way but the reminder after Yes ends on the neutral button.
        EXPECT_EQ(focusOnOption4, c.answer != mb::Yes);
        if (c.played) {
            // The whole list is compared: the device is closed before it opens the file, even on
            // the first click.
            EXPECT_EQ(commands, (QStringList{QStringLiteral("Close"), QStringLiteral("Open"), QStringLiteral("Play")}));
            // The name keeps the backslashes and letter case of the lookup, for example
            // \sound\yoruba\dialog\1dYoruba.wav, although the folders were made as
            // Sound/Yoruba/Dialog.
            EXPECT_EQ(fileName, folder() + QString::fromLatin1(c.played));
        } else {
            // Only the absence of Play is required; other commands to the device may still occur.
            EXPECT_FALSE(commands.contains(QStringLiteral("Play")));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The reminder records nothing.
    EXPECT_FALSE(QFile::exists(real(QStringLiteral("Sound/Yoruba/9Yoruba.wav"))));
    const auto& asked = ui->asked();
    for (const auto& p : asked)
        if (p.text.startsWith(u"No audio")) {
            EXPECT_EQ(p.title, u"Play Audio");
            EXPECT_EQ(p.style, mb::YesNo | mb::Question);
        }
    ui->verifyDone();
}

TEST_F(TranslationWindowTest, EachPlaybackClickStartsTheFileAgainFromTheStart) {
    writeWav(QStringLiteral("Sound/Hausa/1Hausa.wav"));
    vars().Langfilepath = QStringLiteral("\\Sound\\Hausa\\1Hausa.wav");
    QStringList commands;
    whileShown<Info>([&](Info& w) {
        control<QToolButton>(w, "Option11")->click();
        // The second click comes while the first playback may still be going on, and must not be
        // ignored or merely resume it.
        control<QToolButton>(w, "Option11")->click();
        commands = control<MciDevice>(w, "mmcAudio")->history();
        control<QPushButton>(w, "Command2")->click();
    });
    prompts->info(QStringLiteral("x"));
    // One Close for each click shows that the device is set up anew each time.
    EXPECT_EQ(commands.count(QStringLiteral("Close")), 2);
    EXPECT_EQ(commands.count(QStringLiteral("Play")), 2);
    EXPECT_EQ(commands.last(), u"Play");
    ui->verifyDone();
}

}  // namespace

// ---- the real modal loop ------------------------------------------------------------------

// Runs `act` on the modal window once its loop is running.
template <typename W>
void onceShown(std::function<void(W&)> act) {
    // A zero timer fires only when an event loop runs, which here is the loop of the modal window.
    // It therefore has to be set before the call that opens the window, since that call does not
    // return until the window is closed.
    QTimer::singleShot(0, [act] {
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        act(*w);
    });
}

TEST_F(TranslationWindowTest, TheWindowsRunInTheirOwnModalLoopAndAreGoneAfterwards) {
    // `install` returns the user interface it replaces. It is held here and put back on the last
    // line, so the scripted one is out of use for the whole test.
    std::unique_ptr<Ui> scripted = Ui::install(std::make_unique<QtUi>());
    onceShown<Choice>([](Choice& w) {
        // The leading blank has to survive the real loop too: " 2" comes back untrimmed.
        control<QLineEdit>(w, "Text2")->setText(QStringLiteral(" 2"));
        QTest::keyClick(control<QLineEdit>(w, "Text2"), Qt::Key_Return);
    });
    EXPECT_EQ(prompts->choice(QStringLiteral("Pick")), u" 2");
    EXPECT_FALSE(form<Choice>().isLoaded());

    onceShown<Choice>([](Choice& w) { w.close(); });
    EXPECT_EQ(prompts->choice(QStringLiteral("Pick")), std::nullopt);

    // A message due while the information window is open, in its own loop.
    QPointer<Info> inner;
    onceShown<Info>([&](Info& outer) {
        // Set from inside the outer window's loop, so the timer fires in the loop that the nested
        // `info` call starts. The outer action continues only after the inner window has closed.
        onceShown<Info>([&](Info& w) {
            inner = &w;
            EXPECT_NE(&w, &outer);
            control<QPushButton>(w, "Command2")->click();
        });
        prompts->info(QStringLiteral("second"));
        EXPECT_TRUE(outer.isVisible());
        control<QPushButton>(outer, "Command2")->click();
    });
    prompts->info(QStringLiteral("first"));
    // The windows are deleted by a deferred event; without this the pointer checked next could
    // still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(inner.isNull());
    EXPECT_FALSE(form<Info>().isLoaded());
    Ui::install(std::move(scripted));
}
