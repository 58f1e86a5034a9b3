#include "translation/CandidateTagging.h"

#include <QHash>
#include <algorithm>

#include "platform/Database.h"
#include "platform/TextMatch.h"

namespace orv::translation {

namespace {

// The sentence's distinct words, case-folded, indexed by their first unit so
// that a row's text is tested at each position with one array look-up.
class WordIndex {
public:
    explicit WordIndex(const QStringList& words) : first_(0x10000, -1) {
        for (qsizetype i = 0; i < words.size(); ++i) {
            const QString f = match::folded(words[i]);
            if (f.isEmpty()) continue;
            auto it = wordOf_.find(f);
            if (it == wordOf_.end()) {
                it = wordOf_.insert(f, int(distinct_.size()));
                distinct_.push_back(f);
                next_.push_back(first_[f[0].unicode()]);
                first_[f[0].unicode()] = int(distinct_.size()) - 1;
            }
            slotOfWord_.push_back(it.value());
        }
    }

    // Whether any word occurs in the folded text.
    bool anyWithin(QStringView text) const {
        for (qsizetype at = 0; at < text.size(); ++at) {
            for (int w = first_[text[at].unicode()]; w >= 0; w = next_[size_t(w)]) {
                const QString& word = distinct_[size_t(w)];
                if (text.mid(at).startsWith(word)) return true;
            }
        }
        return false;
    }

    // The distinct word equal to the folded text, -1 when none.
    int equalTo(const QString& text) const { return wordOf_.value(text, -1); }

    int distinctCount() const { return int(distinct_.size()); }
    int slotOfWord(qsizetype i) const { return slotOfWord_[size_t(i)]; }

private:
    std::vector<int> first_;  // first word starting with a unit, -1 when none
    std::vector<int> next_;   // the next word with the same first unit
    std::vector<QString> distinct_;
    QHash<QString, int> wordOf_;
    std::vector<int> slotOfWord_;  // per word given: its distinct slot (-1: empty word)
};

enum Col { RowId, Original, NoAccent, Ptag, English, TypeCount };

std::optional<qint64> intOrNull(const db::Statement& st, int col) {
    if (st.isNull(col)) return std::nullopt;
    return st.int64(col);
}

}  // namespace

CandidateTagging::CandidateTagging(const db::Connection& connection, const LanguageInfo& language)
    : c_(connection), lang_(language) {}

CandidateTagging::Result CandidateTagging::scan(const QStringList& words) const {
    const WordIndex index(words);
    // Per distinct word: 0 not seen, 1 found, 2 first row has an empty word or key.
    std::vector<char> lookup(size_t(index.distinctCount()), 0);
    Result r;
    db::Statement st = c_.prepare(QStringLiteral("SELECT rowid, %1, %2, ptag, English, English_type_count FROM %3")
                                      .arg(lang_.reverseOriginal, lang_.reverseNoAccent, lang_.reverseTable));
    while (st.step()) {
        const QString original = st.text(Original);
        const QString noAccent = st.text(NoAccent);
        const QString foldedOriginal = match::folded(original);
        const QString foldedKey = match::folded(noAccent);
        const bool empty = (!original.isNull() && original.isEmpty()) || (!noAccent.isNull() && noAccent.isEmpty());
        for (const QString* f : {&foldedOriginal, &foldedKey}) {
            const int w = index.equalTo(*f);
            if (w >= 0 && lookup[size_t(w)] == 0) lookup[size_t(w)] = empty ? 2 : 1;
        }
        if (!index.anyWithin(foldedOriginal) && !index.anyWithin(foldedKey)) continue;
        r.candidates.push_back(
            {st.int64(RowId), original, noAccent, st.text(English), intOrNull(st, TypeCount), intOrNull(st, Ptag)});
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
    c_.exec(QStringLiteral("UPDATE %1 SET searchtag = ' ' WHERE searchtag IS NOT ' '").arg(lang_.reverseTable));
}

}  // namespace orv::translation
