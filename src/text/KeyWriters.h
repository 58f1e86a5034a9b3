#pragma once

#include <QString>

#include "dictionary/Languages.h"

namespace orv {
namespace db {
class Recordset;
}
}  // namespace orv

// The maintenance window's search-key writers. They write the key of the
// entry that is current in the shared entry recordset and save that row
// (Recordset::Update, bound parameters), and they leave the folded text
// without apostrophes in the window's txt*_Asc77 variable, where the reverse
// dictionary upkeep reads it.
//
// The save calls them in the order English, Yoruba, Igbo, Hausa with each box
// text lower-cased and trimmed, after setting txtYoruba_bakup (and its twins)
// to the same text; the add calls them with Add_Process_test == "YES", so that
// only English_search is written and the translation keys wait for the entry's
// first save.
//
// Nothing here traps errors: with no current row, a refused value or a failed
// Update the error reaches the caller, and what was done before stays (the
// argument already folded, the Asc77 variable already set, the values already
// assigned still pending on the row; the caller decides about CancelUpdate).
namespace orv::text {

// The part of the maintenance window's public variables the key writers read
// and write; the window's state holds it.
struct KeyWriterState {
    QString Add_Process_test;  // "YES" while the add runs: only English_search is written
    // Texts as the save stored them; read by the key writers and the upkeep.
    QString txtYoruba_bakup;
    QString txtIbo_bakup;
    QString txtHausa_bakup;
    QString txtYoruba_Asc77;  // folded text without apostrophes
    QString txtIbo_Asc77;
    QString txtHausa_Asc77;
};

// The one writer behind the four Store_*_Search routines.
//
// English: folds `text` in place (main table, apostrophes removed), writes
// English_search and updates the row. No guard, no folded copy kept.
//
// Yoruba, Igbo, Hausa: folds `text` in place with the language's key table
// (apostrophes stay), sets txt<Lang>_Asc77 to the folded text without
// apostrophes, and then, unless state.Add_Process_test is exactly "YES",
// writes <Lang>_search (the key of the text as passed) and the text column
// <Lang> (from txt<Lang>_bakup, lower-cased and trimmed, not from `text`) and
// updates the row.
//
// Lang::MyLang has no key writer; nothing is done for it.
void storeSearchKey(Lang lang, QString& text, db::Recordset& entries, KeyWriterState& state);

// Folds `text` in place with the language's folded-copy table and sets
// txt<Lang>_Asc77 to it without apostrophes; touches no row. For Yoruba,
// Igbo and Hausa only.
void foldAsc77(Lang lang, QString& text, KeyWriterState& state);

// The routines under the names the maintenance window calls them by. Each
// takes its text by reference, folds it in place and returns an empty text.
QString Store_English_Search(QString& text, db::Recordset& entries, KeyWriterState& state);
QString Store_Yoruba_Search(QString& text, db::Recordset& entries, KeyWriterState& state);
QString Store_Ibo_Search(QString& text, db::Recordset& entries, KeyWriterState& state);
QString Store_Hausa_Search(QString& text, db::Recordset& entries, KeyWriterState& state);
QString Fold_Yoruba_Asc77(QString& text, KeyWriterState& state);
QString Fold_Ibo_Asc77(QString& text, KeyWriterState& state);
QString Fold_Hausa_Asc77(QString& text, KeyWriterState& state);

}  // namespace orv::text
