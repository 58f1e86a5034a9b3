#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "editing/EditFixture.h"
#include "editing/TranslationFieldRules.h"
#include "editing/UpdateForm.h"
#include "editing/UpdateState.h"
#include "support/ScriptedUi.h"
#include "text/QStringPrinting.h"
#include "ShownBoxes.h"

using namespace orv;

namespace {

struct Case {
    const char* in;
    const char* out;
    int notices;  // for two notices per pair (Yoruba, Igbo)
};

// The tidy rules, each as the user meets it while typing or pasting.
const Case kCases[] = {
    {"", "", 0},                            // an emptied box stays empty, without a tag
    {"a", " <1.1> a", 0},                   // the first letter gets the default tag
    {" ", " <1.1> ", 0},                    // blanks only are not empty
    {"<2.1> ola", "<2.1> ola", 0},          // a tag already there
    {" <1.1> ade <x", " <1.1> ade <x", 0},  // a blank before the tag; later tags do not matter
    {"   <1.1> a", " <1.1> a", 0},          // three leading blanks are one double blank
    {"<1.1> a'b'c", "<1.1> abc", 2},        // exactly two apostrophes go
    {"<1.1> n'ile", "<1.1> n'ile", 0},      // one stays
    {"<1.1> a'b'c'd", "<1.1> a'b'c'd", 0},  // three stay
    {"<1.1> a  b", "<1.1> a b", 0},         // one double blank
    {"<1.1> a   b", "<1.1> a b", 0},        // three blanks, reduced in two runs
    {"<1.1> a    b", "<1.1> a    b", 0},    // four blanks count twice: left alone
    {"<1.1> a  b  c", "<1.1> a  b  c", 0},  // two separate pairs: left alone
    {"< 1.1 > x", "<1.1> x", 0},            // blanks inside the brackets
    {"<  1.1> x", "<1.1> x", 0},            // two blanks after "<"
    {"ade  ola", " <1.1> ade ola", 0},      // tag, then the double blank
};

TEST(FieldRules, TidyIsAFixedPoint) {
    for (const Case& c : kCases) {
        const editing::TidiedText t = editing::tidyTranslation(QString::fromUtf8(c.in), 2);
        EXPECT_EQ(t.text, QString::fromUtf8(c.out)) << c.in;
        EXPECT_EQ(t.apostropheNotices, c.notices) << c.in;
        // A tidy text passes again unchanged and without a notice.
        const editing::TidiedText again = editing::tidyTranslation(t.text, 2);
        EXPECT_EQ(again.text, t.text) << c.in;
        EXPECT_EQ(again.apostropheNotices, 0) << c.in;
    }
}

// A change is judged by what it brought to the text the box held: a phrase
// (a tag and its words) the box did not hold, or the blanks the change
// touched. Stored phrases and those accepted earlier stay as they are.
struct Typed {
    const char* before;
    const char* in;
    const char* out;
    int notices;
};
const Typed kTyped[] = {
    {"<1.1> 'yar'uwa", "<1.1> 'yar'uwa ", "<1.1> 'yar'uwa ", 0},  // a blank after a stored word
    {"<1.1> 'yar'uwa <1.2> kanw", "<1.1> 'yar'uwa <1.2> kanwa", "<1.1> 'yar'uwa <1.2> kanwa", 0},
    {"<1.1> 'yar'uwa ", "<1.1> 'yar'uwa", "<1.1> 'yar'uwa", 0},  // the blank taken back
    {"'yar'uwa", "'yar'uwa ", " <1.1> 'yar'uwa ", 0},            // the tag goes in front, the word stays
    {"<1.1> n'ile", "<1.1> n'il'e", "<1.1> nile", 2},            // a second apostrophe typed into a phrase
    {"<1.1> 'yar'uwa <1.2> d'a", "<1.1> 'yar'uwa <1.2> d'a'", "<1.1> 'yar'uwa <1.2> da", 2},  // only that phrase
    {"", "<1.1> 'yar'uwa <1.2> d'a'", "<1.1> yaruwa <1.2> da", 4},  // pasted: every phrase is new
    {"<1.1> a  b", "<1.1> a  b <", "<1.1> a  b <", 0},             // a stored double blank stays
    {"<1.1> ade ", "<1.1> ade  ", "<1.1> ade ", 0},                // a typed one goes
    {"<1.1> a b", "<1.1> a  b", "<1.1> a b", 0},                   // also inside a phrase
    {"<1.1> ade <", "<1.1> ade < ", "<1.1> ade <", 0},             // a blank after "<"
    {"<1.1> ade <1.2", "<1.1> ade <1.2 >", "<1.1> ade <1.2>", 0},  // a ">" after a blank
    {"<1.1> a'b'c", "<1.1> a'b'c", "<1.1> a'b'c", 0},              // nothing typed
    // A letter typed inside a stored phrase brings no apostrophe: both stay.
    {"<1.1> 'yar'uwa", "<1.1> 'yar'uwxa", "<1.1> 'yar'uwxa", 0},
    {"<1.1> a'b'c'd", "<1.1> a'bc'd", "<1.1> a'bc'd", 0},  // nor does taking one away
};

TEST(FieldRules, TypingJudgesOnlyWhatItChanged) {
    for (const Typed& c : kTyped) {
        const editing::TidiedText t =
            editing::tidyTranslation(QString::fromUtf8(c.in), 2, QString::fromUtf8(c.before));
        EXPECT_EQ(t.text, QString::fromUtf8(c.out)) << c.before << " -> " << c.in;
        EXPECT_EQ(t.apostropheNotices, c.notices) << c.before << " -> " << c.in;
    }
}

// The notices of the boxes, whole: the two-apostrophe notice (twice in the
// Yoruba and Igbo boxes, once in the Hausa box) and the English box's
// refusal of an apostrophe in the Update layout. Plain boxes, OK only, under
// the program's own title.
TEST(FieldRules, NoticesAreShownWhole) {
    const QString twoApostrophes = QStringLiteral(
        "The system does not currently support two apostrophe in a phrase; please RE-INSERT one of them");
    const QString englishApostrophe =
        QStringLiteral(" Please DELETE and then ADD DATA to update English word/phrases with APOSTROPHE");
    const struct {
        editing::Ctl box;
        const char* typed;
        const char* kept;
        QString notice;
        int times;
    } cases[] = {
        {editing::Ctl::txtYoruba, "<1.1> o'm'o", "<1.1> omo", twoApostrophes, 2},
        {editing::Ctl::txtIbo, "<1.1> n'w'a", "<1.1> nwa", twoApostrophes, 2},
        {editing::Ctl::txtHausa, "<1.1> ya'r'o", "<1.1> yaro", twoApostrophes, 1},
        {editing::Ctl::English_dummy, "don't", "dont", englishApostrophe, 1},
    };
    for (const auto& c : cases) {
        test::ScopedScriptedUi ui;
        for (int i = 0; i < c.times; ++i) (*ui).msg(c.notice);
        UpdateState state;
        state.UPENG_TRIM = QStringLiteral("dont");
        editing::UpdateForm f(state, *ui);
        f.setText(c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(f.text(c.box), QString::fromUtf8(c.kept)) << c.typed;
        EXPECT_EQ(test::boxesShown(*ui), std::vector<test::ShownBox>(size_t(c.times), {c.notice, {}, mb::OKOnly}))
            << c.typed;
        ui->verifyDone();
    }
}

// Writes into the boxes run the rules whoever writes; the Hausa box shows
// the notice once, the Yoruba box twice; MyLang and the English box take
// any text.
TEST(FieldRules, BoxesApplyTheirRules) {
    test::ScopedScriptedUi ui;
    const QString notice = QStringLiteral(
        "The system does not currently support two apostrophe in a phrase; please RE-INSERT one of them");
    (*ui).msg(notice, mb::OK, QString(), 0).msg(notice, mb::OK, QString(), 0).msg(notice, mb::OK, QString(), 0);
    UpdateState state;
    editing::UpdateForm f(state, *ui);
    f.setText(editing::Ctl::txtYoruba, QStringLiteral("o'm'o"));
    EXPECT_EQ(f.text(editing::Ctl::txtYoruba), u" <1.1> omo");
    f.setText(editing::Ctl::txtHausa, QStringLiteral("<1.1> ya'r'o"));
    EXPECT_EQ(f.text(editing::Ctl::txtHausa), u"<1.1> yaro");
    ui->verifyDone();
    f.setText(editing::Ctl::txtMylang, QStringLiteral("a  b'c'd"));
    EXPECT_EQ(f.text(editing::Ctl::txtMylang), u"a  b'c'd");
    f.setText(editing::Ctl::txtIbo, QString());
    EXPECT_EQ(f.text(editing::Ctl::txtIbo), u"");
}

// The English box refuses an apostrophe in a changed English while the
// window can save (Update layout), and takes it in the add layouts.
TEST(FieldRules, EnglishApostropheOnlyThroughTheAdd) {
    test::ScopedScriptedUi ui;
    UpdateState state;
    state.UPENG_TRIM = QStringLiteral("dont");
    editing::UpdateForm f(state, *ui);
    (*ui).msg(QStringLiteral(" Please DELETE and then ADD DATA to update English word/phrases with APOSTROPHE"), mb::OK,
              QString(), 0);
    f.setText(editing::Ctl::English_dummy, QStringLiteral("don't"));
    EXPECT_EQ(f.text(editing::Ctl::English_dummy), u"dont");
    ui->verifyDone();

    f.setEnabled(editing::Ctl::Command1, false);
    f.setText(editing::Ctl::English_dummy, QStringLiteral("don't"));
    EXPECT_EQ(f.text(editing::Ctl::English_dummy), u"don't");
}

// A letter typed right beside a stored apostrophe, key by key into the real
// Hausa box of the maintenance window, brings no apostrophe: the word stays
// as stored and nothing is said; taken back with Backspace, it leaves the
// text as stored. The texts are the sample dictionary's own: two apostrophes
// in one word ('yar'uwa), and a word with one beside it. An apostrophe typed
// into the word with one is the rule's own case: both go, with the notice.
using FieldRulesWhileTyping = test::EditFixture;

TEST_F(FieldRulesWhileTyping, ALetterBesideAStoredApostropheKeepsIt) {
    const test::ShownBox notice{
        QStringLiteral(
            "The system does not currently support two apostrophe in a phrase; please RE-INSERT one of them"),
        {},
        mb::OKOnly};
    const char* const sister = "<1.1> 'yar'uwa";
    const char* const sibling = "<1.1> ɗan'uwa <1.2> 'yar'uwa";
    const struct {
        const char* english;
        const char* stored;
        int at;  // where the cursor is put, in characters from the start
        char key;
        const char* shown;  // the whole box afterwards
        bool told;          // the two-apostrophe notice
    } rows[] = {
        {"sister", sister, 6, 'x', "<1.1> x'yar'uwa", false},   // before the first apostrophe
        {"sister", sister, 7, 'x', "<1.1> 'xyar'uwa", false},   // after it
        {"sister", sister, 10, 'x', "<1.1> 'yarx'uwa", false},  // before the second
        {"sister", sister, 11, 'x', "<1.1> 'yar'xuwa", false},  // after it
        {"sibling", sibling, 9, 'x', "<1.1> ɗanx'uwa <1.2> 'yar'uwa", false},
        {"sibling", sibling, 10, 'x', "<1.1> ɗan'xuwa <1.2> 'yar'uwa", false},
        {"sibling", sibling, 20, 'x', "<1.1> ɗan'uwa <1.2> x'yar'uwa", false},
        {"sibling", sibling, 21, 'x', "<1.1> ɗan'uwa <1.2> 'xyar'uwa", false},
        {"sibling", sibling, 24, 'x', "<1.1> ɗan'uwa <1.2> 'yarx'uwa", false},
        {"sibling", sibling, 25, 'x', "<1.1> ɗan'uwa <1.2> 'yar'xuwa", false},
        {"sibling", sibling, 8, '\'', "<1.1> ɗanuwa <1.2> 'yar'uwa", true},  // a second apostrophe in ɗan'uwa
        {"sister", sister, 11, '\'', "<1.1> 'yar''uwa", false},              // a third stays
    };
    addEntry({{"English", "sister"}, {"Hausa", QString::fromUtf8(sister)}});
    addEntry({{"English", "sibling"}, {"Hausa", QString::fromUtf8(sibling)}});
    app().data().rsCommand1().Requery();
    for (const auto& r : rows) {
        const QString stored = QString::fromUtf8(r.stored);
        SCOPED_TRACE(std::string(r.english) + ", '" + r.key + "' at " + std::to_string(r.at));
        show(QString::fromLatin1(r.english));
        open(EntryEditMode::Update, [&] {
            auto* box = static_cast<QLineEdit*>(window().widget(editing::Ctl::txtHausa));
            ASSERT_EQ(box->text(), stored);
            box->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(box, Qt::Key_Home);
            for (int i = 0; i < r.at; ++i) QTest::keyClick(box, Qt::Key_Right);
            const size_t from = ui->asked().size();
            if (r.told) ui->msg(notice.text);
            QTest::keyClick(box, r.key);
            EXPECT_EQ(box->text(), QString::fromUtf8(r.shown));
            if (!r.told) {
                QTest::keyClick(box, Qt::Key_Backspace);
                EXPECT_EQ(box->text(), stored);
            }
            EXPECT_EQ(test::boxesShown(*ui, from),
                      r.told ? std::vector<test::ShownBox>{notice} : std::vector<test::ShownBox>{});
        });
        ui->verifyDone();
    }
}

}  // namespace
