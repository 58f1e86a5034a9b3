/*
 * Exercises the numbered lists of English meanings, written as "#1# house #2# home", and the
 * functions that cut pieces out of them. MeaningList parses such a text, answers questions about
 * it, and writes it back through text() after a removal or an append. The free functions work on
 * the raw text instead, often with a blank at both ends, and pick one meaning by its marker. The
 * last test covers the other notation, foreign words behind tags such as <1.1>, which alternatives
 * splits into single words.
 */
#include <gtest/gtest.h>

#include "../text/QStringPrinting.h"
#include "reverse/Alternatives.h"
#include "reverse/MeaningList.h"

using namespace orv::reverse;
using Cut = MeaningList::Cut;

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// Flattens the parsed list into "number=text" entries, so that one comparison checks numbers,
// texts and their order.
QStringList texts(const MeaningList& l) {
    QStringList out;
    for (const auto& m : l.meanings()) out << QStringLiteral("%1=%2").arg(m.number).arg(m.text);
    return out;
}

// Gives "#1# m1 #2# m2" and so on up to "#11# m11". The single arg call fills both places of %1.
// The list runs past nine so that tags with two digits are covered.
QString elevenMeanings() {
    QStringList parts;
    for (int i = 1; i <= 11; ++i) parts << QStringLiteral("#%1# m%1").arg(i);
    return parts.join(u' ');
}

}  // namespace

// Numbers are taken from the tags and never recounted, so a list with tags 1 and 3 keeps its gap.
// The blanks around a meaning are dropped, and a tag followed directly by another one gives an
// empty meaning. Text without a tag gives no meanings at all.
TEST(MeaningList, ParsesTagsGapsBareTagsAndHashesInsideMeanings) {
    EXPECT_EQ(texts(MeaningList(u8("#1# to go #2# a journey"))), (QStringList{u8("1=to go"), u8("2=a journey")}));
    EXPECT_EQ(texts(MeaningList(u8("#1# house  #3# dwelling"))), (QStringList{u8("1=house"), u8("3=dwelling")}));
    EXPECT_EQ(texts(MeaningList(u8("#1# #2# house"))), (QStringList{u8("1="), u8("2=house")}));
    // A hash inside a meaning is plain text: "c# notes" has no number between hashes, and the
    // "#1#" in "x#1#y" is not preceded by a blank.
    EXPECT_EQ(texts(MeaningList(u8("#1# c# notes #12# x#1#y"))), (QStringList{u8("1=c# notes"), u8("12=x#1#y")}));
    EXPECT_EQ(texts(MeaningList(elevenMeanings())).size(), 11);
    EXPECT_EQ(MeaningList(elevenMeanings()).highestNumber(), 11);
    EXPECT_TRUE(texts(MeaningList(u8("house"))).isEmpty());
}

// The whole meaning is compared, with case, and nothing in it acts as a pattern: "a.b" in the list
// does not answer to "axb".
TEST(MeaningList, MembershipIsExactNeverASubstring) {
    const MeaningList l(u8("#1# good day #2# rainbow #3# a.b"));
    EXPECT_TRUE(l.contains(u8("good day")));
    EXPECT_FALSE(l.contains(u8("good")));
    EXPECT_FALSE(l.contains(u8("rain")));
    EXPECT_FALSE(l.contains(u8("axb")));
    EXPECT_FALSE(l.contains(u8("Good day")));
}

