#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace orv::translation {

// The words of a translation's walk: the typed sentence after the first pass
// of the punctuation tokens (apostrophes removed, unless the run keeps
// them), split at its blanks; and, for each word the user typed with an
// apostrophe, the no-accent key a row of that word would have.
//
// The walk loses an apostrophe but keeps every mark, while a stored phrase
// keeps its apostrophe and its key loses both: a word typed as stored, such
// as "ɗan'uwa", lies within neither, and is found through the key of what
// was typed. Words typed without an apostrophe get no key, so a sentence
// without one is tagged and found exactly as its walk alone would be.
struct WalkWords {
    QStringList words;
    // Per word: its no-accent key where the user typed it with an
    // apostrophe, a null text otherwise.
    QStringList apostropheKeys;

    // The words rows are tagged for: every word, then every key above.
    QStringList taggingWords() const;
};

WalkWords walkWords(QStringView typed, bool removeApostrophes);

}  // namespace orv::translation
