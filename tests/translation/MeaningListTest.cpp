/*
 * Checks the text helpers that work on numbered lists of English meanings such as " #1# house #2#
 * home ", and the whole-word replacement that puts a meaning into a sentence. Both rely on blanks:
 * lists, phrases and replacements carry one at each end, and the expected results show which of
 * them must survive. Cases with several inputs run as tables through parameterized tests, where a
 * null expected piece stands for a choice that is not in the list.
 */
#include <gtest/gtest.h>

#include "text/QStringPrinting.h"
#include "translation/MeaningList.h"
#include "translation/WholeWords.h"

using namespace orv;
using namespace orv::translation;

namespace {

TEST(MeaningList, FirstEnglishChoiceKeepsItsBlanks) {
    // The result runs from the first marker's closing hash up to the next hash, or to the end if
    // there is none, so the blanks around the word stay.
    EXPECT_EQ(firstEnglishChoice(u" #1# house #2# home "), u" house ");
    EXPECT_EQ(firstEnglishChoice(u" #1# house "), u" house ");
    EXPECT_EQ(firstEnglishChoice(u" #1# HOUSE #2# HOME "), u" HOUSE ");
    // A lone leading hash is accepted too; this is the shape in which chosenPiece returns its
    // result.
    EXPECT_EQ(firstEnglishChoice(u"# HOME "), u" HOME ");
    EXPECT_EQ(firstEnglishChoice(u" house "), u" house ");
    EXPECT_EQ(firstEnglishChoice(u" (    )* "), u" (    )* ");
    EXPECT_EQ(firstEnglishChoice(u""), u"");
    // This variant also overwrites its argument with the result, so a caller loses the rest of the
    // list.
    QString byRef = QStringLiteral(" #1# go #2# walk ");
    EXPECT_EQ(First_English_Choice(byRef), u" go ");
    EXPECT_EQ(byRef, u" go ");
}

TEST(MeaningList, NoTranslationMarkHidesThePhrase) {
    // Blank English, here just two blanks, gives the bracketed mark instead of a word.
    EXPECT_EQ(noTranslationMark(u"  "), u" (    )* ");
    // Hashes are counted one by one, two to a marker, so two meanings give 4.
    EXPECT_EQ(hashCount(u"#1# house"), 2);
    EXPECT_EQ(hashCount(u"#1# house #2# home"), 4);
}

// Builds " #1# m1 #2# m2 ... #12# m12 ". Two-digit numbers matter here: choice 1 must not stop at
// #10#, #11# or #12#.
QString twelveMeanings() {
    QString l;
    for (int i = 1; i <= 12; ++i) l += QStringLiteral("%1#%2# m%2").arg(i > 1 ? QStringLiteral(" ") : QString()).arg(i);
    return u' ' + l + u' ';
}

struct PieceCase {
    QString r;
    const char16_t* choice;
    const char16_t* piece;  // nullptr: marker absent
};

class ChosenPiece : public ::testing::TestWithParam<PieceCase> {};

TEST_P(ChosenPiece, CutsFromTheMarkersClosingHash) {
    const PieceCase& c = GetParam();
    const auto piece = chosenPiece(c.r, QString::fromUtf16(c.choice));
    // The null pointer has to be tested before the conversion below, because fromUtf16 would turn
    // it into an empty string and the absent marker could no longer be told from an empty piece.
    if (!c.piece) {
        EXPECT_FALSE(piece.has_value());
    } else {
        ASSERT_TRUE(piece.has_value());
        EXPECT_EQ(*piece, QString::fromUtf16(c.piece));
    }
}

// "02" finds nothing although #2# exists, because the choice is matched as text. The last case
// holds "(" and "$1", which have a special meaning in patterns and replacements and must come
// through literally.
INSTANTIATE_TEST_SUITE_P(Cases, ChosenPiece,
                         ::testing::Values(PieceCase{QStringLiteral(" #1# house #2# home "), u"1", u"# house "},
                                           PieceCase{QStringLiteral(" #1# house #2# home "), u"2", u"# home "},
                                           PieceCase{twelveMeanings(), u"1", u"# m1 "},
                                           PieceCase{twelveMeanings(), u"12", u"# m12 "},
                                           PieceCase{twelveMeanings(), u"10", u"# m10 "},
                                           PieceCase{QStringLiteral(" #1# house #2# home "), u"3", nullptr},
                                           PieceCase{QStringLiteral(" #1# house #2# home "), u"02", nullptr},
                                           PieceCase{QStringLiteral(" #1# a(b #2# $1 "), u"2", u"# $1 "}));

TEST(MeaningList, ChoosableMarkers) {
    EXPECT_TRUE(hasChoosableMarker(u"#1# house #2# home"));
    // The second argument is the highest number that counts: with 5 the markers 3 and 5 are in
    // range, with 2 neither is.
    EXPECT_TRUE(hasChoosableMarker(u"#3# left #5# right", 5));
    EXPECT_FALSE(hasChoosableMarker(u"#3# left #5# right", 2));
    EXPECT_FALSE(hasChoosableMarker(u"# house # home"));
    // Zero, a letter and an empty marker cannot be chosen.
    EXPECT_FALSE(hasChoosableMarker(u"#0# x #a# y ##"));
}

struct WholeCase {
    const char16_t* text;
    const char16_t* phrase;
    const char16_t* with;
    const char16_t* result;
};

class WholeWordsTest : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeWordsTest, ReplacesWholeWordsOnly) {
    const WholeCase& c = GetParam();
    EXPECT_EQ(replacePadded(QString::fromUtf16(c.text), QString::fromUtf16(c.phrase), QString::fromUtf16(c.with)),
              QString::fromUtf16(c.result));
}

// Phrases are passed bare and replacements padded. In " ile ile .... " the neighbours share one
// blank, which must serve as the end of the first match and the start of the second. "a.b" must
// not match "axb", backslashes and dollar signs are inserted as they are, and an empty phrase
// changes nothing.
INSTANTIATE_TEST_SUITE_P(Cases, WholeWordsTest,
                         ::testing::Values(WholeCase{u" ile .... ", u"ile", u" HOUSE ", u" HOUSE .... "},
                                           // a longer word holding the phrase is left alone
                                           WholeCase{u" ilera ile .... ", u"ile", u" HOUSE ", u" ilera HOUSE .... "},
                                           // equal neighbours are both replaced
                                           WholeCase{u" ile ile .... ", u"ile", u" HOUSE ", u" HOUSE HOUSE .... "},
                                           WholeCase{u" ile iwe .... ", u"ile iwe", u" SCHOOL ", u" SCHOOL .... "},
                                           // no blank before it: not a whole word
                                           WholeCase{u"ile .... ", u"ile", u" HOUSE ", u"ile .... "},
                                           WholeCase{u" a(b a.b axb .... ", u"a.b", u" X ", u" a(b X axb .... "},
                                           WholeCase{u" ile .... ", u"ile", u" \\1 $1 $& ", u" \\1 $1 $& .... "},
                                           WholeCase{u" ile .... ", u"", u" X ", u" ile .... "}));

}  // namespace
