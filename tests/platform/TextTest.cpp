#include <gtest/gtest.h>

#include <QStringList>

#include "platform/TextMatch.h"
#include "platform/VbText.h"

using namespace orv;

namespace {

TEST(VbText, TrimRemovesBlanksOnly) {
    EXPECT_EQ(vb::Trim(u"  ọmọ  "), u"ọmọ");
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
    EXPECT_EQ(vb::InStr(4, u"a <1.1> b <1.2>", u"<"), 11);
    EXPECT_EQ(vb::InStr(u"abc", u"z"), 0);
    EXPECT_EQ(vb::InStr(u"abc", u""), 1);
    EXPECT_EQ(vb::InStrRev(u"a#b#c", u"#"), 4);
    EXPECT_EQ(vb::Mid(u"abcdef", 2, 3), u"bcd");
    EXPECT_EQ(vb::Mid(u"abc", 5), u"");
    EXPECT_EQ(vb::Left(u"abc", 5), u"abc");
    EXPECT_EQ(vb::Right(u"abc", 2), u"bc");
    EXPECT_EQ(vb::QuoteLiteral(u"don't"), u"don''t");
}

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

TEST(Utf8Match, DecodesOnlyAsFarAsItReadsAndAgreesWithUtf16) {
    const QStringList texts = {u"ọmọ kékeré"_qs, u"ÉCOLE"_qs, QString::fromUtf16(u"a\U0001F600b"), u""_qs, u"don't"_qs};
    const QStringList patterns = {u"Ọ*"_qs,  u"*KÉ*"_qs, u"éc%"_qs,   u"a*b"_qs,
                                  u"a?b"_qs, u"*"_qs,    u"DON'T"_qs, u"x*"_qs};
    for (const QString& t : texts) {
        const QByteArray u = t.toUtf8();
        const match::Utf8View v{u.constData(), u.size()};
        for (const QString& p : patterns) {
            EXPECT_EQ(match::likeFolded(v, match::folded(p), match::kFindLike),
                      match::likeFolded(QStringView(t), match::folded(p), match::kFindLike))
                << t.toStdString() << " ~ " << p.toStdString();
        }
        for (const QString& other : texts)
            EXPECT_EQ(match::compareNoCase(v, other) < 0, match::compareNoCase(QStringView(t), other) < 0);
    }
}

}  // namespace
