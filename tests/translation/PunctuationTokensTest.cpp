#include <gtest/gtest.h>

#include "platform/VbText.h"
#include "text/QStringPrinting.h"
#include "translation/PunctuationTokens.h"

using namespace orv;
using translation::PunctuationTokens;

namespace {

// What a translation does with a typed sentence: the second pass, and the
// decoding of that text lower-cased and trimmed.
QString decodedAsTheRoutinesDo(const QString& typed) {
    return PunctuationTokens::decode(vb::LCase(vb::Trim(PunctuationTokens::workingPass(typed))));
}

// A text with the program's own tokens written as "§" and their letters.
QString marked(const char16_t* text) {
    return QString::fromUtf16(text).replace(u'§', PunctuationTokens::kOwnTokenMark);
}

struct TokenCase {
    const char16_t* typed;
    const char16_t* encoded;  // nullptr: not checked
    const char16_t* decoded;
};

class TokenRoundTrip : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenRoundTrip, EncodesAndDecodes) {
    const TokenCase& c = GetParam();
    const QString typed = QString::fromUtf16(c.typed);
    if (c.encoded) {
        EXPECT_EQ(PunctuationTokens::workingPass(typed), marked(c.encoded));
    }
    EXPECT_EQ(decodedAsTheRoutinesDo(typed), QString::fromUtf16(c.decoded));
}

INSTANTIATE_TEST_SUITE_P(
    Signs, TokenRoundTrip,
    ::testing::Values(TokenCase{u"", u"", u""}, TokenCase{u"end.", u"end §98kjc33 ", u"end."},
                      TokenCase{u"Hello World.", nullptr, u"hello world."},
                      TokenCase{u"He said \"no\".", u"He said  §YYYYYYY9 no §YYYYYYY9  §98kjc33 ", u"he said \"no\"."},
                      TokenCase{u"?!", u" §89wjd776  ! ", u"?!"}, TokenCase{u"((", nullptr, u"(("},
                      TokenCase{u"x//y", nullptr, u"x//y"}, TokenCase{u"(a)", u" §hye445 a §gpt68 ", u"(a)"},
                      // the ampersand comes back with a blank on each side
                      TokenCase{u"a&b", nullptr, u"a & b"}, TokenCase{u"a & b", nullptr, u"a  &  b"},
                      TokenCase{u"a=b", u"a §235fgh b", u"a=b"}, TokenCase{u"A+B=C", nullptr, u"a+b=c"},
                      // padded signs take the blanks typed beside them; a full stop does not
                      TokenCase{u"hello, world", u"hello ,  world", u"hello,world"},
                      TokenCase{u"50% off", nullptr, u"50%off"}, TokenCase{u"visit www site", nullptr, u"visitwwwsite"},
                      TokenCase{u"a. b", nullptr, u"a. b"}, TokenCase{u"https", u" http s", u"https"},
                      TokenCase{u"a://b", u"a :  §98rhtyfd  §98rhtyfd b", u"a://b"},
                      TokenCase{u"awwwb", u"a www b", u"awwwb"}, TokenCase{u"WWW Http", u"WWW Http", u"wwwhttp"},
                      TokenCase{u"don't", u"don't", u"don't"},
                      // a token whose blanks the signs beside it took still
                      // comes back as its sign
                      TokenCase{u"x,/,y", u"x ,  §98rhtyfd  , y", u"x,/,y"}, TokenCase{u"()[]", nullptr, u"()[]"},
                      TokenCase{u"a.*+?^$()[]{}b", nullptr, u"a.*+?^$()[]{}b"},
                      TokenCase{u"a;b|c\\d", u"a §99idgf9 b §9s87dhj c §99iu8 d", u"a;b|c\\d"},
                      TokenCase{u"<[{x}]>", nullptr, u"<[{x}]>"}, TokenCase{u"ọ̀nà-ilé", u"ọ̀nà-ilé", u"ọ̀nà-ilé"}));

// A token's letters the user typed are the user's, inside a word or as a
// word of their own: they stay as typed beside the signs the encoding
// writes, and only the encoding's own tokens become signs.
INSTANTIATE_TEST_SUITE_P(
    TypedWords, TokenRoundTrip,
    ::testing::Values(
        TokenCase{u"abgpt68cd e4658ghgf", u"abgpt68cd e4658ghgf", u"abgpt68cd e4658ghgf"},
        TokenCase{u"x9s87dhjy 99iu8s hye445", u"x9s87dhjy 99iu8s hye445", u"x9s87dhjy 99iu8s hye445"},
        TokenCase{u"ab98kjc33cd zzzz999x yYYYYYYY9 89wjd776z", u"ab98kjc33cd zzzz999x yYYYYYYY9 89wjd776z",
                  u"ab98kjc33cd zzzz999x yyyyyyyy9 89wjd776z"},
        TokenCase{u"ABGPT68CD 4658GHG.", u"ABGPT68CD 4658GHG §98kjc33 ", u"abgpt68cd 4658ghg."},
        TokenCase{u"(xhye445) a.b gpt68z,", u" §hye445 xhye445 §gpt68  a §98kjc33 b gpt68z , ",
                  u"(xhye445) a.b gpt68z,"},
        TokenCase{u"a 98kjc33 b, c98kjc33", u"a 98kjc33 b ,  c98kjc33", u"a 98kjc33 b,c98kjc33"},
        TokenCase{u"(gpt68)", u" §hye445 gpt68 §gpt68 ", u"(gpt68)"},
        TokenCase{u"a zzzz999 b", u"a zzzz999 b", u"a zzzz999 b"},
        TokenCase{u"\"YYYYYYY9\" yyyyyyy9.", u" §YYYYYYY9 YYYYYYY9 §YYYYYYY9  yyyyyyy9 §98kjc33 ",
                  u"\"yyyyyyy9\" yyyyyyy9."},
        TokenCase{u"98kjc33", u"98kjc33", u"98kjc33"}, TokenCase{u"x,9s87dhj,y", u"x , 9s87dhj , y", u"x,9s87dhj,y"}));

