/*
 * Tests the quiz from the inside out: first the rule that judges an answer, then the switch that
 * starts and ends quiz mode, then the question window as the main window's searches open it.
 * MainState holds the mode, the two counters and the hidden translations, which the tests set or
 * read through vars(). What happens in a question, on a pad or in a message is queued before the
 * action that opens it, in the order in which it will appear. ui->verifyDone() then checks the
 * queued script at the end.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "mainwindow/KeyboardFixture.h"
#include "keyboards/QUIZ_FORM.h"
#include "keyboards/Quiz.h"
#include "platform/Ui.h"
#include "support/Controls.h"

using namespace orv;
using namespace orv::test;
using keyboards::Quiz;
using keyboards::Quiz_Answer_Rule;
using keyboards::QUIZ_FORM;

namespace {

// ---- the answer rule -----------------------------------------------------------------

TEST(QuizRuleTest, AnAnswerIsOneWholeAlternativeAsStored) {
    // Stored translations put a numbered prefix before each alternative. An answer counts when it
    // follows a prefix and runs to the end of an alternative.
    const QString adeBola = QStringLiteral("<1.1> ade <2.1> bola");
    const QString marked = QStringLiteral("<1.1> ọmọ <1.2> ọmọ́");  // the second with a combining acute
    // "+" and "(" mean something in a regular expression, so these rows fail if the answer is used
    // as a pattern instead of plain text.
    const QString signs = QStringLiteral(" <1.1> a+b <2.1> (x ");
    // "ade <2.1> bola" is right because it starts behind the first prefix and ends with the text,
    // while "<1.1> ade" is wrong because no prefix stands before it. "ad" starts well but stops
    // inside an alternative.
    const struct {
        // Kept as UTF-16 so that a composed letter and a letter with a separate mark remain
        // different answers.
        const char16_t* answer;
        // Some rows bind this reference to a temporary string. It lives as long as the array,
        // because brace initialisation of an aggregate extends its life.
        const QString& hidden;
        bool right;
    } cases[] = {
        {u"ade", adeBola, true},
        {u"bola", adeBola, true},  // the last alternative too
        {u"  bola ", adeBola, true},
        {u"ade <2.1> bola", adeBola, true},  // spans alternatives as stored
        {u"Ade", adeBola, false},
        {u"ad", adeBola, false},
        {u"ade bola", adeBola, false},
        {u"<1.1> ade", adeBola, false},
        {u"\tade", adeBola, false},  // only blanks are trimmed
        {u"", adeBola, false},
        {u"   ", adeBola, false},
        {u".*", adeBola, false},
        {u"ọmọ", marked, true},
        {u"omo", marked, false},              // no folding
        {u"o\u0323mo\u0323", marked, false},  // no normalisation
        {u"ọmọ\u0301", marked, true},
        {u"a+b", signs, true},
        {u"(x", signs, true},
        {u"a", signs, false},
        {u"[", signs, false},
        {u"ade", QStringLiteral("ade"), false},  // a text without a prefix cannot be answered
        {u"", QString(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Quiz_Answer_Rule(QString::fromUtf16(c.answer), c.hidden), c.right)
            << QString::fromUtf16(c.answer).toStdString() << " in " << c.hidden.toStdString();
}

// ---- the switch -------------------------------------------------------------------------

TEST(QuizSwitchTest, YesStartsTheCountNoReportsAndKeepsIt) {
    MainState s;
    // The switch needs only the state and something that answers messages, so no application or
    // window is built here.
    ScriptedUi ui;
    // Two switches use three messages: Yes asks only the question, while No asks it and then
    // reports the counts.
    ui.msg(keyboards::kQuizQuestion, mb::Yes);
    ui.msg(keyboards::kQuizQuestion, mb::No);
    ui.msg(QStringLiteral("The number of items spelt correctly is: 0.  The number of wrong attempts made is: 0."));
    Quiz quiz(s, ui);
    // A count left from an earlier round, which Yes has to clear.
    s.Quiz_Correct = 4;
    quiz.switchMode();
    EXPECT_EQ(s.Quiz_mode, u"YES");
    EXPECT_EQ(s.Quiz_Correct, 0);
    quiz.switchMode();
    EXPECT_EQ(s.Quiz_mode, u"NO");

    s.Quiz_Correct = 1;
    s.Quiz_Wrong = 40000;  // plain integers: no wrap at 16 bits
    // Answering No while the mode is already NO still reports the counts.
    ui.msg(keyboards::kQuizQuestion, mb::No);
    ui.msg(QStringLiteral("The number of items spelt correctly is: 1.  The number of wrong attempts made is: 40000."));
    quiz.switchMode();
    // The report reads the counters without clearing them; only a Yes starts again at zero.
    EXPECT_EQ(s.Quiz_Correct, 1);
    EXPECT_EQ(s.Quiz_Wrong, 40000);
    ui.verifyDone();
    // Entries 0 and 1 are the two questions, entry 2 is the first report.
    EXPECT_EQ(ui.asked()[0].style, mb::YesNo | mb::Question);
    EXPECT_EQ(ui.asked()[0].title, keyboards::kQuizTitle);
    EXPECT_EQ(ui.asked()[2].style, mb::OKOnly);
    EXPECT_EQ(ui.asked()[2].title, u"");  // the application's title
}

// ---- the quiz window ----------------------------------------------------------------------

class QuizWindowTest : public KeyboardFixture {
protected:
    // A question that `act` answers through the window.
    void onQuiz(std::function<void(QUIZ_FORM&)> act) { onModal<QUIZ_FORM>(QStringLiteral("QUIZ_FORM"), act); }
    // Replaces the whole text, so nothing of an earlier attempt remains, and then submits it.
    // After a right answer the window is closed.
    static void answer(QUIZ_FORM& q, const QString& text) {
        control<QPlainTextEdit>(q, "Text1")->setPlainText(text);
        control<QPushButton>(q, "Command2")->click();
    }
    // Counts the question windows opened, by the window name in the recorded prompts; it is the
    // same name that onQuiz waits for.
    int questions() {
        return int(std::ranges::count_if(ui->asked(), [](const auto& p) { return p.text.contains(u"QUIZ_FORM"); }));
    }
};

TEST_F(QuizWindowTest, WrongAttemptsKeepTheWindowOpenARightAnswerEndsIt) {
    // Set directly, so the window can be tested without a search that hides the translation first.
    vars().Quiz_mode_Yoruba = QStringLiteral("<1.1> ade <2.1> bola");
    onQuiz([](QUIZ_FORM& q) {
        EXPECT_EQ(q.windowTitle(),
                  u" Enter any of the Translation for Yoruba or Igbo or Hausa for the above English data.");
        answer(q, QStringLiteral("Ade"));
        EXPECT_TRUE(q.isVisible());
        EXPECT_EQ(control<QPlainTextEdit>(q, "Text1")->toPlainText(), u"Ade");  // kept for another attempt
        answer(q, QStringLiteral("<1.1> ade"));
        EXPECT_TRUE(q.isVisible());
        // The blanks around the word are trimmed, so this matches the second alternative and
        // closes the window.
        answer(q, QStringLiteral(" bola "));
        EXPECT_FALSE(q.isVisible());
    });
    ui->msg(keyboards::kQuizWrong);
    ui->msg(keyboards::kQuizWrong);
    ui->msg(keyboards::kQuizRight);
    // The queued steps run inside this call, so everything they need has to be queued above it.
    app().services().showQuizForm();
    EXPECT_EQ(vars().Quiz_Wrong, 2);
    EXPECT_EQ(vars().Quiz_Correct, 1);
    // Asking does not use up the hidden text; it is still there after the right answer.
    EXPECT_EQ(vars().Quiz_mode_Yoruba, u"<1.1> ade <2.1> bola");

    // The report through the main window's button must agree with the two wrong attempts and the
    // right one counted above.
    ui->msg(keyboards::kQuizQuestion, mb::No);
    ui->msg(QStringLiteral("The number of items spelt correctly is: 1.  The number of wrong attempts made is: 2."));
    control<QPushButton>(main, "Command31")->click();
    ui->verifyDone();
}

// The title is the question: the window shows it whole, and the user cannot
// narrow it to cut it.
TEST_F(QuizWindowTest, TheTitleShowsWhole) {
    vars().Quiz_mode_Yoruba = QStringLiteral("<1.1> ade");
    onQuiz([](QUIZ_FORM& q) {
        EXPECT_GE(q.width(), titleBarWidth(q, q.windowTitle()));
        // The width alone would only prove how the window opens; the minimum is what stops the
        // user from narrowing it.
        EXPECT_GE(q.minimumWidth(), titleBarWidth(q, q.windowTitle()));
    });
    app().services().showQuizForm();
    ui->verifyDone();
}

// Exit and the close box end the question unanswered; the next question
// starts with an empty answer box.
TEST_F(QuizWindowTest, ExitAndCloseCountNothing) {
    vars().Quiz_mode_Hausa = QStringLiteral("<1.1> yaro");
    onQuiz([](QUIZ_FORM& q) {
        // A wrong text is left in the box on purpose: leaving must neither judge it nor carry it
        // into the next question.
        control<QPlainTextEdit>(q, "Text1")->setPlainText(QStringLiteral("yar"));
        control<QPushButton>(q, "Command1")->click();
        EXPECT_FALSE(q.isVisible());
    });
    onQuiz([](QUIZ_FORM& q) {
        EXPECT_EQ(control<QPlainTextEdit>(q, "Text1")->toPlainText(), u"");
        q.close();
    });
    keyboards::showQuizQuestion();
    keyboards::showQuizQuestion();
    ui->verifyDone();
    EXPECT_EQ(vars().Quiz_Wrong, 0);
    EXPECT_EQ(vars().Quiz_Correct, 0);
}

// A search in quiz mode asks once for each hit that has a translation,
// hides the translations only while it asks, and counts.
TEST_F(QuizWindowTest, SearchAsksOncePerHitAndCounts) {
    ui->msg(keyboards::kQuizQuestion, mb::Yes);
    control<QPushButton>(main, "Command31")->click();
    goTo(QStringLiteral("a recipe"));
    next();  // a recipe: nothing to ask
    next();  // a_b [c]
    // Collects what the translation fields show while a question is open, one string for each
    // question.
    QStringList hidden;
    onQuiz([&](QUIZ_FORM& q) {
        // The three fields are joined, so the string is empty only if all of them are hidden.
        hidden << control<QLineEdit>(main, "txtYoruba")->text() + control<QLineEdit>(main, "txtIbo")->text() +
                      control<QLineEdit>(main, "txtHausa")->text();
        // The English text is the question itself, so it stays visible.
        EXPECT_EQ(control<QLineEdit>(main, "txtEnglish")->text(), u"child");
        answer(q, QStringLiteral("nwa"));
    });
    ui->msg(keyboards::kQuizRight);
    next();  // child
    onQuiz([&](QUIZ_FORM& q) {
        hidden << control<QLineEdit>(main, "txtYoruba")->text();
        // Leaving out the accent is a wrong attempt. The window stays open, so the second answer
        // belongs to the same question.
        answer(q, QStringLiteral("wa"));
        answer(q, QStringLiteral("wá"));
    });
    ui->msg(keyboards::kQuizWrong);
    ui->msg(keyboards::kQuizRight);
    stop();  // come
    // The search goes through all the hits queued above, from "a recipe" to "come", where it
    // stops.
    search(control<QPushButton>(main, "Command4"), QStringLiteral("c"));
    ui->verifyDone();
    EXPECT_EQ(shown, (QStringList{"a recipe", "a_b [c]", "child", "come"}));
    // Four hits but two questions, since the first two have nothing to ask.
    EXPECT_EQ(questions(), 2);
    EXPECT_EQ(hidden, (QStringList{"", ""}));
    EXPECT_EQ(control<QLineEdit>(main, "txtYoruba")->text(), u"<1.1> wá");  // shown again afterwards
    // Emptying the fields and filling them again must not look like the user's edit, or the blanks
    // could be saved to the entry.
    EXPECT_FALSE(rs().editPending());

    ui->msg(keyboards::kQuizQuestion, mb::No);
    // The totals cover the whole search: "nwa" and "wá" right, "wa" wrong.
    ui->msg(QStringLiteral("The number of items spelt correctly is: 2.  The number of wrong attempts made is: 1."));
    control<QPushButton>(main, "Command31")->click();
    ui->verifyDone();
}

// A question asks only what it hides: after a question on "child", a
// Yoruba search's question does not take child's Igbo as a right answer.
TEST_F(QuizWindowTest, AnEarlierEntrysAnswerNeverCounts) {
    // Turns quiz mode on without the button, so no message has to be queued for it.
    vars().Quiz_mode = QStringLiteral("YES");
    goTo(QStringLiteral("child"));
    onQuiz([](QUIZ_FORM& q) { answer(q, QStringLiteral("yaro")); });
    ui->msg(keyboards::kQuizRight);
    stop();
    search(control<QPushButton>(main, "Command4"), QStringLiteral("child"));

    goTo(QStringLiteral("a recipe"));
    onQuiz([](QUIZ_FORM& q) {
        // The search above accepted "nwa" for "child". Here the question is about "come", so the
        // same word has to be wrong.
        answer(q, QStringLiteral("nwa"));
        // A wrong answer leaves the window open, so the question has to be left by its exit
        // button.
        control<QPushButton>(q, "Command1")->click();
    });
    ui->msg(keyboards::kQuizWrong);
    stop();
    search(control<QPushButton>(main, "Command9"), QStringLiteral("wa"));
    ui->verifyDone();
    EXPECT_EQ(shown, (QStringList{"child", "come"}));
    EXPECT_EQ(vars().Quiz_Correct, 1);
    EXPECT_EQ(vars().Quiz_Wrong, 1);
    // The Igbo text of "child" has been cleared and did not stay behind for the later question.
    EXPECT_EQ(vars().Quiz_mode_Ibo, u"");
}

// The quiz pad writes into the answer box; the translations stay hidden.
TEST_F(QuizWindowTest, QuizPadTypesTheAnswer) {
    vars().Quiz_mode = QStringLiteral("YES");
    goTo(QStringLiteral("child"));
    onQuiz([&](QUIZ_FORM& q) {
        control<QPlainTextEdit>(q, "Text1")->setPlainText(QStringLiteral("ọm"));
        // The pad is modal, so the click returns only when the pad is done, and the next line
        // already sees its result.
        control<QPushButton>(q, "Command13")->click();
        EXPECT_EQ(control<QPlainTextEdit>(q, "Text1")->toPlainText(), u"ọmọ");
        EXPECT_EQ(control<QLineEdit>(main, "txtYoruba")->text(), u"");
        control<QPushButton>(q, "Command13")->click();  // a blank pad leaves the answer
        EXPECT_EQ(control<QPlainTextEdit>(q, "Text1")->toPlainText(), u"ọmọ");
        // Clicked directly because answer() would overwrite the text that the pad has just
        // written.
        control<QPushButton>(q, "Command2")->click();
    });
    // The two pad scripts are used in order, one for each click on Command13 above.
    onPad([](AccentedPad& p) {
        EXPECT_EQ(p.objectName(), u"Quiz_Form_Key");
        EXPECT_EQ(p.text(), u"ọm");
        // The pad starts with "ọm" from the answer box, and key 18 adds "ọ" to make "ọmọ".
        padKey(p, 18)->click();
        padOk(p)->click();
    });
    onPad([](AccentedPad& p) {
        // Cancel only empties the pad and leaves it open, so the OK that follows commits a blank
        // text.
        padCancel(p)->click();
        padOk(p)->click();
    });
    ui->msg(keyboards::kQuizRight);
    stop();
    search(control<QPushButton>(main, "Command4"), QStringLiteral("child"));
    ui->verifyDone();
    EXPECT_EQ(vars().Quiz_Correct, 1);
    EXPECT_EQ(control<QLineEdit>(main, "txtYoruba")->text(), u"<1.1> ọmọ");
}

}  // namespace
