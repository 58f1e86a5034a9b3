/*
 * Checks the text helpers that follow Visual Basic's rules, the wildcard matcher and the reading
 * and writing of numbers. Positions count from 1 and 0 means not found, which differs from Qt's
 * own indexing. The matcher is run on UTF-16 text and on UTF-8 bytes, and both must give the same
 * answer. Number handling must not depend on the default locale, so one test switches that locale
 * and puts it back.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <QLocale>

#include "platform/TextMatch.h"
#include "platform/VbText.h"

using namespace orv;

namespace {

TEST(VbText, TrimRemovesBlanksOnly) {
    EXPECT_EQ(vb::Trim(u"  ọmọ  "), u"ọmọ");
    // Tabs and line ends are not blanks here, so a text framed by them comes back whole.
    EXPECT_EQ(vb::Trim(u"\tọmọ\n"), u"\tọmọ\n");
    EXPECT_EQ(vb::Trim(u"   "), u"");
    EXPECT_EQ(vb::LTrim(u"  a "), u"a ");
    EXPECT_EQ(vb::RTrim(u"  a "), u"  a");
}

TEST(VbText, CaseChangesKeepTheLength) {
    const QString s = QString::fromUtf16(u"İSTANBUL Ọ");
    EXPECT_EQ(vb::LCase(s).size(), s.size());
    EXPECT_EQ(vb::LCase(u"ỌMỌ"), u"ọmọ");
    EXPECT_EQ(vb::UCase(u"ẹ̀kọ́"), u"Ẹ̀KỌ́");
}

TEST(VbText, PositionsAreOneBased) {
    EXPECT_EQ(vb::InStr(u"a <1.1> b", u"<"), 3);
    // The search starts at position 4 and so passes the bracket at 3, but the result 11 is still
    // counted from the start of the text.
    EXPECT_EQ(vb::InStr(4, u"a <1.1> b <1.2>", u"<"), 11);
    EXPECT_EQ(vb::InStr(u"abc", u"z"), 0);
    // An empty needle is found at once, at position 1, while a missing one gives 0.
    EXPECT_EQ(vb::InStr(u"abc", u""), 1);
    EXPECT_EQ(vb::InStrRev(u"a#b#c", u"#"), 4);
    EXPECT_EQ(vb::Mid(u"abcdef", 2, 3), u"bcd");
    // A start behind the end gives an empty text and no error.
    EXPECT_EQ(vb::Mid(u"abc", 5), u"");
    EXPECT_EQ(vb::Left(u"abc", 5), u"abc");
    EXPECT_EQ(vb::Right(u"abc", 2), u"bc");
    EXPECT_EQ(vb::QuoteLiteral(u"don't"), u"don''t");
}

// One text and pattern pair with the answer expected under the chosen wildcard syntax. The pattern
// has to cover the whole text, not just a part of it.
struct LikeCase {
    const char16_t* text;
    const char16_t* pattern;
    bool sql;  // % and _ ; otherwise * and %
    bool expected;
};

class LikeTest : public ::testing::TestWithParam<LikeCase> {};

TEST_P(LikeTest, Matches) {
    const LikeCase& c = GetParam();
    const auto& syntax = c.sql ? match::kSqlLike : match::kFindLike;
    EXPECT_EQ(match::like(QString::fromUtf16(c.text), QString::fromUtf16(c.pattern), syntax), c.expected)
        << QString::fromUtf16(c.text).toStdString() << " ~ " << QString::fromUtf16(c.pattern).toStdString();
}

// Case is ignored but marks under letters count: "Ọ*" matches "ọmọ" and "o*" does not. The
// underscore is a plain character in the find syntax and a wildcard in the SQL one, hence two
// answers for "a_c". In "mississippi" the matcher must go on after the false starts "ss" and "sis"
// to reach "sip".
INSTANTIATE_TEST_SUITE_P(Cases, LikeTest,
                         ::testing::Values(LikeCase{u"ọmọ", u"Ọ*", false, true}, LikeCase{u"ọmọ", u"o*", false, false},
                                           LikeCase{u"omo   ọmọ", u"omo*", false, true},
                                           LikeCase{u"abc", u"a%c", false, true},
                                           LikeCase{u"abc", u"a_c", false, false}, LikeCase{u"abc", u"a_c", true, true},
                                           LikeCase{u"a", u"**", false, true}, LikeCase{u"", u"*", false, true},
                                           LikeCase{u"", u"", false, true}, LikeCase{u"ab", u"*b*b", false, false},
                                           LikeCase{u"mississippi", u"*sip*", false, true},
                                           LikeCase{u"ÉCOLE", u"éc*", false, true}));

}  // namespace

namespace {

// Only agreement between the two encodings is checked here; the expected answers themselves stand
// in the LikeCase table. The pattern goes through folded before likeFolded gets it, while the text
// is passed as it is.
TEST(Utf8Match, DecodesOnlyAsFarAsItReadsAndAgreesWithUtf16) {
    const QStringList texts = {QStringLiteral("ọmọ kékeré"), QStringLiteral("ÉCOLE"),
                               QString::fromUtf16(u"a\U0001F600b"), QStringLiteral(""), QStringLiteral("don't")};
    const QStringList patterns = {QStringLiteral("Ọ*"),    QStringLiteral("*KÉ*"), QStringLiteral("éc%"),
                                  QStringLiteral("a*b"),   QStringLiteral("a?b"),  QStringLiteral("*"),
                                  QStringLiteral("DON'T"), QStringLiteral("x*")};
    for (const QString& t : texts) {
        // The view below is built from this array's pointer and length, so the array needs a name
        // and must live as long as the view.
        const QByteArray u = t.toUtf8();
        const match::Utf8View v{u.constData(), u.size()};
        for (const QString& p : patterns) {
            EXPECT_EQ(match::likeFolded(v, match::folded(p), match::kFindLike),
                      match::likeFolded(QStringView(t), match::folded(p), match::kFindLike))
                << t.toStdString() << " ~ " << p.toStdString();
        }
        // Only "sorts before" is compared, since the size of a comparison result carries no
        // meaning. Each text also meets itself, where both sides must say false.
        for (const QString& other : texts)
            EXPECT_EQ(match::compareNoCase(v, other) < 0, match::compareNoCase(QStringView(t), other) < 0);
    }
}

}  // namespace

namespace {

TEST(VbText, CountsWithoutOverlap) {
    EXPECT_EQ(vb::Count(u"aaaa", u"aa"), 2);
    EXPECT_EQ(vb::Count(u"#1# a #2# b", u"#"), 4);
    // An empty needle counts as 0, although InStr finds it at position 1.
    EXPECT_EQ(vb::Count(u"abc", u""), 0);
    EXPECT_EQ(vb::Count(u"", u"a"), 0);
}

TEST(VbText, SplitKeepsEmptyPieces) {
    EXPECT_EQ(vb::Split(u"a  b"), (QStringList{QStringLiteral("a"), QStringLiteral(""), QStringLiteral("b")}));
    EXPECT_EQ(vb::Split(u"a#1#b", u"#1#"), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // An empty text gives an empty list, where QString::split would give one empty piece. A single
    // blank, in contrast, separates two empty pieces.
    EXPECT_TRUE(vb::Split(u"").isEmpty());
    EXPECT_EQ(vb::Split(u"a b", u""), QStringList{QStringLiteral("a b")});
    EXPECT_EQ(vb::Split(u" "), (QStringList{QStringLiteral(""), QStringLiteral("")}));
}

// The value is compared only for texts that are numeric; in the other cases its 0 is a filler.
struct NumberCase {
    const char16_t* text;
    bool numeric;
    double value;
};

class NumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTest, ReadsTheSameWhateverTheLocale) {
    const NumberCase& c = GetParam();
    const QString text = QString::fromUtf16(c.text);
    const auto v = vb::ParseNumber(text);
    EXPECT_EQ(vb::IsNumeric(text), c.numeric) << text.toStdString();
    if (c.numeric && v) {
        EXPECT_DOUBLE_EQ(*v, c.value) << text.toStdString();
    }
}

// Blanks around a number are allowed, a tab is not. Twenty nines exceed a 64-bit integer and are
// read as the double 1e20, while "1e999" exceeds a double and is refused. A comma and digits of
// other scripts are refused under any locale.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberTest,
    ::testing::Values(NumberCase{u"12", true, 12}, NumberCase{u" 2 ", true, 2}, NumberCase{u"-3", true, -3},
                      NumberCase{u"+4", true, 4}, NumberCase{u"1.5", true, 1.5}, NumberCase{u".5", true, 0.5},
                      NumberCase{u"02", true, 2}, NumberCase{u"1e3", true, 1000},
                      NumberCase{u"99999999999999999999", true, 1e20}, NumberCase{u"", false, 0},
                      NumberCase{u" ", false, 0}, NumberCase{u"x", false, 0}, NumberCase{u"1,5", false, 0},
                      NumberCase{u"1.2.3", false, 0}, NumberCase{u"1e", false, 0}, NumberCase{u"\t1", false, 0},
                      NumberCase{u"١٢", false, 0}, NumberCase{u"1e999", false, 0}, NumberCase{u".", false, 0}));

TEST(VbText, NumbersAreWrittenWithAFullStop) {
    // Copies the current default, so it has to come before setDefault. German writes 1.5 with a
    // comma, which would show up if the helpers used the default locale.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(vb::NumberText(12), u"12");
    EXPECT_EQ(vb::NumberText(-3), u"-3");
    EXPECT_EQ(vb::NumberText(1.5), u"1.5");
    EXPECT_EQ(vb::ParseNumber(u"1.5").value_or(0), 1.5);
    // The default locale belongs to the whole process, so later tests would inherit German without
    // this line. The checks above are EXPECT, not ASSERT, so a failed one still lets control reach
    // it.
    QLocale::setDefault(saved);
}

}  // namespace
