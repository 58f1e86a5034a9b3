#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "dictionary/AppContext.h"
#include "dictionary/DataEnvironment.h"
#include "dictionary/Forms.h"
#include "mainwindow/MainState.h"
#include "mainwindow/TranslationButtonTexts.h"
#include "mainwindow/frmDataEnv.h"
#include "platform/Database.h"
#include "reverse/ReverseRows.h"
#include "support/AppFixture.h"
#include "support/Controls.h"
#include "text/QStringPrinting.h"
#include "translation/Language_Translation_Option.h"
#include "translation/Language_Translation_info_only.h"
#include "translation/TranslationWindowPrompts.h"

// Words that hold an apostrophe, typed into the main window's translation
// field and translated into English by its four buttons, automatically and
// interactively, through the translation windows as the program shows them:
// a word typed as stored, with its marks and its apostrophe, is found as its
// plain letters are; its plain letters with the apostrophe find it too; and
// both methods find the same phrases.

using namespace orv;
using namespace orv::test;

namespace {

// A translation window the run shows, and what the user does there: reads
// the message, types the number (the choice window) and presses OK.
struct Shown {
    const char* window;  // "info" or "choice"
    QString message;
    QString typed = {};
};

Shown found(const QString& phrase, const QString& list) {
    return {"info", QStringLiteral("Word/Phrase:     ") + phrase +
                        QStringLiteral("     :Found in Database and TRANSLATED as:     ") + list + u' '};
}

Shown notFound(const QString& word) {
    return {"info", QStringLiteral("Word/Phrase (") + word + QStringLiteral(") Not Found in Database")};
}

Shown choice(const QString& language, const QString& phrase, const QString& list, const QString& typed) {
    return {"choice",
            QStringLiteral("SELECT A NUMBER WITHIN ## TO INDICATE PREFERRED ENGLISH TRANSLATION FOR ") + language +
                QStringLiteral("_WORDS/PHRASE:     ") + phrase +
                QStringLiteral("     OPTIONAL ENGLISH WORDS/PHRASES ARE:     ") + list,
            typed};
}

struct Case {
    const char* name;
    const char* button;
    int method;  // mb::No: automatic, mb::Yes: interactive
    QString typed;
    std::vector<Shown> shown;
    QString answer;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Types `text` into `field` a character at a time, as a keyboard layout of
// the language gives its letters and marks.
void typeInto(QWidget* field, const QString& text) {
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

const char* kYoruba = "Command26";
const char* kIgbo = "Command23";
const char* kHausa = "Command24";
const char* kOther = "Command25";

const QString kBrotherSibling = QStringLiteral("#1# brother #2# sibling");
const QString kSisterSibling = QStringLiteral("#1# sister #2# sibling");

// The sample dictionary, with words a user added as meanings of its entries
// (each through the adder a save runs), and the main window open with the
// translation windows the program installs.
class ApostropheWords : public SampleAppFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        SampleAppFixture::SetUp();
        {
            const auto c = app().data().openConnection();
            reverse::ReverseRows rows(*c, nullptr, nullptr);
            rows.add(Lang::Ibo, QStringLiteral("n'ụlọ"), QStringLiteral("house"));
            rows.add(Lang::Yoruba, QStringLiteral("n'ílé"), QStringLiteral("at home"));
            rows.add(Lang::MyLang, QStringLiteral("l'école"), QStringLiteral("school"));
            rows.add(Lang::MyLang, QStringLiteral("aujourd'hui"), QStringLiteral("today"));
        }
        MainState& main = app().state<MainState>();
        installTranslationPrompts(app().services(), main, main);
        form<frmDataEnv>().show();
        w = form<frmDataEnv>().loaded();
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SampleAppFixture::TearDown();
    }

    // Scripts the windows of `shown` in order; each records its message.
    void expectWindows(const std::vector<Shown>& shown) {
        for (const Shown& s : shown) {
            const bool isChoice = QByteArray(s.window) == "choice";
            const char* name = isChoice ? Language_Translation_Option::staticMetaObject.className()
                                        : Language_Translation_info_only::staticMetaObject.className();
            ui->modal(QString::fromLatin1(name), [this, s, isChoice](QDialog& d) {
                messages << QString::fromLatin1(s.window) + u' ' +
                                control<QPlainTextEdit>(d, "TextBox1")->toPlainText();
                if (isChoice) typeInto(control<QLineEdit>(d, "Text2"), s.typed);
                QTest::mouseClick(control<QPushButton>(d, "Command2"), Qt::LeftButton);
                return 0;
            });
        }
    }

    // Types the sentence into the translation field, leaves it, answers the
    // method question and presses the language's button.
    void translate(const Case& c) {
        QLineEdit* text1 = control<QLineEdit>(w, "Text1");
        text1->clear();
        typeInto(text1, c.typed);
        userFocusOut(text1);
        ui->msg(kMethod, c.method, QStringLiteral("Translation Method"), 35);
        expectWindows(c.shown);
        QTest::mouseClick(control<QPushButton>(w, c.button), Qt::LeftButton);
    }

