#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "translation/IntoEnglishFixture.h"
#include "dictionary/WindowServices.h"
#include "mainwindow/frmDataEnv.h"
#include "support/AnsweringUi.h"
#include "support/OpenMainWindow.h"
#include "TranslationButtonTexts.h"
#include "support/Controls.h"

using namespace orv;
using orv::test::control;
using orv::test::userFocusIn;
using orv::test::userFocusOut;

namespace {

using test::kMethod;
using test::kQuiz;
using test::kQuizButton;

class TranslationButtons : public test::IntoEnglishFixture {
protected:
    void SetUp() override {
        IntoEnglishFixture::SetUp();
        w = test::openMainWindow(prompts);
    }
    // Types into the translation field and leaves it, as a click elsewhere does.
    void type(const QString& text) {
        control<QLineEdit>(w, "Text1")->setText(text);
        userFocusOut(control<QLineEdit>(w, "Text1"));
    }
    MainState& v() { return app().state<MainState>(); }
    frmDataEnv* w = nullptr;
};

TEST_F(TranslationButtons, AFirstSentenceAutomaticallyAndInteractively) {
    addWord(Lang::Yoruba, QStringLiteral("ẹ kú àárọ̀"), QStringLiteral("#1# good morning"));
    addWord(Lang::Yoruba, QStringLiteral("ọmọ"), QStringLiteral("#1# child"));
    const int busyBefore = w->busy().value();

    type(QStringLiteral("ẹ kú àárọ̀"));
    ui->msg(kMethod, mb::No, QStringLiteral("Translation Method"), 35);
    control<QPushButton>(w, "Command26")->click();
    EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), u"good morning ");
    EXPECT_EQ(control<QLineEdit>(w, "Text1")->text(), u"ẹ kú àárọ̀");

    type(QStringLiteral("omo"));
    ui->msg(kMethod, mb::No, QStringLiteral("Translation Method"), 35);
    control<QPushButton>(w, "Command26")->click();
    EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), u"child ");

    type(QStringLiteral("Ẹ kú àárọ̀, omo wa."));
    ui->msg(kMethod, mb::Yes, QStringLiteral("Translation Method"), 35);
    control<QPushButton>(w, "Command26")->click();
    EXPECT_EQ(
        prompts.messages(),
        (QStringList{QStringLiteral("Word/Phrase (ẹ) Not Found in Database"),
                     QStringLiteral("Word/Phrase (kú) Not Found in Database"),
                     QStringLiteral("Word/Phrase (àárọ̀) Not Found in Database"),
                     QStringLiteral("Word/Phrase (wa) Not Found in Database"),
                     QStringLiteral("Word/Phrase:     ẹ kú àárọ̀     :Found in Database and TRANSLATED as:     "
                                    "#1# good morning "),
                     QStringLiteral("Word/Phrase:     ọmọ     :Found in Database and TRANSLATED as:     #1# child ")}));
    EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), u"good morning, child wa. ");
    EXPECT_EQ(control<QLineEdit>(w, "Text1")->text(), u"Ẹ kú àárọ̀, omo wa.");
    ui->verifyDone();
    EXPECT_EQ(w->busy().value(), busyBefore);
}

TEST_F(TranslationButtons, QuizModeRefusesTheLanguageButtonsOnly) {
    v().Quiz_mode = QStringLiteral("YES");
    ui->msg(kQuiz, mb::OK, QString(), 0);  // the output field's notice
    control<QLineEdit>(w, "Text2")->setText(QStringLiteral("kept"));
    ui->msg(kQuiz + QStringLiteral(" by selecting the QUIZ MODE button"), mb::OK, QString(), 0);
    type(QStringLiteral("Mo lo."));
    EXPECT_EQ(control<QLineEdit>(w, "Text1")->text(), u"mo lo.");
    EXPECT_EQ(v().ENGCAPTURE, u"Mo lo.");
    EXPECT_EQ(v().Store_Translation_Data, u"Mo lo.");

    const int busyBefore = w->busy().value();
    ui->msg(kQuiz + QStringLiteral(" by selecting the QUIZ MODE button"), mb::OK, QString(), 0);  // entering the field
    ui->msg(kQuiz + QStringLiteral(" by selecting the QUIZ MODE button"), mb::OK, QString(), 0);  // the button
    control<QPushButton>(w, "Command26")->click();
    ui->verifyDone();
    EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), u"kept");
    EXPECT_EQ(control<QLineEdit>(w, "Text1")->text(), u"Mo lo.");
    EXPECT_EQ(w->busy().value(), busyBefore);

    // "Other_Lang " asks all the same; its output is written, with the
    // output field's notice for each of its two writes.
    addReverse(Lang::MyLang, QStringLiteral("lo"), QStringLiteral("lo"), QStringLiteral("#1# go"), 1, 2);
    ui->msg(kMethod, mb::No, QStringLiteral("Translation Method"), 35)
        .msg(kQuiz, mb::OK, QString(), 0)
        .msg(kQuiz, mb::OK, QString(), 0);
    control<QPushButton>(w, "Command25")->click();
    ui->verifyDone();
    EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), u"mo go.");
    EXPECT_EQ(control<QLineEdit>(w, "Text1")->text(), u"Mo lo.");
}

