/*
 * Checks the accent folds: the ordered tables they run on, the folding itself, and the named
 * routines built on it. The grid, written pattern by pattern, is turned back into ordered steps
 * and compared with what foldSteps() returns. The same grid then predicts what fold() makes of
 * each letter, so a wrong number in it can fail both tests. Hand-written words, kept apart from
 * the grid, pin whole results for every table and serve again to show that a second fold changes
 * nothing. The last tests cover apostrophes and what each named routine leaves in its caller's
 * variable.
 */
#include <gtest/gtest.h>

#include "QStringPrinting.h"

#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "text/Fold.h"
#include "text/TextRoutines.h"

using orv::text::fold;
using orv::text::FoldTable;

namespace {

// Readable names for the letters the tests use.
const QString oDot = QStringLiteral("\u1ECD");   // ọ
const QString eDot = QStringLiteral("\u1EB9");   // ẹ
const QString sDot = QStringLiteral("\u1E63");   // ṣ
// Unicode has no single character for e or o with both a dot below and a tone mark, so those
// letters are two UTF-16 units here: the dotted letter, then one of these marks.
const QString grave = QStringLiteral("\u0300");  // combining grave
const QString acute = QStringLiteral("\u0301");  // combining acute

// The tables as the dictionary's data were folded with, written in the other
// direction: one row per pattern with its step numbers in each table (0: the
// table has no such step; a second number where a table repeats a pattern).
// The tables in the code are written as ordered lists; rebuilding those lists
// from this grid catches a letter dropped, doubled or moved.
struct GridRow {
    // One unit, or two for a letter with its combining mark, ended by a null so that a QStringView
    // can find the length.
    const char16_t* from;
    char16_t to;
    // An empty list means the table lacks the pattern. Numbers within a list must ascend, because
    // the letter test takes front() as the earliest step.
    std::vector<int> main, shortT, translation, yorubaKey, yorubaAsc77;
};

const std::vector<GridRow>& grid() {
    // Static, so the row pointers the tests collect stay valid. The numbers carry the order that
    // matters: Main folds bare o-dot at step 17, before the pair o-dot+acute at 23, while
    // YorubaKey takes that pair at 17 and the bare letter at 19.
    static const std::vector<GridRow> rows = {
        {u"\u00E0", u'a', {1}, {1}, {4}, {1}, {1}},
        {u"\u00E1", u'a', {2}, {2}, {5}, {2}, {2}},
        {u"\u00E3", u'a', {3}, {3}, {6}, {3}, {3}},
        {u"\u1EA1", u'a', {4}, {4}, {7}, {4}, {4}},
        {u"\u00E9", u'e', {5}, {5}, {8}, {5}, {5}},
        {u"\u00E8", u'e', {6}, {6}, {9}, {6}, {6}},
        {u"\u1EBD", u'e', {7}, {7}, {10}, {7}, {7}},
        {u"\u0119", u'e', {8}, {8}, {11}, {8}, {8}},
        {u"\u00EA", u'e', {9}, {9}, {12}, {9}, {9}},
        {u"\u00ED", u'i', {10}, {10}, {13}, {10}, {10}},
        {u"\u00EC", u'i', {11}, {11}, {14}, {11}, {11}},
        {u"\u00F1", u'n', {12}, {12}, {15}, {12}, {12}},
        {u"\u0144", u'n', {13}, {13}, {16}, {13}, {13}},
        {u"\u00F2", u'o', {14}, {14}, {17}, {14}, {14}},
        {u"\u00F3", u'o', {15}, {15}, {18}, {15}, {15}},
        {u"\u00F5", u'o', {16}, {16}, {19}, {16}, {16}},
        {u"\u1ECD", u'o', {17}, {17}, {20}, {19}, {19}},
        {u"\u00FA", u'u', {18}, {18}, {21}, {20}, {20}},
        {u"\u00F9", u'u', {19}, {19}, {22}, {21}, {21}},
        {u"\u1EE5", u'u', {20}, {20}, {23}, {22}, {22}},
        {u"\u00FD", u'y', {21}, {21}, {24}, {23}, {23}},
        {u"\u1EF9", u'y', {22}, {22}, {25}, {24}, {24}},
        {u"\u1ECD\u0301", u'o', {23}, {}, {2, 26}, {17}, {17, 25}},
        {u"\u1EB9\u0300", u'e', {24}, {}, {27}, {25}, {26}},
        {u"\u1EB9\u0301", u'e', {25}, {}, {28}, {26}, {27}},
        {u"\u0253", u'b', {26}, {}, {29}, {27}, {28}},
        {u"\u0257", u'd', {27}, {}, {30}, {28}, {29}},
        {u"\u1ECB", u'i', {28}, {}, {31}, {29}, {30}},
        {u"\u0199", u'k', {29}, {}, {32}, {30}, {31}},
        {u"\u1ECD\u0300", u'o', {30}, {}, {1, 33}, {18, 31}, {18, 32}},
        {u"\u1EB9", u'e', {31}, {}, {}, {32}, {33}},
        {u"\u1E63", u's', {32}, {}, {3}, {33}, {34}},
        {u"\u1E45", u'n', {33}, {}, {}, {34}, {35}},
    };
    return rows;
}

// Picks a row's column for a table. A new table needs a field in GridRow, a case here and an entry
// in kTables, or the loops below pass it by.
const std::vector<int>& stepsOf(const GridRow& r, FoldTable t) {
    switch (t) {
        case FoldTable::Main:
            return r.main;
        case FoldTable::Short:
            return r.shortT;
        case FoldTable::Translation:
            return r.translation;
        case FoldTable::YorubaKey:
            return r.yorubaKey;
        case FoldTable::YorubaAsc77:
            return r.yorubaAsc77;
    }
    // Reached only by a value with no case above; it then reads as Main.
    return r.main;
}

const std::vector<std::pair<FoldTable, const char*>> kTables = {
    {FoldTable::Main, "Main"},
    {FoldTable::Short, "Short"},
    {FoldTable::Translation, "Translation"},
    {FoldTable::YorubaKey, "YorubaKey"},
    {FoldTable::YorubaAsc77, "YorubaAsc77"},
};

TEST(FoldTables, EveryTableHoldsItsStepsInTheirOrder) {
    for (const auto& [table, name] : kTables) {
        // Keyed by step number, so walking the map gives the table's order whatever the order of
        // the rows. A row with two numbers enters twice: Translation gets steps 1 and 33 from the
        // o-dot+grave row, and so 33 steps from 31 rows.
        std::map<int, const GridRow*> expected;
        for (const GridRow& r : grid())
            for (int step : stepsOf(r, table)) {
                // Without this check a number used in two rows would overwrite the first entry,
                // and the mistake in the grid would show up as a missing step.
                ASSERT_FALSE(expected.count(step)) << name << " step " << step << " given twice";
                expected[step] = &r;
            }
        const auto steps = orv::text::foldSteps(table);
        // Must stop the test on a mismatch: the loop below indexes steps by the grid's count and
        // would run past the end of a shorter table.
        ASSERT_EQ(steps.size(), expected.size()) << name;
        int n = 0;
        for (const auto& [step, row] : expected) {
            // Step numbers start at 1 and indexes at 0, so step 17 is compared with steps[16]. A
            // gap in the grid would shift every later comparison.
            ASSERT_EQ(step, n + 1) << name << ": step numbers must run without a gap";
            // Views compare the characters; bare pointers would compare addresses.
            EXPECT_EQ(QStringView(steps[size_t(n)].from), QStringView(row->from)) << name << " step " << step;
            EXPECT_EQ(steps[size_t(n)].to, row->to) << name << " step " << step;
            ++n;
        }
    }
}

// Each letter on its own, inside a word: folded where its table has a step
// for it, kept elsewhere. For a letter-and-mark pair the earlier of two steps
// wins: the pair's own, or one that folds its first letter alone (after which
// the mark stays behind the plain letter, unless the table ends by removing
// the marks left).
TEST(FoldTables, EachLetterFoldsOnlyWhereItsTableListsIt) {
    // Finds the row of a pattern if the table has a step for it, else null. A row it returns has a
    // non-empty list, which makes the front() calls below valid.
    auto firstStep = [](QStringView pattern, FoldTable t) -> const GridRow* {
        for (const GridRow& r : grid())
            if (QStringView(r.from) == pattern && !stepsOf(r, t).empty()) return &r;
        return nullptr;
    };
    for (const GridRow& r : grid()) {
        const QString letter = QString::fromUtf16(r.from);
        // Plain k and n are in no pattern, so they must come through unchanged on either side of
        // the letter.
        const QString word = QStringLiteral("k") + letter + QStringLiteral("n");
        for (const auto& [table, name] : kTables) {
            const GridRow* own = firstStep(letter, table);
            // Only a two-unit pattern can lose its first letter to another step; for a single
            // letter this stays null.
            const GridRow* alone = letter.size() == 2 ? firstStep(QStringView(letter).left(1), table) : nullptr;
            QString expected = word;
            // For o-dot+acute, Main has the bare letter at 17 and the pair at 23, so the letter
            // goes first and the mark is left to the final removal: "kon". Short has only the bare
            // letter and removes no marks, so the acute stays after the o. In Translation the pair
            // comes first, at 2 against 20. With neither step the word is expected back as it was.
            if (alone && (!own || stepsOf(*alone, table).front() < stepsOf(*own, table).front()))
                expected = QStringLiteral("k") + QChar(alone->to) +
                           (orv::text::foldStripsMarks(table) ? QString() : QString(letter.back())) +
                           QStringLiteral("n");
            else if (own)
                expected = QStringLiteral("k") + QChar(own->to) + QStringLiteral("n");
            EXPECT_EQ(fold(word, table), expected)
                << name << " U+" << QString::number(letter[0].unicode(), 16).toStdString() << " (" << letter.size()
                << " units)";
        }
    }
}

// The expected texts follow the input in the order Main, Short, Translation, Yoruba; all are
// QStrings, so swapped columns would still compile.
struct FoldCase {
    const char* what;
    QString text;
    QString main, shortT, translation, yoruba;  // yoruba: both Yoruba tables
};

// Real words and the ordering cases that decide stored keys.
const std::vector<FoldCase>& foldCases() {
    static const std::vector<FoldCase> cases = {
        {"empty", "", "", "", "", ""},
        {"plain ASCII", "come here", "come here", "come here", "come here", "come here"},
        {"Yoruba omo: bare o with dot below", oDot + "m" + oDot, "omo", "omo", "omo", "omo"},
        {"Yoruba ore: o-dot+grave, e-dot+acute", oDot + grave + "r" + eDot + acute, "ore",
         "o" + grave + "r" + eDot + acute, "ore", "ore"},
        {"o-dot+acute: main folds the bare letter first, then drops the mark", oDot + acute, "o", "o" + acute, "o",
         "o"},
        {"o-dot+grave in a word: jo+ (please)", "j" + oDot + grave + oDot + acute, "joo", "jo" + grave + "o" + acute,
         "joo", "joo"},
        {"bare e with dot below: e ku", eDot + " k\u00FA", "e ku", eDot + " ku", eDot + " ku", "e ku"},
        {"good morning, tone mark after o with dot below", eDot + " k\u00FA \u00E0\u00E1r" + oDot + grave,
         "e ku aaro", eDot + " ku aaro" + grave, eDot + " ku aaro", "e ku aaro"},
        {"e-dot+grave folds (not in the short table)", eDot + grave + "gb" + oDot + acute + "n", "egbon",
         eDot + grave + "gbo" + acute + "n", "egbon", "egbon"},
        {"s with dot below: not in the short table", sDot + "\u00E9", "se", sDot + "e", "se", "se"},
        {"Igbo n with dot above", "\u1ECB\u1E45\u1EE5", "inu", "\u1ECB\u1E45u", "i\u1E45u", "inu"},
        {"Hausa hooks with an apostrophe", "\u0257an'uwa ha\u0199uri \u0253", "dan'uwa hakuri b",
         "\u0257an'uwa ha\u0199uri \u0253", "dan'uwa hakuri b", "dan'uwa hakuri b"},
        {"Igbo i with dot below not in the short table", "\u1ECBb\u1ECBa \u1EE5l" + oDot, "ibia ulo",
         "\u1ECBb\u1ECBa ulo", "ibia ulo", "ibia ulo"},
        {"capitals are never folded", "\u1ECCm" + oDot + " \u00C0\u00C9", "\u1ECCmo \u00C0\u00C9",
         "\u1ECCmo \u00C0\u00C9", "\u1ECCmo \u00C0\u00C9", "\u1ECCmo \u00C0\u00C9"},
        {"letter + combining mark: the mark goes where the table removes marks", "a" + grave + "e" + acute, "ae",
         "a" + grave + "e" + acute, "a" + grave + "e" + acute, "ae"},
        {"every nonspacing mark goes, a spacing letter stays", "e\u0323\u0307 \u02BC\U0001D167x", "e \u02BCx",
         "e\u0323\u0307 \u02BC\U0001D167x", "e\u0323\u0307 \u02BC\U0001D167x", "e \u02BCx"},
        {"letters outside the tables", "\u00E2\u00FC\u00E7\u01F9", "\u00E2\u00FC\u00E7\u01F9",
         "\u00E2\u00FC\u00E7\u01F9", "\u00E2\u00FC\u00E7\u01F9", "\u00E2\u00FC\u00E7\u01F9"},
        {"blanks at the ends stay", "  \u00E0 ", "  a ", "  a ", "  a ", "  a "},
        {"tagged alternatives", "<1.1> \u00F3 d\u00E0\u00E1r" + oDot + grave, "<1.1> o daaro",
         "<1.1> o daaro" + grave, "<1.1> o daaro", "<1.1> o daaro"},
    };
    return cases;
}

TEST(Fold, RealWordsThroughEveryTable) {
    for (const FoldCase& c : foldCases()) {
        EXPECT_EQ(fold(c.text, FoldTable::Main), c.main) << c.what;
        EXPECT_EQ(fold(c.text, FoldTable::Short), c.shortT) << c.what;
        EXPECT_EQ(fold(c.text, FoldTable::Translation), c.translation) << c.what;
        EXPECT_EQ(fold(c.text, FoldTable::YorubaKey), c.yoruba) << c.what;
        // One column serves both Yoruba tables because YorubaAsc77 differs only by repeating
        // o-dot+acute at step 25. Step 17 has already folded that pair, so the repeat finds
        // nothing.
        EXPECT_EQ(fold(c.text, FoldTable::YorubaAsc77), c.yoruba) << c.what;
    }
}

// Holds because each step writes a plain letter that begins no pattern. It also covers marks left
// behind: Short turns o-dot+acute into o+acute, which matches no step the second time.
TEST(Fold, FoldingAFoldedTextChangesNothing) {
    for (const FoldCase& c : foldCases())
        for (const auto& [table, name] : kTables) {
            const QString once = fold(c.text, table);
            EXPECT_EQ(fold(once, table), once) << c.what << " / " << name;
        }
}

TEST(Fold, ApostrophesAreOnlyU0027) {
    // The typographic apostrophe U+2019 stays, and so does the dotted u: this routine removes and
    // does not fold.
    EXPECT_EQ(orv::text::removeApostrophes(u"n'\u2019ụ'"), QStringView(u"n\u2019ụ"));
    EXPECT_EQ(orv::text::removeApostrophes(u"'''"), QString());
}

// The main window's and the maintenance window's named folds: what they
// return and what they leave in the caller's variable.
struct EntryPointCase {
    const char* name;
    // Takes a reference so that the test sees what the routine does to its argument. Each routine
    // must return a QString, even the one that works in place and returns an empty one.
    std::function<QString(QString&)> call;
    QString text, result, argumentAfter;
};

TEST(FoldEntryPoints, ResultAndArgumentAfterwards) {
    using namespace orv::text;
    // One letter for each difference between the routines: the apostrophe shows whether it is
    // removed, the pair whether its mark survives, and the b-hook whether the table reaches beyond
    // the short one. Remove_Accents_MyLang_Search therefore gives n, o, acute, b-hook, as the
    // Short table would.
    const QString word = "n'" + oDot + acute + "\u0253";  // n, apostrophe, o-dot+acute, b-hook
    const std::vector<EntryPointCase> cases = {
        {"Remove_Accents_English_Search", Remove_Accents_English_Search, word, "nob", ""},
        {"Remove_Accents_Yoruba_Search", Remove_Accents_Yoruba_Search, word, "nob", ""},
        {"Remove_Accents_Ibo_Search", Remove_Accents_Ibo_Search, word, "nob", ""},
        {"Remove_Accents_Hausa_Search", Remove_Accents_Hausa_Search, word, "nob", ""},
        {"Remove_Accents_MyLang_Search", Remove_Accents_MyLang_Search, word, "no" + acute + "\u0253", ""},
        {"Remove_Accents_Translation keeps apostrophes", Remove_Accents_Translation, word, "n'ob", ""},
        {"No_Accent_Key", No_Accent_Key, word, "nob", ""},
        {"Remove_Accents leaves the result in its argument", Remove_Accents, word, "nob", "nob"},
        {"Remove_Accents_Short folds in place", Remove_Accents_Short, word, "", "no" + acute + "\u0253"},
        {"empty text, emptying routine", Remove_Accents_Translation, "", "", ""},
        {"empty text, in-place routine", Remove_Accents_Short, "", "", ""},
    };
    for (const EntryPointCase& c : cases) {
        // A fresh copy per case, since the routines write to it. The call has to come before the
        // check of arg, which looks at what the call left.
        QString arg = c.text;
        EXPECT_EQ(c.call(arg), c.result) << c.name;
        EXPECT_EQ(arg, c.argumentAfter) << c.name;
    }
}

// The "Remove Accents" button writes the translation fold back into the
// translation input; a second press changes nothing more.
TEST(FoldEntryPoints, TranslationFoldTwiceIsTheSame) {
    QString input = QStringLiteral("\u1E63\u00E9 o d\u00E1ad\u00E1a ni?");
    // The routine empties the variable it is given, so it works on a copy. In the last check input
    // must still hold the first result to be compared with.
    QString local = input;
    input = orv::text::Remove_Accents_Translation(local);
    EXPECT_EQ(input, QStringLiteral("se o daadaa ni?"));
    local = input;
    EXPECT_EQ(orv::text::Remove_Accents_Translation(local), input);
}

}  // namespace
