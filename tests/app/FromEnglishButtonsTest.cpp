/*
 * Drives the main window's buttons that translate the English in Text1 into another language in
 * Text2. A test first queues on ui the message boxes it expects, each with the answer to give,
 * then types a sentence and clicks. The click returns once the run is over, so the fields, the
 * shared MainState and the busy count are compared right after it. Leaving Text1 rewrites its
 * content for the run, and the run puts back what was typed.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include <signal.h>

#include "app/Termination.h"
#include "dictionary/WindowServices.h"
#include "platform/TerminationWatcher.h"
#include "mainwindow/frmDataEnv.h"
#include "support/AppFixture.h"
#include "support/ScriptedPrompts.h"
#include "text/QStringPrinting.h"
#include "support/OpenMainWindow.h"
#include "mainwindow/TranslationButtonTexts.h"
#include "support/Controls.h"

using namespace orv;
using orv::test::control;
using orv::test::userFocusIn;
using orv::test::userFocusOut;

namespace {

using test::kMethod;
using test::kQuiz;
using test::kQuizButton;

// The main window over a fresh program folder with the sample dictionary.
class FromEnglishButtons : public test::SampleAppFixture {
protected:
    // The base fixture goes first, as the window opens over the folder and application it sets up.
    // The busy count is read once the window is open, so tests compare with its value at rest
    // instead of assuming zero.
    void SetUp() override {
        SampleAppFixture::SetUp();
        w = test::openMainWindow(prompts);
        busyBefore = w->busy().value();
    }
    // Types into the translation field and leaves it, as a click on a button does.
    void type(const QString& text) {
        // setText moves no focus, so the focus-out is sent by hand. The field prepares its text on
        // leaving: "the end." becomes "the end fullstopcharacter ".
        control<QLineEdit>(w, "Text1")->setText(text);
        userFocusOut(control<QLineEdit>(w, "Text1"));
    }
    // A reference to the application's own state, so a value assigned here before a click is what
    // the window then works with.
    MainState& v() { return app().state<MainState>(); }

    test::ScriptedPrompts prompts;
    frmDataEnv* w = nullptr;
    int busyBefore = 0;
};

TEST_F(FromEnglishButtons, AutomaticYorubaMarksTheWordsTheDictionaryLacks) {
    type(QStringLiteral("Good morning my child."));
    // "No" picks the automatic run and "Yes" the interactive one. The answer has to be queued
    // before the click that asks for it.
    ui->msg(kMethod, mb::No, QStringLiteral("Translation Method"), 35);
    control<QPushButton>(w, "Command3")->click();
    ui->verifyDone();
    // "good morning" is matched as one phrase and takes the first of its two translations, <1.1>.
    // "my" has no entry, so it stays in English behind a star, and the full stop returns as ". ".
    EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), u"ẹ kú àárọ̀ *my ọmọ. ");
    EXPECT_EQ(control<QLineEdit>(w, "Text1")->text(), u"Good morning my child.");
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(w->busy().value(), busyBefore);
    // An automatic run leaves the language indicator unset; the interactive test below finds it
    // filled.
    EXPECT_EQ(v().langindicator, QString());
    EXPECT_EQ(ui->asked().at(0).title, u"Translation Method");
    EXPECT_EQ(ui->asked().at(0).style, mb::YesNoCancel | mb::Question);
}

TEST_F(FromEnglishButtons, InteractiveYorubaShowsEachPhrase) {
    // Only this recording is written, so the prompt for "good morning" can offer sound and the one
    // for "child" cannot.
    writeWav(QStringLiteral("Sound/Yoruba/1Yoruba.wav"));
    type(QStringLiteral("good morning my child"));
    ui->msg(kMethod, mb::Yes, QStringLiteral("Translation Method"), 35);
    // One answer is enough for three prompts: "good morning" has two translations and asks for a
    // choice, while "child" has one and is only shown. "1.2" picks the second, which opens the
    // output below.
    prompts.answer(QStringLiteral("1.2"));
    control<QPushButton>(w, "Command3")->click();
    ui->verifyDone();
    EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), u"káàárọ̀ *my ọmọ ");
    EXPECT_EQ(v().langindicator, u"Yoruba");
    // An assertion that ends the test, because the lines below index into the list. Phrases that
    // were found come first and the missing word last, although "my" stands before "child" in the
    // sentence.
    ASSERT_EQ(prompts.shown().size(), 3u);
    EXPECT_EQ(prompts.shown()[0].kind, u"choice");
    EXPECT_EQ(prompts.shown()[0].message,
              u"SELECT PREFERRED CHOICE BY ENTERING THE NUMBER BETWEEN the < > IN PROMPT FOR ENGLISH_WORDS/PHRASE:    "
              u"good morning      :WITH DESCRIPTION OF:      #1# a greeting used in the morning      :TRANSLATED TO "
              u"YORUBA LANGUAGE:      <1.1> ẹ kú àárọ̀ <1.2> káàárọ̀ ");
    // The sample's first entry has its Yoruba recording on disk.
    EXPECT_EQ(prompts.shown()[0].audio.audioAvailable, true);
    EXPECT_EQ(prompts.shown()[1].kind, u"info");
    EXPECT_EQ(prompts.shown()[1].message,
              u"ENGLISH LANGUAGE:       child      :WITH DESCRIPTION OF:      #1# a young person; son or daughter      "
              u":TRANSLATED TO YORUBA LANGUAGE:      <1.1> ọmọ ");
    EXPECT_EQ(prompts.shown()[1].audio.audioAvailable, false);
    EXPECT_EQ(
        prompts.shown()[2].message,
        u"WORD :     my     : NOT FOUND IN THIS ENGLISH Database.  This word is now prefixed with * in Translated "
        u"Data to alert you.  Note: this may indicate name of a place or person.");
    // The last phrase that was found, not the last prompt, which was about "my".
    EXPECT_EQ(v().Englislangtrans, u"child");
    EXPECT_TRUE(v().Langfilepath.endsWith(u"Yoruba.wav")) << v().Langfilepath.toStdString();
    EXPECT_EQ(w->busy().value(), busyBefore);
}

// The text is typed once and serves three clicks, since each run leaves Text1 fit for the next.
// Every run replaces the output: "nwa ", then "ɗa ", then "yaro " when the interactive run is
// answered with 1.2.
TEST_F(FromEnglishButtons, IgboAndHausaButtonsTranslateIntoTheirLanguages) {
    type(QStringLiteral("child"));
    ui->msg(kMethod, mb::No, QStringLiteral("Translation Method"), 35);
    control<QPushButton>(w, "Command5")->click();
    EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), u"nwa ");
    ui->msg(kMethod, mb::No, QStringLiteral("Translation Method"), 35);
    control<QPushButton>(w, "Command6")->click();
    EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), u"ɗa ");
    ui->msg(kMethod, mb::Yes, QStringLiteral("Translation Method"), 35);
    prompts.answer(QStringLiteral("1.2"));
    control<QPushButton>(w, "Command6")->click();
    EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), u"yaro ");
    EXPECT_EQ(v().langindicator, u"Hausa");
    ui->verifyDone();
}

// Cancelling still empties Text2, so "old" is gone, but the indicator keeps its earlier "Ibo" and
// Text1 shows the sentence as typed.
TEST_F(FromEnglishButtons, CancelRunsNothing) {
    control<QLineEdit>(w, "Text2")->setText(QStringLiteral("old"));
    v().langindicator = QStringLiteral("Ibo");
    type(QStringLiteral("Child."));
    ui->msg(kMethod, mb::Cancel, QStringLiteral("Translation Method"), 35);
    control<QPushButton>(w, "Command3")->click();
    ui->verifyDone();
    EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), u"");
    EXPECT_EQ(control<QLineEdit>(w, "Text1")->text(), u"Child.");
    EXPECT_EQ(v().langindicator, u"Ibo");
    EXPECT_EQ(w->busy().value(), busyBefore);
}

TEST_F(FromEnglishButtons, QuizModeRefusesTheLanguageButtons) {
    control<QLineEdit>(w, "Text2")->setText(QStringLiteral("kept"));
    v().Quiz_mode = QStringLiteral("YES");
    // Nothing is typed in this test: the "child" expected in Text1 at the end comes from this
    // stored text.
    v().Store_Translation_Data = QStringLiteral("child");
    ui->msg(kQuizButton, mb::OK, QString(), 0);  // entering the field
    ui->msg(kQuizButton, mb::OK, QString(), 0);  // the button
    control<QPushButton>(w, "Command6")->click();
    ui->verifyDone();
    EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), u"kept");
    EXPECT_EQ(control<QLineEdit>(w, "Text1")->text(), u"child");
    EXPECT_EQ(w->busy().value(), busyBefore);
}

// Unlike the Yoruba button, this one leaves the old output standing until there is a new one to
// write.
TEST_F(FromEnglishButtons, OtherLangAsksAndRunsWithoutEmptyingTheOutput) {
    type(QStringLiteral("child water"));
    ui->msg(kMethod, mb::No, QStringLiteral("Translation Method"), 35);
    control<QPushButton>(w, "Command15")->click();
    EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), u"enfant eau ");
    EXPECT_EQ(control<QLineEdit>(w, "Text1")->text(), u"child water");

    // An empty input keeps the previous output.
    type(QStringLiteral("  "));
    // Two blanks count as empty. The method is still asked first, and only then does the run
    // complain about the input, so the boxes are queued in that order.
    ui->msg(kMethod, mb::No, QStringLiteral("Translation Method"), 35)
        .msg(QStringLiteral("Enter a Word/Sentence/Phrase to Convert to MyLang"), mb::OK, QString(), 0);
    control<QPushButton>(w, "Command15")->click();
    EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), u"enfant eau ");

    // A missing word stays here without the star the Yoruba run puts before it. The automatic runs
    // above prompted for nothing, so the message about "xyz" is the first one recorded.
    type(QStringLiteral("xyz child"));
    ui->msg(kMethod, mb::Yes, QStringLiteral("Translation Method"), 35);
    control<QPushButton>(w, "Command15")->click();
    EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), u"xyz enfant ");
    EXPECT_EQ(prompts.messages().first(), u"Word :  xyz  : Not Found in Database");
    ui->verifyDone();
    EXPECT_EQ(w->busy().value(), busyBefore);
}

// In quiz mode "Other_Lang" still translates. The output is written twice,
// with its end word and then without it, and the output field's notice comes
// with each write, as into English.
TEST_F(FromEnglishButtons, OtherLangInQuizModeNoticesBothWritesOfTheOutput) {
    // Typed while quiz mode is still off, so the boxes queued below all belong to the click.
    type(QStringLiteral("child water"));
    v().Quiz_mode = QStringLiteral("YES");
    ui->msg(kMethod, mb::No, QStringLiteral("Translation Method"), 35)
        .msg(kQuiz, mb::OK, QString(), 0)
        .msg(kQuiz, mb::OK, QString(), 0);
    control<QPushButton>(w, "Command15")->click();
    ui->verifyDone();
    EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), u"enfant eau ");
}

// A long text, and a request to end that arrives while it is translated:
// the run stops at its next step, writes no output, and the program quits.
class EndDuringALongTranslation : public FromEnglishButtons {
protected:
    void typeALongText() {
        QStringList words;
        // The condition counts list entries, two for each pass, so the loop makes 1500 passes of
        // seven words. The remainder by 97 gives the unknown words xyz0 to xyz96 in turn.
        for (int i = 0; words.size() < 3000; ++i)
            words << QStringLiteral("good morning my child, the water") << QStringLiteral("xyz%1.").arg(i % 97);
        words << QStringLiteral("the end.");
        // Close to 60000 characters, more than the 32767 a QLineEdit holds by default, so the
        // check of the ending below would notice a text cut short.
        longText = words.join(u' ');
        type(longText);
        // The run reads the whole text, its last word too.
        ASSERT_TRUE(control<QLineEdit>(w, "Text1")->text().endsWith(u" the end fullstopcharacter "));
        ui->msg(kMethod, mb::No, QStringLiteral("Translation Method"), 35);
    }
    // Called after the click has returned. Text2 was emptied at the start and must not have been
    // written since; the early end must still restore Text1 and the busy count, and ask to quit
    // exactly once.
    void expectEndedWithoutOutput() {
        ui->verifyDone();
        EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), u"");
        EXPECT_EQ(control<QLineEdit>(w, "Text1")->text(), longText);
        EXPECT_EQ(processes->quits, 1);
        EXPECT_EQ(w->busy().value(), busyBefore);
    }
    // Kept as typed, because leaving the field changes what Text1 itself holds.
    QString longText;
};

TEST_F(EndDuringALongTranslation, AnotherCopysShutDown) {
    // Must exist before the signal is raised: without a handler, SIGTERM would end the test
    // program itself.
    const TerminationWatcher watcher(endOnRequest);
    typeALongText();
    ASSERT_EQ(::raise(SIGTERM), 0);  // heard once the run lets events through
    control<QPushButton>(w, "Command3")->click();
    expectEndedWithoutOutput();
    EXPECT_EQ(processes->terminated, 0);
}

TEST_F(EndDuringALongTranslation, TheCloseBox) {
    typeALongText();
    // Queued, so the close arrives when the run lets events through. A direct call would close the
    // window before the click had started anything.
    QMetaObject::invokeMethod(w, &QWidget::close, Qt::QueuedConnection);
    control<QPushButton>(w, "Command3")->click();
    expectEndedWithoutOutput();
    EXPECT_FALSE(w->isVisible());
}

// Despite the method names, the language comes from langindicator and the phrase from
// Englislangtrans. With "Ibo" set, the two calls must leave Ibo paths in both fields.
TEST_F(FromEnglishButtons, RecordingLookUpsFollowTheLanguageIndicator) {
    writeWav(QStringLiteral("Sound/Ibo/Dialog/1dIbo.wav"));
    v().Englislangtrans = QStringLiteral("good morning");
    v().langindicator = QStringLiteral("Ibo");
    w->Yoruba_audio_trans();
    w->Yoruba_audio_trans_dialogue();
    EXPECT_TRUE(v().Langfilepath.contains(u"Ibo")) << v().Langfilepath.toStdString();
    EXPECT_TRUE(v().Langfilepath2.contains(u"dIbo")) << v().Langfilepath2.toStdString();
    // An indicator naming no language changes nothing.
    v().langindicator = QStringLiteral("MyLang");
    // A marker replaces the path left by the Ibo look-up, so that any write by the next call
    // shows.
    v().Langfilepath = QStringLiteral("kept");
    w->Yoruba_audio_trans();
    EXPECT_EQ(v().Langfilepath, u"kept");
}

}  // namespace
