/*
 * Numbers words and stretches in order of first appearance, so that equal paths share one stretch.
 */
#include "translation/EnglishStretches.h"

namespace orv::translation {

EnglishStretches::EnglishStretches() {
    pieces_.emplace(QString(), kEmptyPiece);
    known_.push_back(Known::GoesOn);  // kNone: every stretch begins with it
}

int EnglishStretches::piece(QStringView word) {
    const auto at = pieces_.find(word);
    if (at != pieces_.end()) return at->second;
    const int number = int(pieces_.size());
    pieces_.emplace(word.toString(), number);
    return number;
}

int EnglishStretches::extend(int shorter, int piece) {
    // The shorter stretch fills the high 32 bits and the piece the low ones: (2, 3) gives
    // 0x200000003. A new stretch's number is its index in known_.
    const std::uint64_t key = (std::uint64_t(std::uint32_t(shorter)) << 32) | std::uint32_t(piece);
    const auto [at, isNew] = longer_.try_emplace(key, int(known_.size()));
    if (isNew) known_.push_back(Known::Nothing);
    return at->second;
}

}  // namespace orv::translation
