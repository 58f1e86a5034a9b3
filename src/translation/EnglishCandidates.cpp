#include "translation/EnglishCandidates.h"

#include <algorithm>

#include "platform/TextMatch.h"

namespace orv::translation {

EnglishCandidates::EnglishCandidates(const db::Connection& connection, const QString& translationColumn,
                                     bool requireTranslation, const QStringList& words)
    : connection_(connection),
      byEnglish_(connection.prepare(
          QStringLiteral("SELECT EngID, English, English_search, %1, English_desc, ptag FROM ENGYOR WHERE English = ?")
              .arg(translationColumn))),
      // Under the column's case-blind comparison every English that begins
      // with the stretch and a blank lies between the stretch and the
      // stretch followed by "!", the sign after the blank: one step down the
      // unique index on `English`, which the entry table is made with.
      longer_(connection.prepare(
          QStringLiteral("SELECT 1 FROM ENGYOR WHERE English > ?1 AND English < ?1 || '!' LIMIT 1"))),
      requireTranslation_(requireTranslation),
      words_(words) {}

bool EnglishCandidates::tagged(QStringView englishSearch) const {
    if (englishSearch.isEmpty()) return false;
    return words_.anyWithin(match::folded(englishSearch));
}

void EnglishCandidates::lookUp(QStringView stretch) {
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

// Whether the walk goes on past `stretch`, whose text is `stretch_`; a
// stretch met for the first time is looked up first.
bool EnglishCandidates::goesOn(int stretch) {
    if (stretches_.known(stretch) == EnglishStretches::Known::Nothing) {
        lookUp(stretch_);
        longer_.reset();
        longer_.bind(1, stretch_);
        stretches_.setKnown(stretch, longer_.step() ? EnglishStretches::Known::GoesOn : EnglishStretches::Known::Ends);
        longer_.reset();
    }
    return stretches_.known(stretch) == EnglishStretches::Known::GoesOn;
}

// The walks from each blank after `word`: the stretch that begins there
// grows a piece at a time (the empty texts between blanks that follow each
// other, then the next word, and so on) while some English may go on past
// it. Notes how far they looked, on the word and on each word looked at.
void EnglishCandidates::walkFrom(const WorkingText& work, int word) {
    notes_[size_t(word)].walked = calls_;
    int reach = 0;
    const qsizetype blanks = work.blanksAfter(word);
    for (qsizetype blank = 0; blank < blanks; ++blank) {
        int stretch = EnglishStretches::kNone;
        stretch_.clear();
        qsizetype empty = blanks - 1 - blank;  // empty pieces before the next word
        int at = word;
        int looked = 0;
        for (;;) {
            int piece = EnglishStretches::kEmptyPiece;
            if (stretch != EnglishStretches::kNone) stretch_ += u' ';
            if (empty > 0) {
                --empty;
            } else {
                at = work.nextWord(at);
                if (at < 0) break;
                WordNote& note = notes_[size_t(at)];
                ++looked;
                note.reachedFrom = std::max(note.reachedFrom, looked);
                // A word without a blank after it ends the text and no stretch.
                if (work.blanksAfter(at) == 0) break;
                if (note.piece < 0) note.piece = stretches_.piece(work.word(at));
                piece = note.piece;
                stretch_ += work.word(at);
                empty = work.blanksAfter(at) - 1;
            }
            stretch = stretches_.extend(stretch, piece);
            if (!goesOn(stretch)) break;
        }
        reach = std::max(reach, looked);
    }
    notes_[size_t(word)].reach = reach;
}

// A stretch that takes in no changed word stood in the text at the last
// call and was looked up then (or could not be an entry). The walks to make
// again are those from the changed words and those from earlier words that
// looked at the first word of a run of changes: such a walk looked at the
// word before the run too, and began at most as many words before it as
// that word's notes say.
void EnglishCandidates::walkChanges(WorkingText& work) {
    ++calls_;
    std::vector<std::pair<int, int>> runs;
    work.takeChanges([&](int first, int last) { runs.emplace_back(first, last); });
    if (notes_.size() < size_t(work.numberLimit())) notes_.resize(size_t(work.numberLimit()));
    // A changed word's number may have been another word's.
    for (const auto& [first, last] : runs)
        for (int n = first;; n = work.nextWord(n)) {
            notes_[size_t(n)] = WordNote{};
            if (n == last) break;
        }
    for (const auto& [first, last] : runs) {
        const int before = work.previousWord(first);
        if (before >= 0) {
            const int farthest = notes_[size_t(before)].reachedFrom + 1;
            int from = before;
            for (int distance = 1; from >= 0 && distance <= farthest; ++distance, from = work.previousWord(from)) {
                const WordNote& note = notes_[size_t(from)];
                if (note.walked != calls_ && note.reach >= distance) walkFrom(work, from);
            }
        }
        for (int n = first;; n = work.nextWord(n)) {
            if (notes_[size_t(n)].walked != calls_) walkFrom(work, n);
            if (n == last) break;
        }
    }
}

std::optional<EnglishCandidate> EnglishCandidates::next(WorkingText& work) {
    {
        const db::ReadTransaction snapshot(connection_);
        walkChanges(work);
    }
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
