#include "translation/StretchCandidates.h"

#include "platform/TextMatch.h"
#include "text/SearchKeys.h"

namespace orv::translation {

StretchCandidates::StretchCandidates(const db::Connection& connection, const LanguageInfo& language,
                                     const QStringList& words)
    : c_(connection), reader_(connection, language), words_(words) {}

CandidateSourceFactory StretchCandidates::factory() {
    return [](const db::Connection& c, const LanguageInfo& l, const QStringList& words) {
        return std::make_unique<StretchCandidates>(c, l, words);
    };
}

StretchCandidates::Order StretchCandidates::orderOf(const ReverseRow& row) {
    return {!row.ptag.has_value(), row.ptag ? -*row.ptag : 0, row.rowid};
}

void StretchCandidates::start(const QString& typedWords) {
    apostrophes_ = typedWords.contains(u'\'');
    walk(typedWords, false);
    walk(text::noAccentKey(typedWords), true);
}

std::optional<ReverseRow> StretchCandidates::next(const QString& working) {
    if (working != walked_) {
        walk(working, false);
        walked_ = working;
    }
    if (queue_.empty()) return std::nullopt;
    auto first = queue_.begin();
    last_ = first->first;
    ReverseRow row = std::move(first->second);
    queue_.erase(first);
    return row;
}

// Every stretch that could stand whole: a blank right before it and one
// right after it. The look-ups of one walk share one read of the file, so
// that the file is locked once rather than at every statement; no window is
// open meanwhile that could want to write. Where the user typed apostrophes,
// a key also stands where a stretch is the key without them.
void StretchCandidates::walk(const QString& text, bool keyOnly) {
    std::optional<db::ReadTransaction> snapshot;
    const bool withoutApostrophes = apostrophes_ && !keyOnly;
    auto offerAll = [&](const reverse::ReverseCandidateReader::Lookup& found) {
        for (const ReverseRow& row : found.rows) offer(row);
        return found.longerMayExist;
    };
    const qsizetype n = text.size();
    for (qsizetype from = 1; from < n; ++from) {
        if (text[from - 1] != u' ') continue;
        for (qsizetype to = text.indexOf(u' ', from + 1); to > from && to < n; to = text.indexOf(u' ', to + 1)) {
            const QString stretch = text.mid(from, to - from);
            bool longer = offerAll(lookUp(stretch, keyOnly, snapshot));
            if (withoutApostrophes && stretch.contains(u'\''))
                longer = offerAll(lookUp(QString(stretch).remove(u'\''), true, snapshot)) || longer;
            if (!longer) break;
        }
    }
}

const reverse::ReverseCandidateReader::Lookup& StretchCandidates::lookUp(const QString& stretch, bool keyOnly,
                                                                         std::optional<db::ReadTransaction>& snapshot) {
    auto& cache = keyOnly ? byKey_ : byWordOrKey_;
    auto at = cache.find(stretch);
    if (at != cache.end()) return *at;
    if (!snapshot) snapshot.emplace(c_);
    at = cache.insert(stretch, keyOnly ? reader_.byKey(stretch) : reader_.byWordOrKey(stretch));
    return *at;
}

void StretchCandidates::offer(const ReverseRow& row) {
    if (seen_.contains(row.rowid)) return;
    seen_.insert(row.rowid);
    const Order order = orderOf(row);
    // A row before the last one handed out did not stand anywhere when its
    // turn came: it had no part in the run.
    if (last_ && order <= *last_) return;
    if (!words_.anyWithin(match::folded(row.word)) && !words_.anyWithin(match::folded(row.key))) return;
    queue_.emplace(order, row);
}

}  // namespace orv::translation
