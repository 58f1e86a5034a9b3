#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "mainwindow/TranslationButtonTexts.h"
#include "support/AppFixture.h"
#include "support/Controls.h"
#include "support/OpenMainWindow.h"
#include "support/ScriptedPrompts.h"
#include "text/QStringPrinting.h"
#include "translation/PunctuationTokens.h"

using namespace orv;
using orv::test::control;
using orv::test::userFocusOut;

namespace {

// The words the program writes in place of signs while it works: the
// translation field's marker words and the tokens of both directions.
const QStringList& ownWords() {
    static const QStringList words = [] {
        QStringList w{QStringLiteral("ashcharater"),      QStringLiteral("artcharacter"),
                      QStringLiteral("andcharacter"),     QStringLiteral("exclamcharacter"),
                      QStringLiteral("wigglecharacter"),  QStringLiteral("dbfowrdcharacter"),
                      QStringLiteral("onefowrdcharacter"), QStringLiteral("coloncharacter"),
                      QStringLiteral("equalcharacter"),   QStringLiteral("fullstopcharacter"),
                      QStringLiteral("semicolcharacter"), QStringLiteral("questionmarkchar"),
                      QStringLiteral("asteriskchar"),     QStringLiteral("percentagechar"),
                      QStringLiteral("commachar")};
        for (const QString& t : translation::PunctuationTokens::Non_Word_Tokens())
            if (t.size() > 4 && t != u"http") w << t.toLower();  // the tokens, not the signs
        return w;
    }();
    return words;
}

struct Button {
    const char* name;
    bool marks;  // from English into Yoruba, Igbo or Hausa: words marked
};

// Every language button of both directions.
const Button kButtons[] = {{"Command3", true},    {"Command5", true},   {"Command6", true},
                           {"Command15", false},  {"Command26", false}, {"Command23", false},
                           {"Command24", false},  {"Command25", false}};

struct SignsCase {
    const char16_t* typed;
    const char16_t* plain;        // into MyLang, and into English from every language
    const char16_t* marked;       // into Yoruba, Igbo or Hausa, automatically
    const char16_t* markedAsked;  // the same, interactively
};

class SignsInAnswers : public test::SampleAppFixture, public ::testing::WithParamInterface<SignsCase> {
protected:
    void SetUp() override {
        SampleAppFixture::SetUp();
        w = test::openMainWindow(prompts);
    }
    test::ScriptedPrompts prompts;
    frmDataEnv* w = nullptr;
};

// Signs come back as they were typed, in both directions, into every
// language, automatically and interactively; no word of the program's own
// shows in an answer.
TEST_P(SignsInAnswers, ComeBackAsTyped) {
    const SignsCase& c = GetParam();
    for (const Button& b : kButtons) {
        for (const int method : {mb::No, mb::Yes}) {
            SCOPED_TRACE(std::string(b.name) + (method == mb::Yes ? " interactive" : " automatic"));
            control<QLineEdit>(w, "Text1")->setText(QString::fromUtf16(c.typed));
            userFocusOut(control<QLineEdit>(w, "Text1"));
            ui->msg(test::kMethod, method);
            control<QPushButton>(w, b.name)->click();
            const QString answer = control<QLineEdit>(w, "Text2")->text();
            const char16_t* expected = !b.marks ? c.plain : method == mb::Yes ? c.markedAsked : c.marked;
            EXPECT_EQ(answer, QString::fromUtf16(expected));
            for (const QString& own : ownWords()) EXPECT_FALSE(answer.contains(own)) << own.toStdString();
        }
    }
    ui->verifyDone();
}

// The translation field's marker words come back as their sign and a blank,
// the other signs without blanks; the marks are the marks pass's own.
INSTANTIATE_TEST_SUITE_P(
    Inputs, SignsInAnswers,
    ::testing::Values(SignsCase{u"()[]", u"()[]", u"()[]", u"()[]"},
                      SignsCase{u"a.*+?^$()[]{}b", u"a.* +? ^$()[]{}b ", u"*a.* +? ^$()[]{}b ",
                                u"*a.* **+? *^$()[]{}b "},
                      SignsCase{u"qq, (zz) & \"xx\"; 50% #1 @vv kk|jj ww\\yy e/f ~g =h: qz!",
                                u"qq, (zz)& \"xx\"; 50% # 1@ vv kk|jj ww\\yy e/ f~ g= h: qz! ",
                                u"*qq, (zz)& \"xx\"; *50% # *1@ *vv kk|jj ww\\yy *e/ *f~ *g= *h: *qz! ",
                                u"*qq, *(zz)& *\"xx\"; *50% # *1@ *vv *kk|jj *ww\\yy *e/ *f~ *g= *h: *qz! "}));

}  // namespace
