/*
 * Checks the two-way conversion between punctuation signs and marker words, and the clean-up of
 * text leaving the search box. toWords spells signs out as words, and toSigns turns lower-case
 * marker words back into signs. Most checks are tables of UTF-16 literals fed to one parameterised
 * test each; a separate test chains both directions.
 */
#include <gtest/gtest.h>

#include "platform/VbText.h"
#include "text/QStringPrinting.h"
#include "translation/PunctuationMarkerWords.h"

using namespace orv;
using translation::PunctuationMarkerWords;

namespace {

struct WordsCase {
    const char16_t* typed;
    const char16_t* engcapture;
};

class SignsToWords : public ::testing::TestWithParam<WordsCase> {};

// Each sign becomes its marker word with a blank on either side, and typed blanks stay. So "g. 5"
// gets two blanks before the 5: one from the marker, one typed.
TEST_P(SignsToWords, KeepsCaseAndBlanks) {
    const WordsCase& c = GetParam();
    EXPECT_EQ(PunctuationMarkerWords::toWords(QString::fromUtf16(c.typed)), QString::fromUtf16(c.engcapture));
}

// A double slash has its own word and must be matched before the single one: "///" gives one
// dbfowrdcharacter and then one onefowrdcharacter, not three singles.
INSTANTIATE_TEST_SUITE_P(
    Rules, SignsToWords,
    ::testing::Values(WordsCase{u"Mo lo.", u"Mo lo fullstopcharacter "},
                      WordsCase{u"a//b/c", u"a dbfowrdcharacter b onefowrdcharacter c"},
                      WordsCase{u"///", u" dbfowrdcharacter  onefowrdcharacter "},
                      WordsCase{u"E.g. 5*3=15!",
                                u"E fullstopcharacter g fullstopcharacter  5 asteriskchar 3 equalcharacter 15 "
                                u"exclamcharacter "},
                      WordsCase{u"#@&~:;?%,",
                                u" ashcharater  artcharacter  andcharacter  wigglecharacter  "
                                u"coloncharacter  semicolcharacter  questionmarkchar  percentagechar  "
                                u"commachar "},
                      WordsCase{u"  Ọmọ  ", u"  Ọmọ  "}, WordsCase{u"", u""}));

struct SignsCase {
    const char16_t* text;
    const char16_t* shown;
    // Not a count of places: "a  commachar  b" holds two double blanks and a marker word, yet
    // takes 2 rewrites.
    int rewrites;
};

class WordsToSigns : public ::testing::TestWithParam<SignsCase> {};

// Rules repeat until nothing changes. "a   b" needs two rounds, since three blanks shrink to two
// and then to one.
TEST_P(WordsToSigns, RunsToAFixedPoint) {
    const SignsCase& c = GetParam();
    const auto r = PunctuationMarkerWords::toSigns(QString::fromUtf16(c.text));
    EXPECT_EQ(r.text, QString::fromUtf16(c.shown));
    EXPECT_EQ(r.rewrites, c.rewrites);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, WordsToSigns,
    ::testing::Values(SignsCase{u"mo lo fullstopcharacter ", u"mo lo. ", 1},
                      SignsCase{u"ade commachar  wa questionmarkchar ", u"ade, wa? ", 3},
                      SignsCase{u"a   b", u"a b", 2}, SignsCase{u"a  commachar  b", u"a, b", 2},
                      // a marker word needs a blank after it, and lower case
                      SignsCase{u"end fullstopcharacter", u"end fullstopcharacter", 0},
                      SignsCase{u"END FULLSTOPCHARACTER ", u"END FULLSTOPCHARACTER ", 0},
                      // neighbours: a rule leaves the blank the word before needs
                      SignsCase{u" artcharacter  ashcharater ", u"@# ", 3},
                      SignsCase{u" ashcharater  artcharacter ", u"# @ ", 3},
                      SignsCase{u"a coloncharacter  dbfowrdcharacter b", u"a: // b", 3},
                      SignsCase{u"x dbfowrdcharacter  onefowrdcharacter y", u"x/// y", 3}, SignsCase{u"", u"", 0}));

TEST(PunctuationMarkerWords, TheOutputRulesUndoTheInputRules) {
    const QString typed = QStringLiteral("Ẹ kú! Ṣé o wà? (50% off), a=b; x/y, ok.");
    // Lower-casing in between changes only the user's letters, as marker words are already lower
    // case. The trip is not exact: a sign keeps the blank after its word, so "a=b" returns as "a=
    // b" and "ok." as "ok. ".
    const QString back = PunctuationMarkerWords::toSigns(vb::LCase(PunctuationMarkerWords::toWords(typed))).text;
    EXPECT_EQ(back, QStringLiteral("ẹ kú! ṣé o wà? (50% off), a= b; x/ y, ok. "));
}

TEST(PunctuationMarkerWords, MarkerWordsAreKnownExactly) {
    EXPECT_TRUE(PunctuationMarkerWords::isMarkerWord(u"fullstopcharacter"));
    // The spelling has to match what toWords writes for "#", letter for letter.
    EXPECT_TRUE(PunctuationMarkerWords::isMarkerWord(u"ashcharater"));
    EXPECT_FALSE(PunctuationMarkerWords::isMarkerWord(u"FULLSTOPCHARACTER"));
    EXPECT_FALSE(PunctuationMarkerWords::isMarkerWord(u"fullstop"));
}

struct SearchBoxCase {
    const char16_t* typed;
    const char16_t* left;
    bool refused;
};

class SearchBox : public ::testing::TestWithParam<SearchBoxCase> {};

// Blanks are trimmed first, so "  %come  " counts as starting with a percent sign. One sign is
// then removed, leaving "%come" from "%%come". Trimming is not repeated, so "% come" keeps its
// inner blank, and a tab is not trimmed at all.
TEST_P(SearchBox, TrimsAndRefusesOneLeadingPercent) {
    const SearchBoxCase& c = GetParam();
    const auto r = translation::leaveSearchBox(QString::fromUtf16(c.typed));
    EXPECT_EQ(r.text, QString::fromUtf16(c.left));
    EXPECT_EQ(r.refusedPercent, c.refused);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchBox,
    ::testing::Values(SearchBoxCase{u"  %come  ", u"come", true}, SearchBoxCase{u"%%come", u"%come", true},
                      SearchBoxCase{u"% come", u" come", true}, SearchBoxCase{u"come%", u"come%", false},
                      SearchBoxCase{u"\tcome ", u"\tcome", false}, SearchBoxCase{u"", u"", false}));

}  // namespace