TEST_F(TranslationButtons, CancelRunsNothingAndRestoresTheField) {
    control<QLineEdit>(w, "Text2")->setText(QStringLiteral("old"));
    type(QStringLiteral("Ile."));
    const int busyBefore = w->busy().value();
    ui->msg(kMethod, mb::Cancel, QStringLiteral("Translation Method"), 35);
    control<QPushButton>(w, "Command23")->click();
    ui->verifyDone();
    EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), u"");
    EXPECT_EQ(control<QLineEdit>(w, "Text1")->text(), u"Ile.");
    EXPECT_EQ(w->busy().value(), busyBefore);
    EXPECT_EQ(ui->asked().at(0).title, u"Translation Method");
    EXPECT_EQ(ui->asked().at(0).style, mb::YesNoCancel | mb::Question);

    // "Other_Lang " leaves the output alone on Cancel.
    control<QLineEdit>(w, "Text2")->setText(QStringLiteral("old"));
    ui->msg(kMethod, mb::Cancel, QStringLiteral("Translation Method"), 35);
    control<QPushButton>(w, "Command25")->click();
    EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), u"old");
    EXPECT_EQ(control<QLineEdit>(w, "Text1")->text(), u"Ile.");
}

TEST_F(TranslationButtons, LeavingTheFieldTwiceKeepsWhatWasTyped) {
    type(QStringLiteral("Mo lo."));
    EXPECT_EQ(control<QLineEdit>(w, "Text1")->text(), u"mo lo fullstopcharacter ");
    EXPECT_EQ(v().ENGCAPTURE, u"Mo lo fullstopcharacter ");
    EXPECT_EQ(v().Store_Translation_Data, u"Mo lo.");
    userFocusOut(control<QLineEdit>(w, "Text1"));
    EXPECT_EQ(v().Store_Translation_Data, u"Mo lo.");
    EXPECT_EQ(v().ENGCAPTURE, u"Mo lo fullstopcharacter ");
    // A new sentence is taken as typed.
    type(QStringLiteral("Bawo ni?"));
    EXPECT_EQ(v().Store_Translation_Data, u"Bawo ni?");
    EXPECT_EQ(control<QLineEdit>(w, "Text1")->text(), u"bawo ni questionmarkchar ");
}

TEST_F(TranslationButtons, OutputFieldRestoresSignsWithOneNoticePerRewriteInQuizMode) {
    w->setText2(QStringLiteral("ade commachar  wa questionmarkchar "));
    EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), u"ade, wa? ");
    v().Quiz_mode = QStringLiteral("YES");
    ui->msg(kQuiz, mb::OK, QString(), 0).msg(kQuiz, mb::OK, QString(), 0).msg(kQuiz, mb::OK, QString(), 0);
    control<QLineEdit>(w, "Text2")->setText(QStringLiteral("a  commachar  b"));  // as typed by the user
    EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), u"a, b");
    ui->verifyDone();
    EXPECT_EQ(ui->asked().size(), 3u);
}

TEST_F(TranslationButtons, TheFlagsNameTheFieldLastInUse) {
    EXPECT_TRUE(v().key_translation.isEmpty());
    userFocusIn(control<QLineEdit>(w, "Text3"));
    EXPECT_EQ(v().key_search, u"SEARCH_FIELD_IN_USE");
    EXPECT_TRUE(v().key_translation.isEmpty());
    control<QLineEdit>(w, "Text3")->setText(QStringLiteral("  %come  "));
    ui->msg(QStringLiteral("This mode of serching not currently supported"), mb::OK, QString(), 0);
    userFocusOut(control<QLineEdit>(w, "Text3"));
    ui->verifyDone();
    EXPECT_EQ(control<QLineEdit>(w, "Text3")->text(), u"come");
    EXPECT_EQ(v().key_search, u"SEARCH_FIELD_IN_USE");
    userFocusIn(control<QLineEdit>(w, "Text1"));
    EXPECT_EQ(v().key_translation, u"TRANSLATION_FIELD_IN_USE");
    EXPECT_TRUE(v().key_search.isEmpty());
}

