#include "translation/EnglishCandidates.h"

#include <QList>
#include <algorithm>

#include "platform/Schema.h"
#include "platform/TextMatch.h"

namespace orv::translation {

EnglishCandidates::EnglishCandidates(const db::Connection& connection, const QString& translationColumn,
                                     bool requireTranslation, const QStringList& words)
    : connection_(connection),
      byEnglish_(connection.prepare(
          QStringLiteral("SELECT EngID, English, English_search, %1, English_desc, ptag FROM ENGYOR WHERE English = ?")
              .arg(translationColumn))),
      requireTranslation_(requireTranslation),
      words_(words) {}

bool EnglishCandidates::tagged(QStringView englishSearch) const {
    if (englishSearch.isEmpty()) return false;
    return words_.anyWithin(match::folded(englishSearch));
}

namespace {

// Up to this many blanks a text's every stretch is looked up without
// reading how long the longest English entry is. The statement below names
// the expression of the entry table's index `ENGYOR_blanks` letter for
// letter, so that its max() is one step down that index; a file opened
// read-only before the index was made reads the whole table instead.
constexpr qsizetype kUnboundedBlanks = 64;

}  // namespace

qsizetype EnglishCandidates::blankLimit(qsizetype blanksInText) {
    if (entryBlanks_) return *entryBlanks_;
    if (blanksInText <= kUnboundedBlanks) return blanksInText;
    entryBlanks_ =
        connection_
            .scalar(QStringLiteral("SELECT coalesce(max(%1), 0) FROM ENGYOR").arg(QLatin1StringView(db::kEnglishBlanks)))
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

// Every stretch between two blanks of `text` (at most `limit` blanks
// inside) that touches the part from `from` to `to`.
void EnglishCandidates::lookUpAround(QStringView text, qsizetype limit, qsizetype from, qsizetype to) {
    QList<qsizetype> blanks;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u' ') blanks << i;
    // The first closing blank at or after the change; a stretch that ends
    // there may begin `limit` blanks before it.
    const qsizetype firstClosing = std::lower_bound(blanks.begin(), blanks.end(), from) - blanks.begin();
    for (qsizetype a = std::max<qsizetype>(0, firstClosing - limit - 1); a < blanks.size(); ++a) {
        if (blanks[a] >= to) break;
        for (qsizetype b = std::max(a + 1, firstClosing); b < blanks.size() && b - a - 1 <= limit; ++b)
            lookUp(text.mid(blanks[a] + 1, blanks[b] - blanks[a] - 1));
    }
}

// Every stretch between two blanks that was in an earlier text has been
// looked up already: only those touching what changed since are new. The
// parts the text hands over reach `limit` + 1 blanks beyond the change on
// each side, as far as a stretch that touches it can begin or end.
void EnglishCandidates::lookUpStretches(WorkingText& work) {
    const db::ReadTransaction snapshot(connection_);
    const qsizetype limit = blankLimit(work.blanks());
    work.takeChanges(limit + 1, [&](const WorkingText::Change& c) { lookUpAround(c.text, limit, c.from, c.to); });
}

std::optional<EnglishCandidate> EnglishCandidates::next(WorkingText& work) {
    lookUpStretches(work);
    while (!pending_.empty()) {
        auto first = pending_.begin();
        last_ = first->first;
        EnglishCandidate c = std::move(first->second);
        pending_.erase(first);
        if (work.holds(c.english)) return c;
    }
    return std::nullopt;
}

}  // namespace orv::translation
