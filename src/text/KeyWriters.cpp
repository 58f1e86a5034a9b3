/*
 * Folds a text, builds its search key and saves both on the current row, with one shared writer
 * behind the named Store routines and another behind the Fold routines. Both pick their state
 * variables through translationVars, whose null result marks a language that keeps no folded copy.
 * The caller must fill the bakup variable before a translation store, because the text column is
 * taken from it and not from the argument.
 */
#include "text/KeyWriters.h"

#include "platform/Recordset.h"
#include "platform/VbText.h"
#include "text/Fold.h"
#include "text/SearchKeys.h"

namespace orv::text {

namespace {

// Where the translation writers keep their text and their folded copy.
struct TranslationVars {
    QString KeyWriterState::*bakup;
    QString KeyWriterState::*asc77;
    FoldTable asc77Table;  // the table of the Fold_*_Asc77 routine
};

const TranslationVars* translationVars(Lang lang) {
    static const TranslationVars yoruba{&KeyWriterState::txtYoruba_bakup, &KeyWriterState::txtYoruba_Asc77,
                                        FoldTable::YorubaAsc77};
    static const TranslationVars ibo{&KeyWriterState::txtIbo_bakup, &KeyWriterState::txtIbo_Asc77, FoldTable::Main};
    static const TranslationVars hausa{&KeyWriterState::txtHausa_bakup, &KeyWriterState::txtHausa_Asc77,
                                       FoldTable::Main};
    return byTranslationLanguage(lang, &yoruba, &ibo, &hausa);
}

}  // namespace

void storeSearchKey(Lang lang, QString& text, db::Recordset& entries, KeyWriterState& state) {
    if (lang == Lang::MyLang) return;
    const LanguageInfo& info = language(lang);
    // Copied before the fold overwrites the argument; the second half of the key needs the accents
    // and apostrophes still in place.
    const QString asPassed = text;
    text = keyFold(lang, asPassed);

    const TranslationVars* vars = translationVars(lang);
    if (vars) {
        state.*vars->asc77 = removeApostrophes(text);
        // The test is case-sensitive and comes after the fold and the Asc77 assignment, so an add
        // still gets both while the row stays untouched. English has no vars and never reaches it.
        if (state.Add_Process_test == u"YES") return;
    }

    entries.setValue(info.searchColumn, makeSearchKey(text, asPassed));
    if (vars) entries.setValue(info.textColumn, vb::Trim(vb::LCase(state.*vars->bakup)));
    entries.Update();
}

void foldAsc77(Lang lang, QString& text, KeyWriterState& state) {
    const TranslationVars* vars = translationVars(lang);
    if (!vars) return;
    // For Yoruba this table is not the one keyFold uses, so what the Asc77 variable holds can
    // depend on which routine ran last.
    foldInPlace(text, vars->asc77Table);
    state.*vars->asc77 = removeApostrophes(text);
}

QString Store_English_Search(QString& text, db::Recordset& entries, KeyWriterState& state) {
    storeSearchKey(Lang::English, text, entries, state);
    return {};
}

QString Store_Yoruba_Search(QString& text, db::Recordset& entries, KeyWriterState& state) {
    storeSearchKey(Lang::Yoruba, text, entries, state);
    return {};
}

QString Store_Ibo_Search(QString& text, db::Recordset& entries, KeyWriterState& state) {
    storeSearchKey(Lang::Ibo, text, entries, state);
    return {};
}

QString Store_Hausa_Search(QString& text, db::Recordset& entries, KeyWriterState& state) {
    storeSearchKey(Lang::Hausa, text, entries, state);
    return {};
}

QString Fold_Yoruba_Asc77(QString& text, KeyWriterState& state) {
    foldAsc77(Lang::Yoruba, text, state);
    return {};
}

QString Fold_Ibo_Asc77(QString& text, KeyWriterState& state) {
    foldAsc77(Lang::Ibo, text, state);
    return {};
}

QString Fold_Hausa_Asc77(QString& text, KeyWriterState& state) {
    foldAsc77(Lang::Hausa, text, state);
    return {};
}

}  // namespace orv::text
