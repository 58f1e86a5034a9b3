#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include <set>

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

// One rule for a token's letters the user typed, on every road: they are the
// user's text, as a word of their own, in brackets or inside a word. They
// never become a sign, and the word is looked up, reported and marked like
// any other word the dictionary lacks, such as "qqq"; the words beside it
// keep their own notices and marks. Only the tokens the program writes
// become signs.
struct TypedTokenCase {
    const char16_t* typed;        // "%1" stands for the letters
    const char16_t* plain;        // into MyLang, and into English from every language
    const char16_t* marked;       // into Yoruba, Igbo or Hausa, automatically
    const char16_t* markedAsked;  // the same, interactively
    const char16_t* marksTold;    // the words the marks pass announces there
    const char16_t* missingTold;  // the words the other interactive runs report missing
};

void PrintTo(const TypedTokenCase& c, std::ostream* os) { *os << QString::fromUtf16(c.typed).toStdString(); }

class TypedTokens : public test::MainWindowTranslation, public ::testing::WithParamInterface<TypedTokenCase> {};

// The letters of every token the encoder writes from a sign (typed, "<<<<<"
// and ">>>>>" are signs), as written and in the other case where they have
// one, and a word that is no token.
const QStringList kTokenLetters{"qqq",     "zzzz999", "YYYYYYY9", "yyyyyyy9", "98kjc33", "89wjd776", "99idgf9",
                                "9s87dhj", "99iu8",   "98rhtyfd", "9ut9y9",   "7854huf", "56tg4d",   "6789fgb",
                                "hye445",  "gpt68",   "GPT68",    "4658ghg",  "dfrt56",  "235fgh"};

TEST(TypedTokenList, CoversEveryTokenOfTheEncoder) {
    std::set<QString> tokens;
    for (const QString& t : translation::PunctuationTokens::Non_Word_Tokens())
        if (t.startsWith(translation::PunctuationTokens::kOwnTokenMark) && t.mid(1) != u"<<<<<" && t.mid(1) != u">>>>>")
            tokens.insert(t.mid(1));
    std::set<QString> typed(kTokenLetters.begin(), kTokenLetters.end());
    typed.erase(QStringLiteral("qqq"));
    typed.erase(QStringLiteral("yyyyyyy9"));
    typed.erase(QStringLiteral("GPT68"));
    EXPECT_EQ(typed, tokens);
}

TEST_P(TypedTokens, AreTheUsersWords) {
    const TypedTokenCase& c = GetParam();
    const auto filled = [](const char16_t* text, const QString& letters) {
        return QString::fromUtf16(text).replace(QStringLiteral("%1"), letters);
    };
    const auto told = [&](const char16_t* words, const QString& letters, const QString& before, const QString& after) {
        QStringList out;
        for (const QString& word : filled(words, letters).split(u' ', Qt::SkipEmptyParts)) out << before + word + after;
        return out;
    };
    for (const QString& letters : kTokenLetters) {
        const QString typed = filled(c.typed, letters);
        const QString lower = letters.toLower();
        const QStringList marksTold = told(c.marksTold, lower, QStringLiteral("WORD :     "),
                                           QStringLiteral("     : NOT FOUND IN THIS ENGLISH Database.  This word is "
                                                          "now prefixed with * in Translated Data to alert you.  Note: "
                                                          "this may indicate name of a place or person."));
        const auto missing = [&](const char* before, const char* after) {
            return told(c.missingTold, lower, QString::fromLatin1(before), QString::fromLatin1(after));
        };
        const struct {
            const char* button;
            const char16_t* answer;
            const char16_t* answerAsked;
            QStringList notices;
        } runs[] = {
            {"Command3", c.marked, c.markedAsked, marksTold},
            {"Command5", c.marked, c.markedAsked, marksTold},
            {"Command6", c.marked, c.markedAsked, marksTold},
            {"Command15", c.plain, c.plain, missing("Word :  ", "  : Not Found in Database")},
            {"Command26", c.plain, c.plain, missing("Word/Phrase (", ") Not Found in Database")},
            {"Command23", c.plain, c.plain, missing("Word/Phrase (", ") Not Found in Database")},
            {"Command24", c.plain, c.plain, missing("Word/Phrase (", ") Not Found in Database")},
            {"Command25", c.plain, c.plain, missing("Word (", ") Not Found in Database")},
        };
        for (const auto& run : runs) {
            for (const int method : {mb::No, mb::Yes}) {
                SCOPED_TRACE(typed.toStdString() + ", " + run.button +
                             (method == mb::Yes ? " interactive" : " automatic"));
                const size_t before = prompts.shown().size();
                control<QLineEdit>(w, "Text1")->setText(typed);
                userFocusOut(control<QLineEdit>(w, "Text1"));
                ui->msg(test::kMethod, method, QStringLiteral("Translation Method"), 35);
                control<QPushButton>(w, run.button)->click();
                EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(),
                          filled(method == mb::Yes ? run.answerAsked : run.answer, lower));
                EXPECT_EQ(prompts.messages().mid(qsizetype(before)), method == mb::Yes ? run.notices : QStringList{});
            }
        }
    }
    ui->verifyDone();
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, TypedTokens,
    ::testing::Values(
        // a word of its own, between two words the dictionary lacks
        TypedTokenCase{u"xyz %1 abc", u"xyz %1 abc ", u"*xyz *%1 *abc ", u"*xyz *%1 *abc ", u"xyz %1 abc",
                       u"xyz %1 abc"},
        // in brackets, the whole input: the closing bracket joins the end
        // word, which the marks pass does not look up
        TypedTokenCase{u"(%1)", u"(%1)", u"(%1)", u"(%1)", u"", u"%1"},
        // in brackets before a word: the brackets take the blanks beside
        // them, as they do around any word
        TypedTokenCase{u"(%1) x", u"(%1) x ", u"(%1)*x ", u"*(%1) *x ", u"(%1) x", u"%1 x"},
        // inside a word
        TypedTokenCase{u"ab%1cd", u"ab%1cd ", u"*ab%1cd ", u"*ab%1cd ", u"ab%1cd", u"ab%1cd"}));

}  // namespace
