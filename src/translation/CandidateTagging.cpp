#include "translation/CandidateTagging.h"

#include <QStringDecoder>
#include <algorithm>

#include "platform/Database.h"
#include "platform/TextMatch.h"
#include "translation/SentenceWordIndex.h"

namespace orv::translation {

namespace {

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
    const SentenceWordIndex index(words);
    // Per distinct word: 0 not seen, 1 found, 2 first row has an empty word or key.
    std::vector<char> lookup(size_t(index.distinctCount()), 0);
    Result r;
    FoldedColumn original, key;
    db::Statement st = reverse::ReverseCandidateReader(c_, lang_).wholeTable();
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
    reverse::ReverseCandidateReader(c_, lang_).clearMarks();
}

}  // namespace orv::translation
