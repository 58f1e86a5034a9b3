/*
 * Pins down how dictionary texts become search keys. A stored key has two halves, the folded text
 * and the text as passed, with three blanks between them; entrySearchKeys() builds four such keys
 * after lower-casing and trimming its inputs. The no-accent key and the Asc77 fold give a folded
 * text alone, and differ in whether apostrophes go before or after folding. The last test covers
 * the blanks put around sense tags and hashes. Most cases are table rows, with a label printed on
 * failure.
 */
#include <gtest/gtest.h>

#include "QStringPrinting.h"

#include <QString>
#include <string>
#include <vector>

#include "text/MarkerSpacing.h"
#include "text/SearchKeys.h"
#include "text/TextRoutines.h"

using orv::Lang;
using namespace orv::text;

namespace {

// The dotted vowels are single code points, while grave and acute are combining marks that follow
// their letter. A dotted o with a tone mark is therefore two code points, and a fold that handled
// only the letter would leave the mark behind.
const QString oDot = QStringLiteral("\u1ECD");
const QString eDot = QStringLiteral("\u1EB9");
const QString uDot = QStringLiteral("\u1EE5");
const QString grave = QStringLiteral("\u0300");
const QString acute = QStringLiteral("\u0301");
const QString sep = QStringLiteral("   ");

std::string langName(Lang l) { return orv::language(l).name.toStdString(); }

// The key column holds the whole expected key, both halves and the three blanks between them.
struct KeyCase {
    const char* what;
    Lang lang;
    QString text, key;
};

// The first half is folded, then lower-cased, then trimmed. The order shows in two rows: a capital
// dotted O is not folded and only becomes a lower-case dotted o, and "a '" loses its apostrophe
// first, so the blank left at the end is trimmed away to give "a". A caller who wants capitals
// folded must lower-case the text beforehand.
TEST(SearchKey, FoldedLowerTrimmedThreeBlanksThenTheTextAsPassed) {
    const QString omo = oDot + "m" + oDot;
    const QString ore = oDot + grave + "r" + eDot + acute;  // friend
    const QString ulo = uDot + "l" + oDot;                  // house (Igbo)
    const std::vector<KeyCase> cases = {
        {"empty English", Lang::English, "", sep},
        {"empty Hausa", Lang::Hausa, "", sep},
        {"Yoruba child", Lang::Yoruba, omo, "omo" + sep + omo},
        {"English drops apostrophes in the folded half", Lang::English, "don't", "dont" + sep + "don't"},
        {"English: blanks left by the apostrophe are trimmed", Lang::English, "a '", "a" + sep + "a '"},
        {"Igbo keeps apostrophes in both halves", Lang::Ibo, "n'" + ulo, "n'ulo" + sep + "n'" + ulo},
        {"Hausa hooks fold, apostrophe kept", Lang::Hausa, "\u0257an'uwa", "dan'uwa" + sep + "\u0257an'uwa"},
        {"Yoruba folds o-dot with its tone mark", Lang::Yoruba, ore, "ore" + sep + ore},
        {"Igbo drops the mark left behind the o", Lang::Ibo, ore, "ore" + sep + ore},
        {"English drops the mark left behind the o", Lang::English, ore, "ore" + sep + ore},
        {"bare e with dot below and s with dot below fold", Lang::Yoruba, eDot + " \u1E63\u00E9",
         "e se" + sep + eDot + " \u1E63\u00E9"},
        {"Igbo n with dot above folds", Lang::Ibo, "\u1ECB\u1E45\u1EE5", "inu" + sep + "\u1ECB\u1E45\u1EE5"},
        {"Hausa: a tone mark typed after a plain letter goes", Lang::Hausa, "ka" + grave, "ka" + sep + "ka" + grave},
        {"capital folded after lower-casing is too late", Lang::Yoruba, "\u1ECCm" + oDot,
         oDot + "mo" + sep + "\u1ECCm" + oDot},
        {"capital a grave reaches the key lower-cased but unfolded", Lang::Ibo, "\u00C0ja",
         "\u00E0ja" + sep + "\u00C0ja"},
        {"blanks trimmed in the folded half only", Lang::Hausa, "  ina kwana ", "ina kwana" + sep + "  ina kwana "},
        {"only blanks are trimmed", Lang::Hausa, "\tina", "\tina" + sep + "\tina"},
        {"tagged alternatives", Lang::Yoruba, "<1.1> " + omo + " <1.2> " + oDot + "k" + oDot,
         "<1.1> omo <1.2> oko" + sep + "<1.1> " + omo + " <1.2> " + oDot + "k" + oDot},
    };
    for (const KeyCase& c : cases) EXPECT_EQ(searchKeyFor(c.lang, c.text), c.key) << c.what;
}

// Null is asked for, not just empty: an empty text in the other languages still gives a key of
// three blanks.
TEST(SearchKey, TheUserLanguageHasNone) { EXPECT_TRUE(searchKeyFor(Lang::MyLang, u"abc").isNull()); }

// An apostrophe between a dotted e and its tone mark: the English writer's
// second pass folds the pair once the apostrophe is gone; the Igbo key keeps
// the apostrophe, the dotted e and the stray mark folded one by one.
TEST(SearchKey, ApostropheInsideALetterAndMarkPair) {
    const QString text = eDot + "'" + acute;
    EXPECT_EQ(searchKeyFor(Lang::English, text), "e" + sep + text);
    EXPECT_EQ(searchKeyFor(Lang::Ibo, text), "e'" + sep + text);
}

// " Child " comes out lower-cased and trimmed in both halves, whereas searchKeyFor() alone would
// keep the capital and the outer blanks in the second half.
TEST(EntrySearchKeys, TakesTheTextsAsTheSavePassesThem) {
    const EntrySearchKeys k = entrySearchKeys(u" Child ", u"\u1ECCm\u1ECD", u"nwa", u"");
    EXPECT_EQ(k.english, "child" + sep + "child");
    EXPECT_EQ(k.yoruba, "omo" + sep + oDot + "m" + oDot);  // lower-cased before folding, so the capital folds
    EXPECT_EQ(k.ibo, "nwa" + sep + "nwa");
    EXPECT_EQ(k.hausa, sep);
}

struct NoAccentCase {
    const char* what;
    QString text, key;
};

// This key is neither lower-cased nor trimmed, so a capital with an accent passes through unfolded
// and outer blanks survive.
TEST(NoAccentKey, ApostrophesGoFirstThenTheMainTable) {
    const std::vector<NoAccentCase> cases = {
        {"empty", "", ""},
        {"only apostrophes", "'''", ""},
        {"Igbo n'ulo", "n'" + uDot + "l" + oDot, "nulo"},
        {"blanks neither trimmed nor merged", " a  b ", " a  b "},
        {"capital with accent stays", "\u00C9y\u00ED", "\u00C9yi"},
        {"o-dot with grave: the mark left behind the o goes", oDot + grave, "o"},
        {"good morning", eDot + " k\u00FA \u00E0\u00E1r" + oDot + grave, "e ku aaro"},
        {"e-dot with acute folds", eDot + acute, "e"},
        {"apostrophe inside the pair goes first, then the pair folds", eDot + "'" + acute, "e"},
        {"Hausa 'yar'uwa", "'yar'uwa", "yaruwa"},
    };
    for (const NoAccentCase& c : cases) {
        EXPECT_EQ(noAccentKey(c.text), c.key) << c.what;
        // No_Accent_Key() empties its argument, so it gets a copy.
        QString arg = c.text;
        EXPECT_EQ(No_Accent_Key(arg), c.key) << c.what;
        EXPECT_TRUE(arg.isEmpty()) << c.what;
    }
}

// The folded copies for the reverse dictionaries are folded first and lose
// their apostrophes afterwards, with the language's own table; where that
// differs from the no-accent key is worth pinning down.
TEST(Asc77Fold, FoldThenDropApostrophes) {
    // Both results are listed side by side for the same text. In the Igbo row with an apostrophe
    // between dotted e and acute, the two orders of work still meet at "e": one folds letter and
    // mark singly and drops the apostrophe last, the other drops it first and folds the joined
    // pair.
    struct C {
        const char* what;
        Lang lang;
        QString text, asc77, noAccent;
    };
    const std::vector<C> cases = {
        {"Yoruba o-dot+acute: plain o", Lang::Yoruba, "j" + oDot + grave + oDot + acute, "joo", "joo"},
        {"Igbo o-dot+grave: the mark goes", Lang::Ibo, oDot + grave, "o", "o"},
        {"Igbo apostrophe inside an e-dot pair", Lang::Ibo, eDot + "'" + acute, "e", "e"},
        {"Hausa apostrophes", Lang::Hausa, "\u0257an'uwa", "danuwa", "danuwa"},
        {"empty", Lang::Hausa, "", "", ""},
    };
    for (const C& c : cases) {
        EXPECT_EQ(asc77Fold(c.lang, c.text), c.asc77) << c.what;
        EXPECT_EQ(noAccentKey(c.text), c.noAccent) << c.what;
    }
}

// The short table folds the accented a but leaves the hooked b and the dotted i. The apostrophe
// goes in all five languages, Igbo and Hausa included, although their stored keys keep it.
TEST(SearchFold, UserLanguageUsesTheShortTable) {
    const QString text = "'\u0253\u1ECB\u00E0";
    EXPECT_EQ(searchFold(Lang::MyLang, text), QStringLiteral("\u0253\u1ECBa"));
    for (Lang l : {Lang::English, Lang::Yoruba, Lang::Ibo, Lang::Hausa})
        EXPECT_EQ(searchFold(l, text), QStringLiteral("bia")) << langName(l);
}

struct SpacingCase {
    const char* what;
    QString text, spaced;
};

// The expected counts match a single pass that turns each pair of blanks into one: five blanks are
// two pairs and one over, leaving three. Runs are thus shortened, not collapsed, and a second call
// would shorten them again. In ">   a" the bracket first gains a blank, making four, which become
// two.
TEST(SpaceMarkers, BlanksAroundTagsAndHashes) {
    const std::vector<SpacingCase> cases = {
        {"empty", "", ""},
        {"tag before its word", "<1.1>ade", " <1.1> ade"},
        {"two alternatives without blanks", "<1.1>ade<1.2>bo", " <1.1> ade <1.2> bo"},
        {"already spaced: only a leading blank", "<1.1> ade <1.2> bo", " <1.1> ade <1.2> bo"},
        {"hash between letters", "a#b", "a # b"},
        {"sense number", "#1#", " # 1 # "},
        {"bracket and three blanks", ">   a", ">  a"},
        {"two blanks", "a  b", "a b"},
        {"three blanks", "a   b", "a  b"},
        {"four blanks", "a    b", "a  b"},
        {"five blanks", "a     b", "a   b"},
    };
    for (const SpacingCase& c : cases) {
        EXPECT_EQ(spaceMarkers(c.text), c.spaced) << c.what;
        QString arg = c.text;
        EXPECT_EQ(Space_Markers(arg), c.spaced) << c.what;
        EXPECT_TRUE(arg.isEmpty()) << c.what;
    }
}

}  // namespace