    frmDataEnv* w = nullptr;
    QStringList messages;
};

const Case kCases[] = {
    // Hausa: the sample's word for brother and sibling, typed as stored,
    // in plain letters with its apostrophe, and inside a sentence.
    {"HausaAsStored", kHausa, mb::No, u"ɗan'uwa"_qs, {}, u"brother "_qs},
    {"HausaAsStoredAsked",
     kHausa,
     mb::Yes,
     u"ɗan'uwa"_qs,
     {choice(u"hausa"_qs, u"ɗan'uwa"_qs, kBrotherSibling, u"2"_qs)},
     u"sibling "_qs},
    {"HausaPlain", kHausa, mb::No, u"dan'uwa"_qs, {}, u"brother "_qs},
    {"HausaPlainAsked",
     kHausa,
     mb::Yes,
     u"dan'uwa"_qs,
     {choice(u"hausa"_qs, u"ɗan'uwa"_qs, kBrotherSibling, u"2"_qs)},
     u"sibling "_qs},
    {"HausaSentence",
     kHausa,
     mb::No,
     u"Yaro ɗan'uwa ne, ba dan'uwa ba."_qs,
     {},
     u"child brother ne, ba brother ba. "_qs},
    {"HausaSentenceAsked",
     kHausa,
     mb::Yes,
     u"Yaro ɗan'uwa ne, ba dan'uwa ba."_qs,
     {notFound(u"ne"_qs), notFound(u"ba"_qs), notFound(u"ba"_qs),
      choice(u"hausa"_qs, u"ɗan'uwa"_qs, kBrotherSibling, u"1"_qs), found(u"yaro"_qs, u"#1# child"_qs)},
     u"child brother ne, ba brother ba. "_qs},
    // Words with an apostrophe and no mark, translated before and still.
    {"HausaNoMark", kHausa, mb::No, u"a'a 'yar'uwa"_qs, {}, u"no sister "_qs},
    {"HausaNoMarkAsked",
     kHausa,
     mb::Yes,
     u"a'a 'yar'uwa"_qs,
     {choice(u"hausa"_qs, u"'yar'uwa"_qs, kSisterSibling, u"1"_qs), found(u"a'a"_qs, u"#1# no"_qs)},
     u"no sister "_qs},
    // Igbo: "n'ụlọ" added as a meaning of "house".
    {"IgboAsStored", kIgbo, mb::No, u"n'ụlọ"_qs, {}, u"house "_qs},
    {"IgboAsStoredAsked", kIgbo, mb::Yes, u"n'ụlọ"_qs, {found(u"n'ụlọ"_qs, u"#1# house"_qs)}, u"house "_qs},
    {"IgboPlain", kIgbo, mb::No, u"n'ulo"_qs, {}, u"house "_qs},
    {"IgboPlainAsked", kIgbo, mb::Yes, u"n'ulo"_qs, {found(u"n'ụlọ"_qs, u"#1# house"_qs)}, u"house "_qs},
    {"IgboSentence", kIgbo, mb::No, u"nwa n'ụlọ, nwa n'ulo"_qs, {}, u"child house, child house "_qs},
    {"IgboSentenceAsked",
     kIgbo,
     mb::Yes,
     u"nwa n'ụlọ, nwa n'ulo"_qs,
     {found(u"n'ụlọ"_qs, u"#1# house"_qs), found(u"nwa"_qs, u"#1# child"_qs)},
     u"child house, child house "_qs},
    {"IgboNoMark", kIgbo, mb::No, u"a hụrụ m gị n'anya"_qs, {}, u"i love you "_qs},
    // Yoruba: "n'ílé" added for "at home".
    {"YorubaAsStored", kYoruba, mb::No, u"n'ílé"_qs, {}, u"at home "_qs},
    {"YorubaAsStoredAsked", kYoruba, mb::Yes, u"n'ílé"_qs, {found(u"n'ílé"_qs, u"#1# at home"_qs)}, u"at home "_qs},
    {"YorubaPlain", kYoruba, mb::No, u"n'ile"_qs, {}, u"at home "_qs},
    {"YorubaPlainAsked", kYoruba, mb::Yes, u"n'ile"_qs, {found(u"n'ílé"_qs, u"#1# at home"_qs)}, u"at home "_qs},
    {"YorubaSentence", kYoruba, mb::No, u"ọmọ n'ílé, ọmọ n'ile"_qs, {}, u"child at home, child at home "_qs},
    {"YorubaSentenceAsked",
     kYoruba,
     mb::Yes,
     u"ọmọ n'ílé, ọmọ n'ile"_qs,
     {found(u"n'ílé"_qs, u"#1# at home"_qs), found(u"ọmọ"_qs, u"#1# child"_qs)},
     u"child at home, child at home "_qs},
    // The user's own language: "l'école" for "school", and "aujourd'hui",
    // which holds no mark, for "today".
    {"OtherAsStored", kOther, mb::No, u"l'école"_qs, {}, u"school "_qs},
    {"OtherAsStoredAsked", kOther, mb::Yes, u"l'école"_qs, {}, u"school "_qs},
    {"OtherPlain", kOther, mb::No, u"l'ecole"_qs, {}, u"school "_qs},
    {"OtherPlainAsked", kOther, mb::Yes, u"l'ecole"_qs, {}, u"school "_qs},
    {"OtherSentence", kOther, mb::No, u"enfant l'école, merci l'ecole"_qs, {}, u"child school, thank you school "_qs},
    {"OtherSentenceAsked",
     kOther,
     mb::Yes,
     u"enfant l'école, merci l'ecole"_qs,
     {},
     u"child school, thank you school "_qs},
    {"OtherNoMark", kOther, mb::No, u"aujourd'hui"_qs, {}, u"today "_qs},
    {"OtherNoMarkAsked", kOther, mb::Yes, u"aujourd'hui"_qs, {}, u"today "_qs},
};

TEST_P(ApostropheWords, AreTranslatedByEveryButtonWithAndWithoutTheirMarks) {
    const Case& c = GetParam();
    translate(c);
    QStringList expected;
    for (const Shown& s : c.shown) expected << QString::fromLatin1(s.window) + u' ' + s.message;
    EXPECT_EQ(messages, expected);
    EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), c.answer);
    ui->verifyDone();
}

INSTANTIATE_TEST_SUITE_P(Table, ApostropheWords, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& c) { return std::string(c.param.name); });

}  // namespace
