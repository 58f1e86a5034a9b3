#pragma once

#include <QString>
#include <QStringView>
#include <span>
#include <string_view>

// Accent folding: the ordered tables of literal replacements that turn the
// accented, dotted and hooked letters of Yoruba, Igbo and Hausa into plain
// letters, so that a word typed with, without or with careless accents meets
// the same entry.
//
// Stored search keys and reverse-dictionary keys were written with exactly
// these tables, so the tables are kept as they are, oddities included:
//  - matching is exact and case-sensitive, capitals are never folded;
//  - nothing is normalised: a letter typed as base letter plus combining mark
//    is not a precomposed letter, and a precomposed letter is not a pair;
//  - the order of the steps decides the result (the main table folds a bare
//    o with dot below before its tone-mark pairs, so "ọ́" becomes "o" followed
//    by the combining acute; the Yoruba and translation tables fold the pairs
//    first and give a plain "o");
//  - e with dot below, s with dot below and n with dot above, the letters
//    today's Yoruba and Igbo texts use, are folded by the main and the two
//    Yoruba tables as their last letter steps, and those three tables then
//    remove every combining mark (general category Mn) that is left, so a
//    tone mark never stays behind a plain letter. Added at the end, they
//    leave the key of every text without these letters and marks as it was;
//    the short and the translation tables do not have them.
namespace orv::text {

// One fold step: every occurrence of `from` (one letter, or a letter followed
// by a combining tone mark) becomes the plain letter `to`.
struct FoldStep {
    std::u16string_view from;
    char16_t to;
};

enum class FoldTable {
    Main,         // 33 steps and the mark removal: search folds, English/Igbo/Hausa keys, no-accent key
    Short,        // the first 22 steps of Main: the user language's fold
    Translation,  // 33 steps: the two tone pairs of o with dot below and s with dot below first, then Main's first 30
    YorubaKey,    // 34 steps and the mark removal: the Yoruba search key
    YorubaAsc77,  // 35 steps and the mark removal: the Yoruba folded copy for the reverse dictionary
};

// The literal steps of a table, in the order they run.
std::span<const FoldStep> foldSteps(FoldTable table);

// Whether the table ends, after its literal steps, by removing every
// combining mark (general category Mn) left in the text.
bool foldStripsMarks(FoldTable table);

// Whether `text` holds a letter or mark that only the last steps of the main
// and Yoruba tables fold (e or s with dot below, n with dot above, a
// combining mark): the texts whose keys those steps changed.
bool holdsLateFoldLetters(QStringView text);

// Applies the table's steps to `text`, one after the other, each to the result
// of the one before: every step replaces all occurrences of its pattern,
// left to right and never overlapping; then, for the tables that have it, the
// mark removal. This is the one folding routine; every
// named fold of the program goes through it.
void foldInPlace(QString& text, FoldTable table);
QString fold(QStringView text, FoldTable table);

// Deletes every apostrophe (U+0027 only; other apostrophe-like signs stay).
void removeApostrophesInPlace(QString& text);
QString removeApostrophes(QStringView text);

}  // namespace orv::text
