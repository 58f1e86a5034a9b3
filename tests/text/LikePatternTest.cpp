#include <gtest/gtest.h>

#include "QStringPrinting.h"

#include "text/LikePattern.h"

using namespace orv::text;

namespace {

// The one rule every search box follows, and what it must leave to its
// callers: "*" is already a wildcard and stays as typed, a leading "%" is
// not doubled, and quotes reach the pattern literally.
TEST(LikePatternTest, PercentMeansAsTypedAnythingElseIsSearchedAnywhere) {
    struct Case {
        const char* text;
        const char* wildcard;
        const char* contains;
    } cases[] = {
        {"come", "*come*", "*come*"},
        {"come%", "come*", "*come%*"},
        {"%come", "*come", "*%come*"},
        {"%co%me%", "*co*me*", "*%co%me%*"},
        {"%", "*", "*%*"},
        {"co*me", "*co*me*", "*co*me*"},
        {"", "**", "**"},
        {"don't \"go\"", "*don't \"go\"*", "*don't \"go\"*"},
        {"ọmọ%", "ọmọ*", "*ọmọ%*"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(wildcardPattern(text), QString::fromUtf8(c.wildcard)) << c.text;
        EXPECT_EQ(containsPattern(text), QString::fromUtf8(c.contains)) << c.text;
    }
}

}  // namespace
