#include <gtest/gtest.h>

#include "text/QStringPrinting.h"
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

}  // namespace
