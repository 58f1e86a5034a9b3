#pragma once

// The from-English engine as it stood before its working text became a
// chain of indexed words, kept unchanged (but for its namespace) so that the
// differential tests can hold the engine against it on long texts.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_set>

#include "platform/Database.h"
#include "translation/StringViewKeys.h"

namespace orv::translation::reference {

// One entry that may stand for an English word or phrase of the sentence.
struct EnglishCandidate {
    qint64 id = 0;
    QString english;
    QString translation;  // "" when Null
    bool translationNull = true;
    QString description;  // English_desc, "" when Null
};

// The candidate entries of a translation from English, handed out longest
// phrase first (`ptag` descending, rows without `ptag` last, equal lengths
// by entry number).
//
// A candidate is an entry whose search key holds one of the sentence's words
// anywhere, case-blind (the words match only themselves: "%", "_" and "["
// are no wildcards), and whose translation column is not Null when one is
// named. Only candidates whose English occurs in the sentence can change
// it, so instead of marking every candidate row in the table, the finder
// looks up, by equality on `English`, each stretch of the working text that
// lies between two blanks, and keeps the hits that are candidates. After a
// replacement the new stretches are looked up as well. The rows come out in
// exactly the order, and with exactly the effect, that reading all marked
// rows by `ptag` would give; nothing is written to the table.
//
// The cost follows the sentence: a stretch can equal an English entry only
// when it holds no more blanks than the longest entry does, so on a long
// text only those stretches are looked up, and after a replacement only the
// stretches that touch the changed part of the text are new.
class EnglishCandidates {
public:
    // `translationColumn`: the column that must not be Null, or "" for
    // none. `words`: the words of the encoded sentence, end word excluded.
    EnglishCandidates(const db::Connection& connection, const QString& translationColumn, bool requireTranslation,
                      const QStringList& words);

    // The next candidate after the last one handed out whose English occurs
    // in `workText` now (a blank, the English and a blank, case-sensitive);
    // nothing when none is left.
    std::optional<EnglishCandidate> next(QStringView workText);

    // Says that the text the next call gets differs from the last one only
    // in that the last candidate's places now hold `with` (with its blanks):
    // that call then looks up only the stretches that touch a place of
    // `with`, instead of every stretch between the first and the last change.
    void replacedBy(QStringView with);

    // True when the search key holds one of the sentence's words.
    bool tagged(QStringView englishSearch) const;

private:
    // ptag descending with Null last, then entry number.
    using Key = std::tuple<bool, qint64, qint64>;


    void lookUpStretches(QStringView workText);
    void lookUpAround(QStringView workText, const QList<qsizetype>& blanks, qsizetype limit, qsizetype from,
                      qsizetype to);
    void lookUp(QStringView stretch);
    qsizetype blankLimit(qsizetype blanksInText);

    const db::Connection& connection_;
    db::Statement byEnglish_;
    bool requireTranslation_;
    QStringList foldedWords_;
    std::unordered_set<QString, ViewHash, ViewEqual> lookedUp_;
    std::optional<qsizetype> entryBlanks_;  // most blanks any English holds, once read
    QString previousText_;                  // the text of the last look-up
    QString replacedBy_;                    // what the last change put in, blanks trimmed
    QSet<qint64> known_;
    std::map<Key, EnglishCandidate> pending_;
    std::optional<Key> last_;
};

}  // namespace orv::translation::reference