// Every token of the encoder's, typed as a word of its own, in brackets and
// inside a word, in the case the encoder writes it and in the decoder's.
TEST(PunctuationTokens, EveryTypedTokenComesBackAsTyped) {
    for (const QString& own : PunctuationTokens::Non_Word_Tokens()) {
        if (!own.startsWith(PunctuationTokens::kOwnTokenMark)) continue;
        const QString token = own.mid(1);
        if (token.startsWith(u'<') || token.startsWith(u'>')) continue;  // typed, these are signs
        for (const QString& typed : {token, token.toLower()}) {
            const QString texts[] = {QStringLiteral("a ") + typed + QStringLiteral(" b"), u'(' + typed + u')',
                                     u'a' + typed + u'b'};
            for (const QString& text : texts) {
                EXPECT_EQ(decodedAsTheRoutinesDo(text), text.toLower()) << text.toStdString();
                EXPECT_EQ(decodedAsTheRoutinesDo(text + u'.'), text.toLower() + u'.') << text.toStdString();
            }
        }
    }
}

TEST(PunctuationTokens, FirstPassDropsApostrophesSecondKeepsThem) {
    EXPECT_EQ(PunctuationTokens::walkPass(u"don't."), marked(u"dont §98kjc33 "));
    EXPECT_EQ(PunctuationTokens::workingPass(u"don't."), marked(u"don't §98kjc33 "));
    EXPECT_EQ(PunctuationTokens::walkPass(u"n'ulo", false), u"n'ulo");
    EXPECT_EQ(PunctuationTokens::Pre_Encode_Punctuation(u"\"a'.?\"", true), marked(u"§YYYYYYY9a§98kjc33§89wjd776§YYYYYYY9"));
}

TEST(PunctuationTokens, DecoderPlacesEveryTokenOfItsOwn) {
    // A token with no blank beside it becomes its sign all the same.
    EXPECT_EQ(PunctuationTokens::decode(marked(u"§98kjc33")), u".");
    EXPECT_EQ(PunctuationTokens::decode(marked(u"x , §98rhtyfd , §9s87dhj")), u"x,/,|");
    EXPECT_EQ(PunctuationTokens::decode(marked(u"§hye445 §gpt68 §9ut9y9 §7854huf ....")), u"()[]....");
    // The same letters without the mark are no token, inside a word or not.
    EXPECT_EQ(PunctuationTokens::decode(u"a9s87dhjb 98kjc33x yhye445"), u"a9s87dhjb 98kjc33x yhye445");
    EXPECT_EQ(PunctuationTokens::decode(u"hye445 gpt68 9ut9y9 7854huf ...."), u"hye445 gpt68 9ut9y9 7854huf ....");
    EXPECT_EQ(PunctuationTokens::decode(marked(u"§hye445 gpt68 §gpt68 ")), u"(gpt68)");
    // Signs that are their own token are left where they stand.
    EXPECT_EQ(PunctuationTokens::decode(u"a,b%c"), u"a,b%c");
    // The blank after a marker word stays, so that the output field still
    // turns the word into its sign; other blanks go with the token.
    EXPECT_EQ(PunctuationTokens::decode(marked(u"a asteriskchar §dfrt56 questionmarkchar §hye445 b")),
              u"a asteriskchar +questionmarkchar (b");
    EXPECT_EQ(PunctuationTokens::decode(marked(u"a commachar §4658ghg b")), u"a commachar & b");
    // Upper-case tokens are never decoded.
    EXPECT_EQ(PunctuationTokens::decode(marked(u"a §YYYYYYY9 b §98KJC33 c")), marked(u"a §YYYYYYY9 b §98KJC33 c"));
    // The end marker survives both directions.
    EXPECT_EQ(PunctuationTokens::decode(u"house ...."), u"house ....");
}

TEST(PunctuationTokens, ByReferenceFormsEmptyTheirArgument) {
    QString text = QStringLiteral("a.;");
    const QString encoded = PunctuationTokens::Encode_Punctuation_Markers(text);
    EXPECT_EQ(encoded, marked(u"a. §99idgf9 "));
    EXPECT_TRUE(text.isEmpty());
    QString lowered = marked(u"a §98kjc33");
    EXPECT_EQ(PunctuationTokens::Decode_Punctuation_Markers(lowered), u"a.");
    EXPECT_TRUE(lowered.isEmpty());
}

// The tokens are exempt as the encoding writes them; the same letters typed
// are a word like any other.
TEST(PunctuationTokens, NonWordTokensAreExactAndCaseSensitive) {
    for (const char16_t* w : {u"§YYYYYYY9", u"§98kjc33", u"§235fgh", u"§zzzz999", u",", u"www", u"http", u"'", u"-",
                              u"+", u"="})
        EXPECT_TRUE(PunctuationTokens::isNonWordToken(marked(w))) << QString::fromUtf16(w).toStdString();
    for (const char16_t* w : {u"YYYYYYY9", u"98kjc33", u"gpt68", u"zzzz999", u"§yyyyyyy9", u"`", u"WWW", u"98kjc33x",
                              u"", u"...."})
        EXPECT_FALSE(PunctuationTokens::isNonWordToken(marked(w))) << QString::fromUtf16(w).toStdString();
    EXPECT_EQ(PunctuationTokens::Non_Word_Tokens().size(), 33);
}

}  // namespace
