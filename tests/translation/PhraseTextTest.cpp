#include <gtest/gtest.h>

#include "text/QStringPrinting.h"
#include "translation/PhraseText.h"

using namespace orv;
using namespace orv::translation;

namespace {

struct ReplaceCase {
    const char16_t* text;
    const char16_t* word;
    const char16_t* with;
    const char16_t* expected;
};

class ReplaceOccurrences : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceOccurrences, ReplacesWholeWordsLiterally) {
    const ReplaceCase& c = GetParam();
    EXPECT_EQ(replaceOccurrences(QString::fromUtf16(c.text), QString::fromUtf16(c.word), QString::fromUtf16(c.with)),
              QString::fromUtf16(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceOccurrences,
                         ::testing::Values(
                             // Neighbours share the blank between them: both are replaced.
                             ReplaceCase{u" very very good .... ", u"very", u" GAN  ", u" GAN  GAN  good .... "},
                             ReplaceCase{u" xyz xyz xyz ", u"xyz", u" *xyz ", u" *xyz *xyz *xyz "},
                             // Apart, and at the ends thanks to the outer blanks.
                             ReplaceCase{u" cat and cat ", u"cat", u" X ", u" X and X "},
                             // Whole words only, and with case.
                             ReplaceCase{u" cats bobcat Cat cat ", u"cat", u" X ", u" cats bobcat Cat X "},
                             // Signs mean only themselves.
                             ReplaceCase{u" a+b a.b (x) a*b ", u"a.b", u" Y ", u" a+b Y (x) a*b "},
                             ReplaceCase{u" a+b axb ", u"a+b", u" $1 \\1 ", u" $1 \\1 axb "},
                             // What is put in is not searched again.
                             ReplaceCase{u" a b ", u"a", u" a a ", u" a a b "},
                             // A phrase inside a longer phrase.
                             ReplaceCase{u" good morning .... ", u"good morning", u" Ẹ KÚ ÀÁRỌ̀ ", u" Ẹ KÚ ÀÁRỌ̀ .... "},
                             ReplaceCase{u" nothing here ", u"there", u" X ", u" nothing here "}));

TEST(CollapseBlankPairs, TakesPairsOnceFromTheLeft) {
    EXPECT_EQ(collapseBlankPairs(u"a  b"), QStringLiteral("a b"));
    EXPECT_EQ(collapseBlankPairs(u"a   b"), QStringLiteral("a  b"));
    EXPECT_EQ(collapseBlankPairs(u"a    b"), QStringLiteral("a  b"));
    EXPECT_EQ(collapseBlankPairs(u" a b "), QStringLiteral(" a b "));
}

struct CutCase {
    const char16_t* translation;
    const char16_t* expected;
};

class FirstTranslationChoice : public ::testing::TestWithParam<CutCase> {};

TEST_P(FirstTranslationChoice, CutsTheFirstAlternative) {
    EXPECT_EQ(firstTranslationChoice(QString::fromUtf16(GetParam().translation)),
              QString::fromUtf16(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstTranslationChoice,
                         ::testing::Values(CutCase{u"<1.1> aaa <1.2> bbb", u" aaa "}, CutCase{u"<1.1> aaa", u" aaa  "},
                                           CutCase{u"<1.1> ẹ kú àárọ̀ <1.2> káàárọ̀", u" ẹ kú àárọ̀ "},
                                           // An alternative ends only where "<" follows a blank.
                                           CutCase{u"<1.1> aaa<2.1> bbb", u" aaa<2.1> bbb  "},
                                           // Text before the first ">" is dropped.
                                           CutCase{u"xx <1.1> aaa", u" aaa  "},
                                           // No ">" to cut at: taken whole, never an empty cut.
                                           CutCase{u"aaa <bbb", u" aaa <bbb "},
                                           // A cut without its blank in front still stands apart.
                                           CutCase{u"<1.1>aaa", u" aaa  "}));

struct ChoiceCase {
    const char16_t* padded;
    double number;
    const char16_t* expected;  // nullptr: no such tag
};

class AlternativeFor : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(AlternativeFor, FindsTheTaggedAlternative) {
    const ChoiceCase& c = GetParam();
    const auto got = alternativeFor(QString::fromUtf16(c.padded), c.number);
    if (!c.expected) {
        EXPECT_FALSE(got.has_value()) << got->toStdString();
    } else {
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, QString::fromUtf16(c.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AlternativeFor,
                         ::testing::Values(ChoiceCase{u" <1.1> aaa <2.1> bbb ", 2.1, u" bbb "},
                                           ChoiceCase{u" <1.1> aaa <2.1> bbb ", 1.1, u" aaa "},
                                           ChoiceCase{u" <1.1> aaa <2.1> bbb ", 3.1, nullptr},
                                           ChoiceCase{u" <1.1> aaa <10.1> ccc ", 10.1, u" ccc "},
                                           ChoiceCase{u" <1.1> aaa <10.1> ccc ", 1.1, u" aaa "},
                                           // "<1>" is no part of "<1.1>".
                                           ChoiceCase{u" <1.1> river <1.2> lake ", 1, nullptr},
                                           // Tags written longer than their number are found by value.
                                           ChoiceCase{u" <1.10> aaa <2.0> bbb ", 1.1, u" aaa "},
                                           ChoiceCase{u" <1.10> aaa <2.0> bbb ", 2, u" bbb "},
                                           // Whole-number tags (the user's own language).
                                           ChoiceCase{u" <1> river <2> lake ", 1, u" river "},
                                           ChoiceCase{u" <1> river <2> lake ", 2, u" lake "},
                                           ChoiceCase{u" <1> river <2> lake ", 3, nullptr},
                                           // Digits inside an alternative's text are no tag.
                                           ChoiceCase{u" <2> 1 ball <1> one ", 1, u" one "},
                                           // Zero or less, when tagged, is the whole text.
                                           ChoiceCase{u" <-1> x <1> y ", -1, u" <-1> x <1> y "},
                                           ChoiceCase{u" <1> x ", -1, nullptr}));

TEST(FirstPrefixNumber, ReadsTheFirstTagWithAFullStop) {
    EXPECT_EQ(firstPrefixNumber(u"<1.1> aaa"), 1.1);
    EXPECT_EQ(firstPrefixNumber(u"<10.2> aaa <1.1> b"), 10.2);
    EXPECT_FALSE(firstPrefixNumber(u"<a.b> aaa").has_value());
    EXPECT_FALSE(firstPrefixNumber(u"aaa <bbb").has_value());
    EXPECT_FALSE(firstPrefixNumber(u"aaa").has_value());
}

TEST(NoTranslationMark, HidesThePhrase) { EXPECT_EQ(noTranslationMark(u"  "), u" (    )* "); }

}  // namespace
