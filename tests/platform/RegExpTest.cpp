/*
 * Pins down how text is searched and replaced through RegExp. A pattern is handed to the
 * constructor, and Test, Replace, Count and Execute then run it, so a malformed pattern shows up
 * in those calls as an AppError. The static helpers escape and betweenBlanks turn plain text into
 * a pattern that is passed to the constructor in the same way.
 */
#include <gtest/gtest.h>

#include "platform/AppError.h"
#include "platform/RegExp.h"
#include "text/QStringPrinting.h"

using namespace orv;

namespace {

TEST(RegExp, InvalidPatternRaisesWithADescription) {
    // Built outside the try block: the constructor has to accept the bad pattern, and the error
    // comes from the first use.
    const RegExp re(QStringLiteral("( a(b )"));
    try {
        re.Test(u"a(b");
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), err::RegexSyntax);
        EXPECT_FALSE(e.description().isEmpty());
    }
    EXPECT_THROW(re.Replace(u"x", u"y"), AppError);
    EXPECT_THROW(re.Count(u"x"), AppError);
}

TEST(RegExp, ReplacementIsLiteral) {
    const RegExp re(QStringLiteral("(ile)"));
    EXPECT_EQ(re.Replace(u"ile ile", u"$1 \\1 $& $$"), u"$1 \\1 $& $$ $1 \\1 $& $$");
    EXPECT_EQ(re.Replace(u"none", u"$1"), u"none");
    // With false as the second argument only the first match is replaced, so "aaa" becomes "baa".
    RegExp first(QStringLiteral("a"), false);
    EXPECT_EQ(first.Replace(u"aaa", u"b"), u"baa");
}

TEST(RegExp, EscapedTextMatchesOnlyItself) {
    for (const char16_t* t : {u"a(b", u"a.b", u"*", u"[x]", u"$1", u"\\", u"a+b?"}) {
        const QString text = QString::fromUtf16(t);
        const RegExp re(RegExp::escape(text));
        EXPECT_TRUE(re.Test(QStringLiteral("x ") + text + QStringLiteral(" y"))) << text.toStdString();
        EXPECT_EQ(re.Replace(text, u"Z"), u"Z") << text.toStdString();
    }
    EXPECT_FALSE(RegExp(RegExp::escape(u"a.b")).Test(u"axb"));
}

TEST(RegExp, CountsAndExecutesWithoutOverlap) {
    const RegExp re(QStringLiteral("aa"));
    // Matches start at 0 and 2; the fifth letter has no partner left.
    EXPECT_EQ(re.Count(u"aaaaa"), 2);
    const auto hits = re.Execute(u"aaxaa");
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].FirstIndex, 3);
    EXPECT_EQ(hits[1].Value, u"aa");
    EXPECT_EQ(RegExp(QStringLiteral("A"), true, true).Count(u"aAa"), 3);
    EXPECT_EQ(RegExp(QStringLiteral("A")).Count(u"aAa"), 1);
}

TEST(RegExp, WordsBetweenBlanks) {
    // Neighbouring words share one blank, so a match must not use up the blank behind it, or the
    // second "ile" would be missed.
    const RegExp re(RegExp::betweenBlanks(u"ile"));
    // Equal neighbours both match; a longer word holding the text does not.
    EXPECT_EQ(re.Replace(u" ile ile ilera ile .... ", u"HOUSE"), u" HOUSE HOUSE ilera HOUSE .... ");
    EXPECT_FALSE(re.Test(u"ile"));
    EXPECT_EQ(RegExp(RegExp::betweenBlanks(u"a(b")).Replace(u" a(b ", u"X"), u" X ");
}

}  // namespace
