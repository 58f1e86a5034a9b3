#include "translation/CandidateTagging.h"

#include <algorithm>

#include "reverse/ReverseCandidateReader.h"
#include "reverse/ReverseTableScan.h"
#include "translation/SentenceWordIndex.h"

namespace orv::translation {

CandidateTagging::CandidateTagging(const db::Connection& connection, const LanguageInfo& language)
    : c_(connection), lang_(language) {}

CandidateTagging::Result CandidateTagging::scan(const QStringList& words) const {
    const SentenceWordIndex index(words);
    // Per distinct word: 0 not seen, 1 found, 2 first row has an empty word or key.
    std::vector<char> lookup(size_t(index.distinctCount()), 0);
    Result r;
    reverse::ReverseTableScan scan(c_, lang_);
    while (scan.next()) {
        if (scan.marked()) r.marksLeft = true;
        const QStringView foldedWord = scan.foldedWord();
        const QStringView foldedKey = scan.foldedKey();
        for (const QStringView f : {foldedWord, foldedKey}) {
            const int w = index.equalTo(f);
            if (w < 0 || lookup[size_t(w)] != 0) continue;
            const bool empty =
                (!scan.wordIsNull() && foldedWord.isEmpty()) || (!scan.keyIsNull() && foldedKey.isEmpty());
            lookup[size_t(w)] = empty ? 2 : 1;
        }
        if (!index.anyWithin(foldedWord) && !index.anyWithin(foldedKey)) continue;
        r.candidates.push_back(scan.row());
    }
    std::stable_sort(r.candidates.begin(), r.candidates.end(), [](const ReverseRow& a, const ReverseRow& b) {
        if (a.ptag.has_value() != b.ptag.has_value()) return a.ptag.has_value();
        if (a.ptag && *a.ptag != *b.ptag) return *a.ptag > *b.ptag;
        return a.rowid < b.rowid;
    });
    r.found.reserve(size_t(words.size()));
    for (qsizetype i = 0; i < words.size(); ++i) {
        const int w = index.slotOfWord(i);
        r.found.push_back(w >= 0 && lookup[size_t(w)] == 1);
    }
    return r;
}

void CandidateTagging::reset() const {
    reverse::ReverseCandidateReader(c_, lang_).clearMarks();
}

}  // namespace orv::translation
