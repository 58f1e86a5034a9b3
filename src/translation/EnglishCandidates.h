#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/Database.h"
#include "translation/EnglishStretches.h"
#include "translation/SentenceWordIndex.h"
#include "translation/WorkingText.h"

namespace orv::translation {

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
// looks up, by equality on `English`, the stretches of the working text
// that lie between two blanks, and keeps the hits that are candidates. A row
// comes in at the first call at which some stretch of the text equals its
// English; one whose turn has passed by then never gets one. The rows come
// out in exactly the order, and with exactly the effect, that reading all
// marked rows by `ptag` would give; nothing is written to the table.
//
// The cost follows what the dictionary holds where the text is, not its
// longest entry: from each blank, a stretch grows a word at a time only
// while some English begins with it and a blank (a probe of the index on
// `English`). Each stretch is looked up once, kept as a path of word
// numbers (`EnglishStretches`), so that growing a stretch again is a step in
// memory. After a replacement only the walks that reach the words changed
// are made again: those from the changed words, and those from the words
// before them that had gone that far, which each word's notes tell.
class EnglishCandidates {
public:
    // `translationColumn`: the column that must not be Null, or "" for
    // none. `words`: the words of the encoded sentence, end word excluded.
    EnglishCandidates(const db::Connection& connection, const QString& translationColumn, bool requireTranslation,
                      const QStringList& words);

    // The next candidate after the last one handed out whose English occurs
    // in `work` now (a blank, the English and a blank, case-sensitive);
    // nothing when none is left. Looks up the stretches that take in the
    // words `work` noted as changed since the last call.
    std::optional<EnglishCandidate> next(WorkingText& work);

    // True when the search key holds one of the sentence's words.
    bool tagged(QStringView englishSearch) const;

private:
    // ptag descending with Null last, then entry number.
    using Key = std::tuple<bool, qint64, qint64>;

    // What the finder keeps of a word of the working text.
    struct WordNote {
        int piece = -1;       // its number among the stretches' pieces, once asked
        int reach = 0;        // how many words after it the walks from its blanks looked at
        int reachedFrom = 0;  // how many words before it the farthest walk that looked at it began
        unsigned walked = 0;  // the call that last made its walks
    };

    void walkChanges(WorkingText& work);
    void walkFrom(const WorkingText& work, int word);
    bool goesOn(int stretch);
    void lookUp(QStringView stretch);

    const db::Connection& connection_;
    db::Statement byEnglish_;
    db::Statement longer_;  // whether some English goes on past a stretch
    bool requireTranslation_;
    SentenceWordIndex words_;  // the sentence's words, folded
    EnglishStretches stretches_;
    std::vector<WordNote> notes_;  // by word number
    unsigned calls_ = 0;
    QString stretch_;  // the text of the stretch being walked
    QSet<qint64> known_;
    std::map<Key, EnglishCandidate> pending_;
    std::optional<Key> last_;
};

}  // namespace orv::translation
