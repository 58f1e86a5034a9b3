#include "translation/CandidateTagging.h"

#include <algorithm>
#include <optional>

#include "platform/Database.h"
#include "platform/TextMatch.h"
#include "platform/VbText.h"
#include "reverse/ReverseCandidateReader.h"
#include "reverse/ReverseTableScan.h"
#include "translation/SentenceWordIndex.h"

namespace orv::translation {

namespace {

// Whether the first row in storage order whose word or key equals `word`
// case-blind has neither an empty word nor an empty key (a missing one is
// not empty); false when there is no such row.
bool firstRowCounts(reverse::ReverseCandidateReader& reader, const QString& word) {
    const QString folded = match::folded(word);
    // The forms differ beyond A-Z, which the index's collation folds anyway.
    auto beyondAsciiCase = [](QString s) {
        for (QChar& c : s)
            if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
        return s;
    };
    QStringList forms = {word};
    QStringList seen = {beyondAsciiCase(word)};
    for (const QString& f : {vb::LCase(word), vb::UCase(word)}) {
        if (seen.contains(beyondAsciiCase(f))) continue;
        forms << f;
        seen << beyondAsciiCase(f);
    }
    std::optional<ReverseRow> first;
    for (const QString& form : forms) {
        for (ReverseRow& row : reader.rowsEqualTo(form)) {
            if (first && first->rowid <= row.rowid) continue;
            if (match::folded(row.word) != folded && match::folded(row.key) != folded) continue;
            first = std::move(row);
        }
    }
    auto empty = [](const QString& t) { return !t.isNull() && t.isEmpty(); };
    return first && !empty(first->word) && !empty(first->key);
}

}  // namespace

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

std::vector<bool> CandidateTagging::found(const QStringList& words) const {
    const SentenceWordIndex index(words);
    reverse::ReverseCandidateReader reader(c_, lang_);
    // The look-ups share one read of the file.
    const db::ReadTransaction snapshot(c_);
    // Per distinct word: -1 not looked up yet, else whether it is found.
    std::vector<int> known(size_t(index.distinctCount()), -1);
    std::vector<bool> r;
    r.reserve(size_t(words.size()));
    for (qsizetype i = 0; i < words.size(); ++i) {
        const int w = index.slotOfWord(i);
        if (w < 0) {
            r.push_back(false);
            continue;
        }
        if (known[size_t(w)] < 0) known[size_t(w)] = firstRowCounts(reader, words[i]) ? 1 : 0;
        r.push_back(known[size_t(w)] == 1);
    }
    return r;
}

void CandidateTagging::reset() const { reverse::ReverseCandidateReader(c_, lang_).clearMarks(); }

}  // namespace orv::translation
