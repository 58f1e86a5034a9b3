#pragma once

#include <QString>
#include <functional>

// The text routines under the names the windows call them by, with the
// program's by-reference conventions. The work is done by the value functions
// of Fold.h, Punctuation.h, SearchKeys.h and MarkerSpacing.h; these entry
// points only add what happens to the argument:
//  - most return the new text and leave their argument empty (callers that
//    still need the text pass a copy);
//  - Remove_Accents returns the folded text and leaves it in the argument too;
//  - Remove_Accents_Short folds its argument in place and returns "".
// The key writers (Store_*_Search, Fold_*_Asc77) are in KeyWriters.h.
namespace orv::text {

// Main window: punctuation removal before a search or a save (comma, colon,
// semicolon, double quote, exclamation mark, back quote, tilde, question mark).
QString removeallpunctuation(QString& data9999);

// Main window: the searches' folds. English, Yoruba, Igbo and Hausa are the
// same fold under four names (apostrophes removed, then the main table); the
// user language's search folds with the short table.
QString Remove_Accents_English_Search(QString& text);
QString Remove_Accents_Yoruba_Search(QString& text);
QString Remove_Accents_Ibo_Search(QString& text);
QString Remove_Accents_Hausa_Search(QString& text);
QString Remove_Accents_MyLang_Search(QString& text);

// Main window: the translation table, apostrophes kept. The "Remove Accents"
// button puts the result back into the translation input.
QString Remove_Accents_Translation(QString& text);

// Maintenance window: the no-accent key of the reverse dictionaries.
QString No_Accent_Key(QString& text);

// Maintenance window: apostrophes removed and the main table applied, in
// place; returns the folded text as well.
QString Remove_Accents(QString& text);

// Maintenance window: apostrophes removed and the short table applied, in
// place; returns an empty text.
QString Remove_Accents_Short(QString& text);

// Maintenance window: blanks around the sense tags and hash signs.
QString Space_Markers(QString& text);

// Removal that announces each sign it found through `notify` (one call per
// sign, in the order of the list). The main window's variant takes comma to
// tilde; the maintenance window's also the full stop and the question mark.
// Nothing in the program calls them at present.
using Notice = std::function<void(const QString& message)>;
QString Remove_Search_Punctuation_Notice(QString& text, const Notice& notify);
QString Remove_Search_Punctuation(QString& text, const Notice& notify);

}  // namespace orv::text
