#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "app/TranslationAnswers.h"
#include "mainwindow/TranslationButtonTexts.h"
#include "support/Controls.h"
#include "text/QStringPrinting.h"

using namespace orv;
using orv::test::control;
using orv::test::ownWords;
using orv::test::userFocusOut;

namespace {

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

class SignsInAnswers : public test::MainWindowTranslation, public ::testing::WithParamInterface<SignsCase> {};

// Signs come back as they were typed, in both directions, into every
// language, automatically and interactively; no word of the program's own
// shows in an answer.
TEST_P(SignsInAnswers, ComeBackAsTyped) {
    const SignsCase& c = GetParam();
    const QString typed = QString::fromUtf16(c.typed);
    for (const Button& b : kButtons) {
        for (const int method : {mb::No, mb::Yes}) {
            SCOPED_TRACE(std::string(b.name) + (method == mb::Yes ? " interactive" : " automatic"));
            control<QLineEdit>(w, "Text1")->setText(typed);
            userFocusOut(control<QLineEdit>(w, "Text1"));
            ui->msg(test::kMethod, method, QStringLiteral("Translation Method"), 35);
            control<QPushButton>(w, b.name)->click();
            const QString answer = control<QLineEdit>(w, "Text2")->text();
            const char16_t* expected = !b.marks ? c.plain : method == mb::Yes ? c.markedAsked : c.marked;
            EXPECT_EQ(answer, QString::fromUtf16(expected));
            // Only where the user typed them.
            for (const QString& own : ownWords())
                EXPECT_LE(answer.count(own), typed.toLower().count(own)) << own.toStdString();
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
                                u"*qq, *(zz)& *\"xx\"; *50% # *1@ *vv *kk|jj *ww\\yy *e/ *f~ *g= *h: *qz! "},
                      // A token's letters inside a typed word are the user's.
                      SignsCase{u"abgpt68cd e4658ghgf x9s87dhjy ab98kjc33cd, QHYE445 zzzz999q.",
                                u"abgpt68cd e4658ghgf x9s87dhjy ab98kjc33cd, qhye445 zzzz999q. ",
                                u"*abgpt68cd *e4658ghgf *x9s87dhjy *ab98kjc33cd, *qhye445 *zzzz999q. ",
                                u"*abgpt68cd *e4658ghgf *x9s87dhjy *ab98kjc33cd, *qhye445 *zzzz999q. "},
                      // A marker word typed as a word of its own becomes its
                      // sign, as the program's own do.
                      SignsCase{u"qq commachar zz", u"qq, zz ", u"*qq, *zz ", u"*qq, *zz "}));

// A word typed with a token's letters in it is looked up, reported and
// marked as the word it is, in every interactive run.
using TypedTokenLetters = test::MainWindowTranslation;

TEST_F(TypedTokenLetters, AreReportedAsTyped) {
    const QString typed = QStringLiteral("abgpt68cd ab98kjc33cd");
    const QStringList words = typed.split(u' ');
    const auto each = [&](const QString& before, const QString& after) {
        QStringList out;
        for (const QString& word : words) out << before + word + after;
        return out;
    };
    const QStringList notFound = each(QStringLiteral("WORD :     "),
                                      QStringLiteral("     : NOT FOUND IN THIS ENGLISH Database.  This word is now "
                                                     "prefixed with * in Translated Data to alert you.  Note: this "
                                                     "may indicate name of a place or person."));
    const struct {
        const char* button;
        QStringList notices;
        QString answer;
    } runs[] = {
        {"Command3", notFound, QStringLiteral("*abgpt68cd *ab98kjc33cd ")},
        {"Command5", notFound, QStringLiteral("*abgpt68cd *ab98kjc33cd ")},
        {"Command6", notFound, QStringLiteral("*abgpt68cd *ab98kjc33cd ")},
        {"Command15", each(QStringLiteral("Word :  "), QStringLiteral("  : Not Found in Database")), typed + u' '},
        {"Command26", each(QStringLiteral("Word/Phrase ("), QStringLiteral(") Not Found in Database")), typed + u' '},
        {"Command23", each(QStringLiteral("Word/Phrase ("), QStringLiteral(") Not Found in Database")), typed + u' '},
        {"Command24", each(QStringLiteral("Word/Phrase ("), QStringLiteral(") Not Found in Database")), typed + u' '},
        {"Command25", each(QStringLiteral("Word ("), QStringLiteral(") Not Found in Database")), typed + u' '},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.button);
        const size_t before = prompts.shown().size();
        control<QLineEdit>(w, "Text1")->setText(typed);
        userFocusOut(control<QLineEdit>(w, "Text1"));
        ui->msg(test::kMethod, mb::Yes, QStringLiteral("Translation Method"), 35);
        control<QPushButton>(w, run.button)->click();
        EXPECT_EQ(prompts.messages().mid(qsizetype(before)), run.notices);
        EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), run.answer);
    }
    ui->verifyDone();
}

}  // namespace
