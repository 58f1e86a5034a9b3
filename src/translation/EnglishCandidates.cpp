#include "translation/EnglishCandidates.h"

#include <QList>

#include "platform/TextMatch.h"
#include "translation/PhraseText.h"
#include "translation/WholeWords.h"

namespace orv::translation {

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

void EnglishCandidates::lookUpStretches(QStringView workText) {
    const db::ReadTransaction snapshot(connection_);
    QList<qsizetype> blanks;
    for (qsizetype i = 0; i < workText.size(); ++i)
        if (workText[i] == u' ') blanks << i;
    for (qsizetype a = 0; a < blanks.size(); ++a) {
        for (qsizetype b = a + 1; b < blanks.size(); ++b) {
            QString stretch = workText.mid(blanks[a] + 1, blanks[b] - blanks[a] - 1).toString();
            if (lookedUp_.contains(stretch)) continue;
            byEnglish_.reset();
            byEnglish_.bind(1, stretch);
            lookedUp_.insert(std::move(stretch));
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
    }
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

}  // namespace orv::translation
