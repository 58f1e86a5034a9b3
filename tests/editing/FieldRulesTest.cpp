#include <gtest/gtest.h>

#include "editing/TranslationFieldRules.h"
#include "editing/UpdateForm.h"
#include "editing/UpdateState.h"
#include "support/ScriptedUi.h"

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

// Writes into the boxes run the rules whoever writes; the Hausa box shows
// the notice once, the Yoruba box twice; MyLang and the English box take
// any text.
TEST(FieldRules, BoxesApplyTheirRules) {
    test::ScopedScriptedUi ui;
    (*ui).msg(editing::kTwoApostrophesNotice).msg(editing::kTwoApostrophesNotice).msg(editing::kTwoApostrophesNotice);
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

}  // namespace