// The three kinds of cut differ only in what goes along with the meaning: its tag, its tag and the
// following blank, or neither. Callers depend on the exact blanks, so the results are compared
// unit by unit. The remaining tags keep their numbers: after "#1# home" is cut, "#2# house" stays
// number 2.
TEST(MeaningList, RemovalsCutExactlyTheMeaningWithTheirOwnSpacing) {
    struct Case {
        const char* list;
        const char* meaning;
        Cut cut;
        const char* after;
    } cases[] = {
        // The upkeep: the blanks around the cut stay, the ends are trimmed.
        {"#1# house #2# home #3# dwelling", "home", Cut::Meaning, "#1# house  #3# dwelling"},
        {"#1# home #2# house", "home", Cut::Meaning, "#2# house"},
        {"#1# home", "home", Cut::Meaning, ""},
        {"#1# scatter #2# cat", "cat", Cut::Meaning, "#1# scatter"},
        {"#1# going #2# go", "go", Cut::Meaning, "#1# going"},
        {"#1# c++ #2# x", "c++", Cut::Meaning, "#2# x"},
        // Removing the meanings of dropped alternatives takes the blank behind.
        {"#1# house #2# home #3# dwelling", "home", Cut::MeaningAndBlank, "#1# house #3# dwelling"},
        {"#1# home #2# house", "home", Cut::MeaningAndBlank, "#2# house"},
        {"#1# house #2# home", "home", Cut::MeaningAndBlank, "#1# house "},
        {"#1# home", "home", Cut::MeaningAndBlank, ""},
        // Removing an entry's meaning everywhere leaves the tag.
        {"#1# water #2# rain", "rain", Cut::TextKeepingTag, "#1# water #2# "},
        {"#1# rain #2# rainbow", "rain", Cut::TextKeepingTag, "#1#  #2# rainbow"},
        {"#1# rain", "rain", Cut::TextKeepingTag, "#1# "},
        // Nothing matches: nothing changes.
        {"#1# rainbow", "rain", Cut::Meaning, "#1# rainbow"},
        {"#1# Rain", "rain", Cut::Meaning, "#1# Rain"},
    };
    for (const Case& c : cases) {
        MeaningList l(u8(c.list));
        l.remove(u8(c.meaning), c.cut);
        EXPECT_EQ(l.text(), u8(c.after)) << c.list << " - " << c.meaning;
    }
}

// Each call returns 1 for the one meaning it cut. The tag has to go with both its digits; a
// leftover digit or hash behind "m9" would fail the check on the end of the text.
TEST(MeaningList, RemovesTagsFromTenOn) {
    MeaningList l(elevenMeanings());
    EXPECT_EQ(l.remove(u8("m10"), Cut::Meaning), 1);
    EXPECT_EQ(l.remove(u8("m11"), Cut::Meaning), 1);
    EXPECT_TRUE(l.text().endsWith(u8("#8# m8 #9# m9"))) << l.text().toStdString();
    EXPECT_EQ(l.meanings().size(), 9);
}

// The caller supplies the number and append does not look for a free one, so the gap at 2 stays
// open. A list of blanks only counts as empty: the new text starts with its tag, without a blank
// before it.
TEST(MeaningList, AppendNumbersAfterGapsAndStartsABlankList) {
    MeaningList l(u8("#1# to go #3# to walk"));
    l.append(4, u8("to run"));
    EXPECT_EQ(l.text(), u8("#1# to go #3# to walk #4# to run"));
    MeaningList blank(u8(" "));
    blank.append(2, u8("x"));
    EXPECT_EQ(blank.text(), u8("#2# x"));
}

// Tags with nothing behind them count as empty. An untagged "house" still counts as a meaning
// here, although parsing finds none in it.
TEST(MeaningList, NoMeaningLeft) {
    EXPECT_TRUE(MeaningList(u8("")).noMeaningLeft());
    EXPECT_TRUE(MeaningList(u8("#1#  #2# ")).noMeaningLeft());
    EXPECT_FALSE(MeaningList(u8("#1# a")).noMeaningLeft());
    EXPECT_FALSE(MeaningList(u8("house")).noMeaningLeft());
}

TEST(MeaningList, AfterFirstHash) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"#1# house #2# home", " house #2# home"}, {"house", "house"}, {"a#b", "a#b"}, {"", ""}};
    for (const Case& c : cases) {
        // A named variable is needed because the function also writes its result back into the
        // argument, which the second check reads.
        QString arg = u8(c.in);
        EXPECT_EQ(After_First_Hash(arg), u8(c.out));
        EXPECT_EQ(arg, u8(c.out));
    }
    // Behind the first tag stand 40001 characters, a blank and the 40000 letters. The limit of
    // 30000 applies to what is left after the cut; cutting after the limit would give 29997.
    QString longList = QStringLiteral("#1# ") + QString(40000, u'x');
    EXPECT_EQ(After_First_Hash(longList).size(), 30000);
}

// The translation into English cuts and picks meanings by these.

