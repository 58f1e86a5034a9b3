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

// Whether the first row in storage order whose word or key (`keyOnly`: whose
// key) equals `word` case-blind has neither an empty word nor an empty key (a
// missing one is not empty); false when there is no such row.
bool firstRowCounts(reverse::ReverseCandidateReader& reader, const QString& word, bool keyOnly = false) {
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
        for (ReverseRow& row : keyOnly ? reader.rowsWithKey(form) : reader.rowsEqualTo(form)) {
            if (first && first->rowid <= row.rowid) continue;
            if (match::folded(row.key) != folded && (keyOnly || match::folded(row.word) != folded)) continue;
            first = std::move(row);
        }
    }
    auto empty = [](const QString& t) { return !t.isNull() && t.isEmpty(); };
    return first && !empty(first->word) && !empty(first->key);
}

// The distinct slot of word `i`'s key, -1 when it has none.
int keySlot(const SentenceWordIndex& keys, const QStringList& apostropheKeys, qsizetype i) {
    return i < apostropheKeys.size() ? keys.slotOfWord(i) : -1;
}

}  // namespace

CandidateTagging::CandidateTagging(const db::Connection& connection, const LanguageInfo& language)
    : c_(connection), lang_(language) {}

CandidateTagging::Result CandidateTagging::scan(const QStringList& words, const QStringList& apostropheKeys) const {
    const SentenceWordIndex index(words), keys(apostropheKeys);
    // Per distinct word, and per distinct key: 0 not seen, 1 found, 2 first
    // row has an empty word or key.
    std::vector<char> lookup(size_t(index.distinctCount()), 0), keyLookup(size_t(keys.distinctCount()), 0);
    Result r;
    reverse::ReverseTableScan scan(c_, lang_);
    while (scan.next()) {
        if (scan.marked()) r.marksLeft = true;
        const QStringView foldedWord = scan.foldedWord();
        const QStringView foldedKey = scan.foldedKey();
        const bool empty = (!scan.wordIsNull() && foldedWord.isEmpty()) || (!scan.keyIsNull() && foldedKey.isEmpty());
        for (const QStringView f : {foldedWord, foldedKey}) {
            const int w = index.equalTo(f);
            if (w >= 0 && lookup[size_t(w)] == 0) lookup[size_t(w)] = empty ? 2 : 1;
        }
        const int k = keys.equalTo(foldedKey);
        if (k >= 0 && keyLookup[size_t(k)] == 0) keyLookup[size_t(k)] = empty ? 2 : 1;
        if (!index.anyWithin(foldedWord) && !index.anyWithin(foldedKey) && !keys.anyWithin(foldedWord) &&
            !keys.anyWithin(foldedKey))
            continue;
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
        const int k = keySlot(keys, apostropheKeys, i);
        r.found.push_back((w >= 0 && lookup[size_t(w)] == 1) || (k >= 0 && keyLookup[size_t(k)] == 1));
    }
    return r;
}

std::vector<bool> CandidateTagging::found(const QStringList& words, const QStringList& apostropheKeys) const {
    const SentenceWordIndex index(words), keys(apostropheKeys);
    reverse::ReverseCandidateReader reader(c_, lang_);
    // The look-ups share one read of the file.
    const db::ReadTransaction snapshot(c_);
    // Per distinct word and per distinct key: -1 not looked up yet, else
    // whether it is found.
    std::vector<int> known(size_t(index.distinctCount()), -1), knownKey(size_t(keys.distinctCount()), -1);
    auto counts = [&](std::vector<int>& cache, int slot, const QStringList& texts, qsizetype i, bool keyOnly) {
        if (slot < 0) return false;
        if (cache[size_t(slot)] < 0) cache[size_t(slot)] = firstRowCounts(reader, texts[i], keyOnly) ? 1 : 0;
        return cache[size_t(slot)] == 1;
    };
    std::vector<bool> r;
    r.reserve(size_t(words.size()));
    for (qsizetype i = 0; i < words.size(); ++i) {
        r.push_back(counts(known, index.slotOfWord(i), words, i, false) ||
                    counts(knownKey, keySlot(keys, apostropheKeys, i), apostropheKeys, i, true));
    }
    return r;
}

void CandidateTagging::reset() const { reverse::ReverseCandidateReader(c_, lang_).clearMarks(); }

}  // namespace orv::translation
