#include <gtest/gtest.h>

#include "text/QStringPrinting.h"
#include "translation/PunctuationTokens.h"
#include "translation/WalkWords.h"
#include "translation/WholeWords.h"

using namespace orv;
using namespace orv::translation;

namespace {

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

// A no-accent key holds no apostrophe: where the user typed apostrophes it
// stands at a stretch of whole words that is the key without them, as well
// as where it stands as typed.
class KeyWordsTest : public ::testing::TestWithParam<WholeCase> {};

TEST_P(KeyWordsTest, StandWithoutTheirApostrophes) {
    const WholeCase& c = GetParam();
    const QString text = QString::fromUtf16(c.text), key = QString::fromUtf16(c.phrase);
    const QString result = QString::fromUtf16(c.result);
    EXPECT_EQ(replaceKeyPadded(text, key, QString::fromUtf16(c.with)), result);
    EXPECT_EQ(keyStandsIn(text, key), result != text);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyWordsTest,
                         ::testing::Values(WholeCase{u" dan'uwa .... ", u"danuwa", u" BROTHER ", u" BROTHER .... "},
                                           WholeCase{u" 'yar'uwa .... ", u"yaruwa", u" SISTER ", u" SISTER .... "},
                                           // as typed, and beside a stretch with apostrophes
                                           WholeCase{u" danuwa dan'uwa .... ", u"danuwa", u" B ", u" B B .... "},
                                           WholeCase{u" ka dan'uwa na .... ", u"danuwa na", u" X ", u" ka X .... "},
                                           // the marks are not taken out: only the apostrophes
                                           WholeCase{u" ɗan'uwa .... ", u"danuwa", u" B ", u" ɗan'uwa .... "},
                                           // a word that holds the key is not the key
                                           WholeCase{u" dan'uwan .... ", u"danuwa", u" B ", u" dan'uwan .... "},
                                           WholeCase{u" xdan'uwa .... ", u"danuwa", u" B ", u" xdan'uwa .... "},
                                           // an apostrophe standing alone is a word of its own
                                           WholeCase{u" ka ' yi .... ", u"ka yi", u" X ", u" ka ' yi .... "},
                                           WholeCase{u" ' ile .... ", u"ile", u" H ", u" ' H .... "},
                                           // no blank before it: not a whole word
                                           WholeCase{u"dan'uwa .... ", u"danuwa", u" B ", u"dan'uwa .... "},
                                           WholeCase{u" dan'uwa .... ", u"", u" B ", u" dan'uwa .... "},
                                           // a key that holds an apostrophe stands only as it is
                                           WholeCase{u" a'b ab'' .... ", u"a'b", u" X ", u" X ab'' .... "}));

// The walk's words of a typed sentence are those of the whole sentence's
// first pass, however the apostrophes fall; a word the user typed with one
// carries the key its row would have, the others none.
TEST(WalkWordsTest, KeyTheWordsTypedWithAnApostrophe) {
    struct Case {
        const char16_t* typed;
        bool removeApostrophes;
        QStringList keys;  // per word, "-" for none
    };
    const Case cases[] = {
        {u"ɗan'uwa da 'yar'uwa", true, {u"danuwa"_qs, u"-"_qs, u"yaruwa"_qs}},
        {u"n'ụlọ ụlọ", false, {u"nulo"_qs, u"-"_qs}},
        {u"n'ụlọ ụlọ", true, {u"nulo"_qs, u"-"_qs}},
        {u"(ɗan'uwa). ' '(ile)'", true, {u"-"_qs, u"danuwa"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs}},
        {u"'", false, {u"-"_qs}},
        {u"ile's \"ọmọ'\"", true, {u"iles"_qs, u"-"_qs, u"omo"_qs, u"-"_qs}},
        // removing the apostrophe makes a padded sign of the letters
        {u"w'ww x", true, {u"www"_qs, u"-"_qs}},
        {u"ht'tpx", true, {u"http"_qs, u"x"_qs}},
        // a tab stays inside its word
        {u"ab\tc'd  e", true, {u"ab\tcd"_qs, u"-"_qs}},
        {u"ile iwe", true, {u"-"_qs, u"-"_qs}},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        const WalkWords walk = walkWords(typed, c.removeApostrophes);
        EXPECT_EQ(walk.words, PunctuationTokens::walkPass(typed, c.removeApostrophes).split(u' ', Qt::SkipEmptyParts));
        QStringList keys;
        for (const QString& k : walk.apostropheKeys) keys << (k.isNull() ? QStringLiteral("-") : k);
        EXPECT_EQ(keys, c.keys);
    }
    EXPECT_EQ(walkWords(u"ɗan'uwa da", true).taggingWords(), (QStringList{u"ɗanuwa"_qs, u"da"_qs, u"danuwa"_qs}));
}

}  // namespace
