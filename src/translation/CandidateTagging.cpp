#include "translation/CandidateTagging.h"

#include <QStringDecoder>
#include <algorithm>
#include <string>

#include "platform/Database.h"
#include "platform/TextMatch.h"

namespace orv::translation {

namespace {

// The sentence's distinct words, case-folded, chained by their first unit so
// that a row's text is tested at each position with one array look-up.
class WordIndex {
public:
    explicit WordIndex(const QStringList& words) : first_(0x10000, -1) {
        for (const QString& word : words) {
            const QString f = match::folded(word);
            int slot = -1;
            if (!f.isEmpty()) {
                slot = equalTo(f);
                if (slot < 0) {
                    slot = int(distinct_.size());
                    distinct_.push_back(f.toStdU16String());
                    next_.push_back(first_[f[0].unicode()]);
                    first_[f[0].unicode()] = slot;
                }
            }
            slotOfWord_.push_back(slot);
        }
    }

    // Whether any word occurs in the folded text.
    bool anyWithin(QStringView text) const {
        const auto* t = reinterpret_cast<const char16_t*>(text.utf16());
        const qsizetype n = text.size();
        for (qsizetype at = 0; at < n; ++at) {
            for (int w = first_[t[at]]; w >= 0; w = next_[size_t(w)]) {
                const std::u16string& word = distinct_[size_t(w)];
                const qsizetype len = qsizetype(word.size());
                if (len > n - at) continue;
                const char16_t* p = word.data();
                qsizetype k = 1;
                while (k < len && p[k] == t[at + k]) ++k;
                if (k == len) return true;
            }
        }
        return false;
    }

    // The distinct word equal to the folded text, -1 when none.
    int equalTo(QStringView text) const {
        if (text.isEmpty()) return -1;
        for (int w = first_[text[0].unicode()]; w >= 0; w = next_[size_t(w)])
            if (QStringView(distinct_[size_t(w)]) == text) return w;
        return -1;
    }

    int distinctCount() const { return int(distinct_.size()); }
    int slotOfWord(qsizetype i) const { return slotOfWord_[size_t(i)]; }

private:
    std::vector<int> first_;  // first word starting with a unit, -1 when none
    std::vector<int> next_;   // the next word with the same first unit
    std::vector<std::u16string> distinct_;
    std::vector<int> slotOfWord_;  // per word given: its distinct slot (-1: empty word)
};

// The case folding of every UTF-16 unit, looked up rather than computed for
// each character of a hundred thousand rows.
const std::vector<char16_t>& foldTable() {
    static const std::vector<char16_t> table = [] {
        std::vector<char16_t> t(0x10000);
        for (size_t c = 0; c < t.size(); ++c) t[c] = match::fold(char16_t(c));
        return t;
    }();
    return table;
}

// A column's text decoded and case-folded into a buffer that is reused from
// row to row.
class FoldedColumn {
public:
    QStringView read(const db::Statement& st, int col) {
        const QByteArrayView bytes = st.utf8(col);
        if (qsizetype(buf_.size()) < bytes.size()) buf_.resize(size_t(bytes.size()));
        QChar* end = decoder_.appendToBuffer(buf_.data(), bytes);
        for (QChar* c = buf_.data(); c != end; ++c) *c = QChar(fold_[c->unicode()]);
        return QStringView(buf_.data(), end - buf_.data());
    }

private:
    const std::vector<char16_t>& fold_ = foldTable();
    QStringDecoder decoder_{QStringDecoder::Utf8};
    std::vector<QChar> buf_;
};

enum Col { RowId, Original, NoAccent, Ptag, English, TypeCount, SearchTag };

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
    FoldedColumn original, key;
    // The whole table is read: mapped, its pages are not copied one by one.
    c_.scalar(QStringLiteral("PRAGMA mmap_size = 268435456"));
    db::Statement st = c_.prepare(
        QStringLiteral("SELECT rowid, %1, %2, ptag, English, English_type_count, searchtag FROM %3 ORDER BY rowid")
            .arg(lang_.reverseOriginal, lang_.reverseNoAccent, lang_.reverseTable));
    while (st.step()) {
        const QByteArrayView tag = st.utf8(SearchTag);
        if (tag.size() != 1 || tag[0] != ' ') r.marksLeft = true;
        const QStringView foldedOriginal = original.read(st, Original);
        const QStringView foldedKey = key.read(st, NoAccent);
        for (const QStringView f : {foldedOriginal, foldedKey}) {
            const int w = index.equalTo(f);
            if (w < 0 || lookup[size_t(w)] != 0) continue;
            const bool empty =
                (!st.isNull(Original) && foldedOriginal.isEmpty()) || (!st.isNull(NoAccent) && foldedKey.isEmpty());
            lookup[size_t(w)] = empty ? 2 : 1;
        }
        if (!index.anyWithin(foldedOriginal) && !index.anyWithin(foldedKey)) continue;
        r.candidates.push_back({st.int64(RowId), st.text(Original), st.text(NoAccent), st.text(English),
                                intOrNull(st, TypeCount), intOrNull(st, Ptag)});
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
    c_.exec(QStringLiteral("UPDATE %1 SET searchtag = ' ' WHERE searchtag IS NOT ' ' COLLATE BINARY")
                .arg(lang_.reverseTable));
}

}  // namespace orv::translation
