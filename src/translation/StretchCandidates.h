#pragma once

#include <QHash>
#include <QSet>
#include <map>
#include <tuple>

#include "platform/Database.h"
#include "reverse/ReverseCandidateReader.h"
#include "translation/CandidateSource.h"
#include "translation/SentenceWordIndex.h"

namespace orv::translation {

// The candidates found through the indexes of the word and the key. A row
// counts when its word or key holds one of the words given (the sentence's
// tagging words, WalkWords) anywhere (case-blind, every character literal);
// but a row only ever acts when its
// word or key stands whole in the working sentence, or its word, as typed or
// accent-folded, stands whole in the typed sentence. So the stretches of
// whole words of those texts are looked up, each once, and a stretch is
// extended word by word only while some stored word or key goes on past it.
// When the working sentence has changed, its new stretches are looked up and
// the rows found that come after the last one handed out join the queue.
//
// The accent-folded typed sentence is matched through the key, which is the
// no-accent key of the lower-cased word. Where the user typed apostrophes, a
// key also stands at a stretch of the working sentence that is the key once
// its apostrophes are taken out (IntoEnglishEngine), so such a stretch is
// looked up by key without them too.
class StretchCandidates : public CandidateSource {
public:
    StretchCandidates(const db::Connection& connection, const LanguageInfo& language, const QStringList& words);

    void start(const QString& typedWords) override;
    std::optional<ReverseRow> next(const QString& working) override;

    static CandidateSourceFactory factory();

private:
    // Missing ptag last, higher ptag first, then storage order.
    using Order = std::tuple<bool, qint64, qint64>;
    static Order orderOf(const ReverseRow& row);

    void walk(const QString& text, bool keyOnly);
    // `snapshot`: begun at the first look-up that is not in the cache.
    const reverse::ReverseCandidateReader::Lookup& lookUp(const QString& stretch, bool keyOnly,
                                                          std::optional<db::ReadTransaction>& snapshot);
    void offer(const ReverseRow& row);

    const db::Connection& c_;
    reverse::ReverseCandidateReader reader_;
    SentenceWordIndex words_;
    QHash<QString, reverse::ReverseCandidateReader::Lookup> byWordOrKey_, byKey_;
    std::map<Order, ReverseRow> queue_;
    QSet<qint64> seen_;
    std::optional<Order> last_;
    QString walked_;
    bool apostrophes_ = false;  // whether the typed sentence holds an apostrophe
};

}  // namespace orv::translation
