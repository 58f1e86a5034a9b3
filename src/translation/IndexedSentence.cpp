/*
 * Splits a text into words and keeps each word's positions in a hash, which rewriting updates
 * together with the word list.
 */
#include "translation/IndexedSentence.h"

namespace orv::translation {

IndexedSentence::IndexedSentence(QStringView text) {
    qsizetype blanks = 0;
    qsizetype at = 0;
    while (at < text.size()) {
        if (text[at] == u' ') {
            ++blanks;
            ++at;
            continue;
        }
        qsizetype end = text.indexOf(u' ', at);
        if (end < 0) end = text.size();
        places_[text.mid(at, end - at).toString()].append(words_.size());
        words_.append(text.mid(at, end - at).toString());
        // Blanks before the first word are dropped, and those after the last are never stored: "
        // a  b " keeps 0 and 2, so text() gives "a  b".
        blanksBefore_.append(words_.size() == 1 ? 0 : blanks);
        blanks = 0;
        at = end;
    }
}

bool IndexedSentence::holds(const QString& word) const { return places_.contains(word); }

void IndexedSentence::rewrite(const QString& word, const QString& with) {
    if (word == with) return;
    // Taking the list out first removes the old word's entry, so holds() no longer finds it.
    const QList<qsizetype> at = places_.take(word);
    if (at.isEmpty()) return;
    // If the new word already stands elsewhere, the positions are merged, and a later rewrite of
    // it reaches them all.
    QList<qsizetype>& to = places_[with];
    for (const qsizetype i : at) {
        words_[i] = with;
        to.append(i);
    }
}

QString IndexedSentence::text() const {
    qsizetype size = 0;
    for (qsizetype i = 0; i < words_.size(); ++i) size += blanksBefore_[i] + words_[i].size();
    QString out;
    out.reserve(size);
    for (qsizetype i = 0; i < words_.size(); ++i) {
        for (qsizetype b = 0; b < blanksBefore_[i]; ++b) out += u' ';
        out += words_[i];
    }
    return out;
}

}  // namespace orv::translation
