#include "ReferenceEnglishCandidates.h"

#include <QList>
#include <algorithm>

#include "platform/TextMatch.h"
#include "translation/PhraseText.h"
#include "translation/WholeWords.h"

namespace orv::translation::reference {

EnglishCandidates::EnglishCandidates(const db::Connection& connection, const QString& translationColumn,
                                     bool requireTranslation, const QStringList& words)
    : connection_(connection),
      byEnglish_(connection.prepare(
          QStringLiteral("SELECT EngID, English, English_search, %1, English_desc, ptag FROM ENGYOR WHERE English = ?")
              .arg(translationColumn))),
      requireTranslation_(requireTranslation) {
    for (const QString& w : words)
        if (!w.isEmpty()) foldedWords_ << match::folded(w);
    foldedWords_.removeDuplicates();
}

bool EnglishCandidates::tagged(QStringView englishSearch) const {
    if (englishSearch.isEmpty()) return false;
    const QString key = match::folded(englishSearch);
    for (const QString& w : foldedWords_)
        if (key.contains(w)) return true;
    return false;
}

namespace {

// Up to this many blanks a text's every stretch is looked up without
// reading how long the longest English entry is (a scan of the table).
constexpr qsizetype kUnboundedBlanks = 64;

}  // namespace

qsizetype EnglishCandidates::blankLimit(qsizetype blanksInText) {
    if (entryBlanks_) return *entryBlanks_;
    if (blanksInText <= kUnboundedBlanks) return blanksInText;
    entryBlanks_ = connection_
                       .scalar(QStringLiteral(
                           "SELECT coalesce(max(length(English) - length(replace(English, ' ', ''))), 0) FROM ENGYOR"))
                       .toLongLong();
    return *entryBlanks_;
}

void EnglishCandidates::lookUp(QStringView stretch) {
    if (lookedUp_.find(stretch) != lookedUp_.end()) return;
    lookedUp_.insert(stretch.toString());
    byEnglish_.reset();
    byEnglish_.bind(1, stretch.toString());
    while (byEnglish_.step()) {
        const qint64 id = byEnglish_.int64(0);
        if (known_.contains(id)) continue;
        known_.insert(id);
        if (requireTranslation_ && byEnglish_.isNull(3)) continue;
        if (!tagged(byEnglish_.text(2))) continue;
        const bool noLength = byEnglish_.isNull(5);
        const Key key{noLength, noLength ? 0 : -byEnglish_.int64(5), id};
        // A row whose turn has passed without an occurrence never
        // gets another one.
        if (last_ && !(*last_ < key)) continue;
        EnglishCandidate c;
        c.id = id;
        c.english = byEnglish_.text(1);
        c.translationNull = byEnglish_.isNull(3);
        c.translation = byEnglish_.text(3);
        c.description = byEnglish_.text(4);
        pending_.emplace(key, std::move(c));
    }
}

// Every stretch between two blanks (at most `limit` blanks inside) that
// touches the text from `from` to `to`.
void EnglishCandidates::lookUpAround(QStringView workText, const QList<qsizetype>& blanks, qsizetype limit,
                                     qsizetype from, qsizetype to) {
    // The first closing blank at or after the change.
    const qsizetype firstClosing = std::lower_bound(blanks.begin(), blanks.end(), from) - blanks.begin();
    for (qsizetype a = std::max<qsizetype>(0, firstClosing - limit - 1); a < blanks.size(); ++a) {
        if (blanks[a] >= to) break;
        for (qsizetype b = std::max(a + 1, firstClosing); b < blanks.size() && b - a - 1 <= limit; ++b)
            lookUp(workText.mid(blanks[a] + 1, blanks[b] - blanks[a] - 1));
    }
}

// Every stretch between two blanks that was in an earlier text has been
// looked up already. After a replacement the finder was told of, only the
// stretches touching a place of the replacement are new; otherwise those
// lying wholly in the part the last change left alone at either end are
// skipped.
void EnglishCandidates::lookUpStretches(QStringView workText) {
    const db::ReadTransaction snapshot(connection_);
    QList<qsizetype> blanks;
    for (qsizetype i = 0; i < workText.size(); ++i)
        if (workText[i] == u' ') blanks << i;
    const qsizetype limit = blankLimit(blanks.size());
    if (!replacedBy_.isEmpty() && !previousText_.isNull()) {
        for (qsizetype at = workText.indexOf(replacedBy_); at >= 0; at = workText.indexOf(replacedBy_, at + 1))
            lookUpAround(workText, blanks, limit, at, at + replacedBy_.size());
        replacedBy_.clear();
        previousText_ = workText.toString();
        return;
    }
    replacedBy_.clear();
    const QStringView previous(previousText_);
    const qsizetype shorter = std::min(previous.size(), workText.size());
    qsizetype same = 0;
    while (same < shorter && previous[same] == workText[same]) ++same;
    qsizetype sameEnd = 0;
    while (sameEnd < shorter - same && previous[previous.size() - 1 - sameEnd] == workText[workText.size() - 1 - sameEnd])
        ++sameEnd;
    const qsizetype changedEnd = workText.size() - sameEnd;
    previousText_ = workText.toString();
    lookUpAround(workText, blanks, limit, same, changedEnd);
}

void EnglishCandidates::replacedBy(QStringView with) {
    while (with.startsWith(u' ')) with = with.mid(1);
    while (with.endsWith(u' ')) with.chop(1);
    replacedBy_ = with.toString();
}

std::optional<EnglishCandidate> EnglishCandidates::next(QStringView workText) {
    lookUpStretches(workText);
    while (!pending_.empty()) {
        auto first = pending_.begin();
        last_ = first->first;
        EnglishCandidate c = std::move(first->second);
        pending_.erase(first);
        if (standsIn(workText, c.english)) return c;
    }
    return std::nullopt;
}

}  // namespace orv::translation::reference