TEST_F(TranslationButtons, OnlyFocusTheUserGivesRunsTheHandlers) {
    control<QLineEdit>(w, "Text1")->setText(QStringLiteral("Mo lo."));
    QFocusEvent handedBack(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(control<QLineEdit>(w, "Text1"), &handedBack);
    EXPECT_EQ(control<QLineEdit>(w, "Text1")->text(), u"Mo lo.");
    QFocusEvent clickedAway(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(control<QLineEdit>(w, "Text1"), &clickedAway);
    EXPECT_EQ(control<QLineEdit>(w, "Text1")->text(), u"mo lo fullstopcharacter ");
    QFocusEvent tabbedIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(control<QLineEdit>(w, "Text3"), &tabbedIn);
    EXPECT_EQ(v().key_search, u"SEARCH_FIELD_IN_USE");
}

}  // namespace

namespace {

// The buttons clicked with a real mouse while a field with focus handlers
// holds the focus: the handlers' messages are real modal boxes, and the
// click still counts once they are answered.
class ClicksAfterFocusMessages : public test::IntoEnglishFixture {
protected:
    void SetUp() override {
        IntoEnglishFixture::SetUp();
        w = test::openMainWindow(prompts);
        // Every button within reach of the mouse.
        w->resize(w->size().expandedTo(w->minimumSizeHint()).expandedTo(w->sizeHint()));
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    // Clicks into `field` and types `text` there.
    void typeInto(QLineEdit* field, const QString& text) {
        mouse.click(field, *real);
        QTest::keyClicks(field, text);
    }
    MainState& v() { return app().state<MainState>(); }

    test::ScopedAnsweringUi real;
    test::UserMouse mouse;
    frmDataEnv* w = nullptr;
};

TEST_F(ClicksAfterFocusMessages, ASearchButtonSearchesAfterThePercentNotice) {
    typeInto(control<QLineEdit>(w, "Text3"), QStringLiteral("%come"));
    mouse.click(control<QPushButton>(w, "Command4"), *real);
    ASSERT_GE(real->messages().size(), 2);
    EXPECT_EQ(real->messages().at(0), u"This mode of serching not currently supported");
    // The click's search ran, for the text the notice left.
    EXPECT_EQ(real->messages().at(1), u"No Record Found, Start Search From Begining of Datalist?  ");
    EXPECT_EQ(control<QLineEdit>(w, "Text3")->text(), u"come");
}

// Into English and from English: leaving the field refuses, the button's
// focus step refuses again, the button refuses, and the field shows the
// sentence as typed.
TEST_F(ClicksAfterFocusMessages, AQuizModeTranslationButtonShowsTheWholeSequence) {
    for (QPushButton* button : {control<QPushButton>(w, "Command3"), control<QPushButton>(w, "Command26")}) {
        SCOPED_TRACE(button->objectName().toStdString());
        // The window system gives the window back its activation after a box.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        typeInto(control<QLineEdit>(w, "Text1"), QStringLiteral("Mo lo."));
        v().Quiz_mode = QStringLiteral("YES");
        mouse.click(button, *real);
        EXPECT_EQ(real->messages(), (QStringList{kQuizButton, kQuizButton, kQuizButton}));
        EXPECT_EQ(control<QLineEdit>(w, "Text1")->text(), u"Mo lo.");
        // The next round starts outside quiz mode, with nothing asked yet.
        v().Quiz_mode.clear();
        mouse.click(control<QLineEdit>(w, "Text3"), *real);
        control<QLineEdit>(w, "Text1")->clear();
        real->reset();
    }
}

// The descriptors this process holds open on the dictionary file: one for
// each connection to it.
int openOnDictionary() {
    const QString file = QFileInfo(app().data().databasePath()).canonicalFilePath();
    int n = 0;
    for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files))
        if (fd.symLinkTarget() == file) ++n;
    return n;
}

// A button into English opens its run's connection while the method question
// is on the screen, so that the answer starts the run itself; the run then
// translates on that connection and opens no other.
TEST_F(ClicksAfterFocusMessages, TheRunsConnectionIsOpenedWhileTheMethodQuestionWaits) {
    addWord(Lang::Yoruba, QStringLiteral("ọmọ"), QStringLiteral("#1# child"));
    typeInto(control<QLineEdit>(w, "Text1"), QStringLiteral("omo"));
    const int before = openOnDictionary();
    int whileAsked = -1;
    real->answer(mb::No);
    real->whileNextShown([&] { whileAsked = openOnDictionary(); });
    QTest::mouseClick(control<QPushButton>(w, "Command26"), Qt::LeftButton);
    ASSERT_EQ(real->asked().size(), 1u);
    EXPECT_EQ(real->asked()[0].text, kMethod);
    EXPECT_EQ(real->asked()[0].title, u"Translation Method");
    EXPECT_EQ(whileAsked, before + 1);
    EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), u"child ");
    EXPECT_EQ(openOnDictionary(), before + 1);
}

// In quiz mode, a click into the translation field refuses and empties it.
TEST_F(ClicksAfterFocusMessages, AClickIntoTheTranslationFieldInQuizModeEmptiesIt) {
    typeInto(control<QLineEdit>(w, "Text1"), QStringLiteral("Mo lo."));
    mouse.click(control<QLineEdit>(w, "Text3"), *real);
    v().Quiz_mode = QStringLiteral("YES");
    mouse.click(control<QLineEdit>(w, "Text1"), *real);
    EXPECT_EQ(real->messages(), QStringList{kQuizButton});
    EXPECT_EQ(control<QLineEdit>(w, "Text1")->text(), u"");
}

}  // namespace
