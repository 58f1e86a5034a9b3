#include <gtest/gtest.h>

#include <QFile>

#include "FromEnglishFixture.h"
#include "platform/Database.h"
#include "text/QStringPrinting.h"

using namespace orv;

namespace {

// A small dictionary whose entries show each rule of the automatic
// translation.
class FromEnglishAutomaticTest : public test::FromEnglishFixture {
protected:
    void SetUp() override {
        FromEnglishFixture::SetUp();
        yoruba(QStringLiteral("good"), QStringLiteral("<1.1> dára"));
        yoruba(QStringLiteral("morning"), QStringLiteral("<1.1> àárọ̀ <1.2> òwúrọ̀"));
        yoruba(QStringLiteral("good morning"), QStringLiteral("<1.1> ẹ kú àárọ̀ <1.2> káàárọ̀"));
        yoruba(QStringLiteral("cat"), QStringLiteral("ológbò"));
        yoruba(QStringLiteral("very"), QStringLiteral("<1.1> gan"));
        yoruba(QStringLiteral("don't"), QStringLiteral("<1.1> má ṣe"));
        yoruba(QStringLiteral("good day"), QStringLiteral(""));
        yoruba(QStringLiteral("day"), QStringLiteral("<1.1> ọjọ́"));
        yoruba(QStringLiteral("sun"), QStringLiteral("<1.1> Òòrùn"));
        yoruba(QStringLiteral("a+b"), QStringLiteral("<1.1> àpapọ̀"));
        yoruba(QStringLiteral("(x)"), QStringLiteral("<1.1> x"));
        yoruba(QStringLiteral("half"), QStringLiteral("ìdajì <"));
        entry(QStringLiteral("house"), std::nullopt, QStringLiteral("<1.1> ụlọ"), QStringLiteral("<1.1> gida"),
              QStringLiteral("maison"));
        entry(QStringLiteral("child"), QStringLiteral("<1.1> ọmọ"), std::nullopt, QStringLiteral("<1.1> ɗa <1.2> yaro"),
              QStringLiteral("enfant"));
    }
};

struct AutoCase {
    Lang target;
    const char16_t* input;
    const char16_t* output;
};

class AutomaticRuns : public FromEnglishAutomaticTest, public ::testing::WithParamInterface<AutoCase> {};

TEST_P(AutomaticRuns, TranslateAndMark) {
    const AutoCase& c = GetParam();
    const auto out = automatic(c.target, QString::fromUtf16(c.input));
    ASSERT_TRUE(out.has_value()) << ui->messages().join(u'|').toStdString();
    EXPECT_EQ(*out, QString::fromUtf16(c.output));
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(busy.value(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutomaticRuns,
    ::testing::Values(
        // The longest phrase first; the shorter ones find nothing left.
        AutoCase{Lang::Yoruba, u"good morning", u"ẹ kú àárọ̀ "}, AutoCase{Lang::Yoruba, u"Good Morning", u"ẹ kú àárọ̀ "},
        AutoCase{Lang::Yoruba, u"morning", u"àárọ̀ "},
        // Neighbours sharing a blank are both replaced.
        AutoCase{Lang::Yoruba, u"very very good", u"gan gan dára "},
        // Whole words only: a word without an entry gets "*".
        AutoCase{Lang::Yoruba, u"the cat", u"*the ológbò "}, AutoCase{Lang::Yoruba, u"cats", u"*cats "},
        // Apostrophes stay letters of their word.
        AutoCase{Lang::Yoruba, u"don't", u"má ṣe "},
        // An empty translation leaves the no-translation mark, and a shorter
        // entry still translates inside it; "(" and ")*" are never marked.
        AutoCase{Lang::Yoruba, u"good day", u"( dára ọjọ́ )* "},
        // No capital letter survives.
        AutoCase{Lang::Yoruba, u"sun", u"òòrùn "},
        // A word whose entry lacks the language is left English with "**".
        AutoCase{Lang::Yoruba, u"house", u"**house "}, AutoCase{Lang::Hausa, u"house", u"gida "},
        AutoCase{Lang::Ibo, u"child", u"**child "}, AutoCase{Lang::Hausa, u"child", u"ɗa "},
        // The mark finds the word whatever case it was typed in.
        AutoCase{Lang::Yoruba, u"House", u"**house "}, AutoCase{Lang::Yoruba, u"sun HOUSE", u"òòrùn **house "},
        // Words without entries: marked at every place, the last word too.
        AutoCase{Lang::Yoruba, u"xyz xyz", u"*xyz *xyz "}, AutoCase{Lang::Yoruba, u"xyz cat xyz", u"*xyz ológbò *xyz "},
        // Signs in the input stand apart and come back; signs in an entry's
        // English never match and never fail.
        AutoCase{Lang::Yoruba, u"good morning.", u"ẹ kú àárọ̀."},
        AutoCase{Lang::Yoruba, u"cat (x) a+b", u"ológbò(x)a+b "},
        // The translation field's marker words are punctuation, not words.
        AutoCase{Lang::Yoruba, u"good morning fullstopcharacter", u"ẹ kú àárọ̀ fullstopcharacter "},
        AutoCase{Lang::Yoruba, u"cat  commachar  cat", u"ológbò commachar ológbò "},
        // A "<" without its ">" is used whole instead of joining the words
        // around it.
        AutoCase{Lang::Yoruba, u"half cat", u"ìdajì < ológbò "},
        // Into MyLang: no marks, blanks kept as they come.
        AutoCase{Lang::MyLang, u"house", u"maison "}, AutoCase{Lang::MyLang, u"good cat", u"( good )* ( cat )* "},
        AutoCase{Lang::MyLang, u"xyz child", u"xyz enfant "}));

TEST_F(FromEnglishAutomaticTest, EmptyInputAsksForASentenceAndWritesNothing) {
    for (const auto& [target, word] : {std::pair{Lang::Yoruba, "yoruba"}, std::pair{Lang::Hausa, "hausa"},
                                       std::pair{Lang::Ibo, "Ibo"}, std::pair{Lang::MyLang, "MyLang"}}) {
        ui->msg(QStringLiteral("Enter a Word/Sentence/Phrase to Convert to ") + QString::fromLatin1(word), mb::OK,
                QString(), 0);
        EXPECT_FALSE(automatic(target, QStringLiteral("  ' '' ")).has_value());
        EXPECT_EQ(ui->asked().back().text,
                  QStringLiteral("Enter a Word/Sentence/Phrase to Convert to ") + QString::fromLatin1(word));
        EXPECT_EQ(busy.value(), 0);
    }
    ui->verifyDone();
}

TEST_F(FromEnglishAutomaticTest, OnlyPunctuationIsNoEmptyInput) {
    EXPECT_EQ(automatic(Lang::Yoruba, QStringLiteral("?")), QStringLiteral("?"));
}

TEST_F(FromEnglishAutomaticTest, AFailureIsReportedAndWritesNothing) {
    QFile::remove(folder() + QStringLiteral("/Divi_2000.mdb"));
    ui->msg(
        QStringLiteral("The database \"%1/Divi_2000.mdb\" cannot be opened: the file cannot be opened: check that it "
                       "exists and that you may read it.")
            .arg(folder()),
        mb::OK, QStringLiteral("Error"), 48);
    EXPECT_FALSE(automatic(Lang::Yoruba, QStringLiteral("cat")).has_value());
    ASSERT_EQ(ui->asked().size(), 1u);
    EXPECT_EQ(ui->asked()[0].title, QStringLiteral("Error"));
    EXPECT_EQ(ui->asked()[0].style, mb::Exclamation);
    EXPECT_EQ(busy.value(), 0);
}

TEST_F(FromEnglishAutomaticTest, ARunWritesNoRow) {
    auto snapshot = [&] {
        db::Connection c = db::Connection::open(databasePath());
        return c.scalar(QStringLiteral("SELECT group_concat(EngID || ':' || searchtag, ',') FROM ENGYOR")).toString();
    };
    const QString before = snapshot();
    ASSERT_TRUE(automatic(Lang::Yoruba, QStringLiteral("the good cat")).has_value());
    ASSERT_TRUE(automatic(Lang::MyLang, QStringLiteral("the good cat")).has_value());
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