TEST(MeaningList, FirstEnglishChoiceKeepsItsBlanks) {
    // The choice is what stands between the first tag and the next one, with the blanks on both
    // sides. They are part of the result, so a caller that wants the bare word must trim it.
    EXPECT_EQ(firstEnglishChoice(u" #1# house #2# home "), u" house ");
    EXPECT_EQ(firstEnglishChoice(u" #1# house "), u" house ");
    EXPECT_EQ(firstEnglishChoice(u" #1# HOUSE #2# HOME "), u" HOUSE ");
    // This is the shape that chosenPiece returns, starting at the closing hash of a marker, so its
    // result can be passed on to firstEnglishChoice.
    EXPECT_EQ(firstEnglishChoice(u"# HOME "), u" HOME ");
    EXPECT_EQ(firstEnglishChoice(u" house "), u" house ");
    EXPECT_EQ(firstEnglishChoice(u" (    )* "), u" (    )* ");
    EXPECT_EQ(firstEnglishChoice(u""), u"");
    QString byRef = QStringLiteral(" #1# go #2# walk ");
    // The variant with underscores gives the same result and also overwrites its argument.
    EXPECT_EQ(First_English_Choice(byRef), u" go ");
    EXPECT_EQ(byRef, u" go ");
}

// Every tag brings two hashes, so a count above 2 means more than one meaning.
TEST(MeaningList, HashCountTellsSeveralMeanings) {
    EXPECT_EQ(hashCount(u"#1# house"), 2);
    EXPECT_EQ(hashCount(u"#1# house #2# home"), 4);
}

namespace {

// Gives " #1# m1 #2# m2" and so on up to "#12# m12 ", with a blank at both ends. The first arg
// call fills the separator, which is empty for the first meaning, and the second fills both
// numbers.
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

}  // namespace

// The piece runs from the closing hash of the chosen marker up to the next tag, so choice 2 in "
// #1# house #2# home " gives "# home ".
TEST_P(ChosenPiece, CutsFromTheMarkersClosingHash) {
    const PieceCase& c = GetParam();
    const auto piece = chosenPiece(c.r, QString::fromUtf16(c.choice));
    if (!c.piece) {
        EXPECT_FALSE(piece.has_value());
    } else {
        // ASSERT leaves the test here, so an empty optional is not dereferenced below.
        ASSERT_TRUE(piece.has_value());
        EXPECT_EQ(*piece, QString::fromUtf16(c.piece));
    }
}

// The choice is compared as text with the whole marker: "1" must not stop at 10, 11 or 12, and
// "02" does not find 2. Characters such as "(" and "$1" in the meanings have no special effect.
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
    // The second argument is an upper limit for the number: 5 admits the marker 3, while 2 admits
    // neither 3 nor 5.
    EXPECT_TRUE(hasChoosableMarker(u"#3# left #5# right", 5));
    EXPECT_FALSE(hasChoosableMarker(u"#3# left #5# right", 2));
    EXPECT_FALSE(hasChoosableMarker(u"# house # home"));
    // Zero, a letter and an empty pair of hashes are no markers to choose from.
    EXPECT_FALSE(hasChoosableMarker(u"#0# x #a# y ##"));
}

// Words come out trimmed, in lower case and once each, in the order of their first appearance;
// empty pieces are left out. So "a", "A" and "a" behind three tags give a single "a". A lone ">"
// also ends a tag, which is why "ile > oko" keeps only "oko".
TEST(Alternatives, SplitAtTheTags) {
    struct Case {
        const char* text;
        QStringList words;
    } cases[] = {
        {" <1.1> ile <1.2> oko nla", {u8("ile"), u8("oko nla")}},
        {"ile", {u8("ile")}},
        {"  Ile  ", {u8("ile")}},
        {"ile > oko", {u8("oko")}},
        {"<1.1>ile", {u8("ile")}},
        {"<11>ile<12>oko", {u8("ile"), u8("oko")}},
        {" <1.1>   <1.2> ede", {u8("ede")}},
        {" <1.1> a <1.2> A <2.1> a", {u8("a")}},
        {"", {}},
        {" <1.1> ẹ kú àárọ̀ <1.2> káàárọ̀", {u8("ẹ kú àárọ̀"), u8("káàárọ̀")}},
    };
    for (const Case& c : cases) EXPECT_EQ(alternatives(u8(c.text)), c.words) << c.text;
}
