#pragma once

#include <QString>
#include <QStringView>

#include "dictionary/Languages.h"
#include "text/Fold.h"

// Search keys and no-accent keys, as values.
//
// A search key (the English_search, Yoruba_search, Ibo_search and
// Hausa_search columns of an entry) holds its text twice: folded, lower-cased
// and trimmed of blanks, then three blanks, then the text exactly as it was
// given. A contains-match on the key therefore finds the entry whether the
// user types the word with or without its accents:
//
//     "ọmọ" (Yoruba)  ->  "omo   ọmọ"
//     "don't" (English) -> "dont   don't"
//
// Folding comes before lower-casing, and the tables know small letters only,
// so a capital accented letter reaches the folded half lower-cased but
// unfolded; the maintenance window lower-cases every text before it asks for
// a key. Trimming removes blanks (U+0020) only.
namespace orv::text {

// The three blanks between the two halves of a key.
inline constexpr QStringView kKeySeparator = u"   ";

// A key from an already folded text and the text as it was given:
// Trim(LCase(folded)) + three blanks + asPassed.
QString makeSearchKey(QStringView folded, QStringView asPassed);

// The table a language's key writer folds with: the Yoruba key table for
// Yoruba, the main table for English, Igbo and Hausa. English keys also lose
// their apostrophes; the others keep them in both halves.
FoldTable keyFoldTable(Lang lang);

// The folded half of a language's key before lower-casing and trimming, i.e.
// what the key writer leaves in its argument.
QString keyFold(Lang lang, QStringView text);

// The search key of `text` for an entry's English, Yoruba, Igbo or Hausa
// column, built from the text exactly as given. The user's own language has
// no key column that is ever written: for Lang::MyLang the result is a null
// QString.
QString searchKeyFor(Lang lang, QStringView text);

// The four keys a row created without the maintenance window (a seeded or
// generated dictionary, a test fixture) should store with an entry. Each text is
// taken as the maintenance window passes it to its key writers: lower-cased
// and trimmed of blanks; pass the texts as they are stored in the row (which
// the save also stores lower-cased and trimmed), so that the second half of
// each key equals its text column. An empty text gets a key of three blanks.
// MyLang_search is never written and has no key here.
struct EntrySearchKeys {
    QString english;  // English_search
    QString yoruba;   // Yoruba_search
    QString ibo;      // Ibo_search
    QString hausa;    // Hausa_search
};
EntrySearchKeys entrySearchKeys(QStringView english, QStringView yoruba, QStringView ibo, QStringView hausa);

// The no-accent key of a word or phrase: every apostrophe removed, then the
// main table. Blanks and capitals stay. It is the value of the reverse
// dictionaries' no-accent columns and the look-up key of words that hold an
// apostrophe.
QString noAccentKey(QStringView text);

// The folded copy a key writer (or the reverse-row add) leaves for the reverse
// dictionary upkeep in txtYoruba_Asc77 / txtIbo_Asc77 / txtHausa_Asc77: the
// text folded with the language's table first, then stripped of apostrophes.
// For Yoruba the Yoruba tables are used, which fold a dotted o together with
// its tone mark; this can differ from noAccentKey() of the same text.
QString asc77Fold(Lang lang, QStringView text);

// The fold the searches apply to their cleaned search text: apostrophes
// removed, then the main table for English, Yoruba, Igbo and Hausa (the same
// value as noAccentKey), or the short table for the user's own language.
QString searchFold(Lang lang, QStringView text);

// The fold of the sentence translations into English and of the "Remove
// Accents" button: the translation table, apostrophes kept.
QString translationFold(QStringView text);

// Apostrophes removed, then the short table (the user language's fold).
QString shortFold(QStringView text);

}  // namespace orv::text
