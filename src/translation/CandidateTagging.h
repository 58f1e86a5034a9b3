#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "dictionary/Languages.h"
#include "reverse/ReverseTable.h"

namespace orv::db {
class Connection;
}

namespace orv::translation {

using reverse::ReverseRow;

// The candidates of a sentence in one reverse table, and whether each word is
// in the table. A candidate is a row whose word or key holds one of the
// sentence's words anywhere (case-blind, every character literal), or the
// no-accent key of a word the user typed with an apostrophe (WalkWords); the
// candidates come longest first (`ptag` descending, missing last, then in
// storage order). A word is found when a row's word or key equals it
// (case-blind) and the first such row has neither an empty word nor an empty
// key; a word typed with an apostrophe is found too when that holds of the
// first row whose key equals the word's key, since such a row is replaced
// wherever the typed word, its apostrophes taken out, is its key.
//
// scan() reads the table once (reverse::ReverseTableScan) for all words
// instead of marking rows in `searchtag` one word at a time: the result is
// the same set in the same order, and nothing is left marked if the run
// fails. It is the measure the runs are held against: a run finds its
// candidates through the indexes (StretchCandidates), which hand over the
// rows of this set that have any part in the run, in this order, and the
// interactive runs check their words through the indexes too (found()). A
// mark that another program or an older version left behind is no
// candidate; reset() clears it.
class CandidateTagging {
public:
    CandidateTagging(const db::Connection& connection, const LanguageInfo& language);

    struct Result {
        std::vector<ReverseRow> candidates;
        std::vector<bool> found;  // per word, in the order given
        bool marksLeft = false;   // some row's searchtag is not at rest
    };
    // `apostropheKeys`: per word, its key where it was typed with an
    // apostrophe, else a null text (WalkWords); none when empty.
    Result scan(const QStringList& words, const QStringList& apostropheKeys = {}) const;

    // Per word, in the order given, whether it is found, as scan() tells,
    // through the word and key indexes: the rows whose word or key equals
    // the word as typed, lower-cased or upper-cased (the columns' collation
    // folds A-Z only). The program stores its words lower-cased; a row
    // written elsewhere with capitals beyond A-Z in a mix of cases counts
    // only when typed in its own case.
    std::vector<bool> found(const QStringList& words, const QStringList& apostropheKeys = {}) const;

    // Every row's `searchtag` back to a single blank; rows already at rest
    // are not written.
    void reset() const;

private:
    const db::Connection& c_;
    const LanguageInfo& lang_;
};

}  // namespace orv::translation
