#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

namespace orv::translation {

// A working sentence held as its words between blanks, with every word's
// places indexed, so that asking whether a word stands in it and rewriting
// every place where it stands cost what that word's places cost, not what
// the sentence does. The blanks between words are kept as they were; those
// at the ends are not.
//
// A word stands in the sentence as it would between blanks in a text padded
// with one blank at each end (a blank, the word and a blank): the words are
// whole, literal and case-sensitive.
class IndexedSentence {
public:
    explicit IndexedSentence(QStringView text);

    // Whether `word` (which holds no blank) is one of the words.
    bool holds(const QString& word) const;
    // Every place of `word` gets `with` instead; `with` holds no blank.
    void rewrite(const QString& word, const QString& with);
    // The words with the blanks between them, none at the ends.
    QString text() const;

private:
    QList<QString> words_;
    QList<qsizetype> blanksBefore_;  // between a word and the one before it
    QHash<QString, QList<qsizetype>> places_;
};

}  // namespace orv::translation
