#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "translation/StringViewKeys.h"

namespace orv::translation {

// The stretches of a sentence that the candidate finder has looked up, as a
// tree: a stretch is the one a piece shorter, a blank and its last piece (a
// word, or the empty text between two blanks that follow each other). Each
// word is kept once and has a number, so that a stretch is found again by
// its pieces' numbers, one step per piece, however long it is; each stretch
// keeps what the dictionary said of it.
class EnglishStretches {
public:
    // The stretch of no pieces, which every other one extends.
    static constexpr int kNone = 0;
    // The empty piece's number.
    static constexpr int kEmptyPiece = 0;

    // What is known of a stretch.
    enum class Known : std::uint8_t {
        Nothing,  // not looked up yet
        Ends,     // looked up; no English goes on past it
        GoesOn,   // looked up; some English may begin with it and a blank
    };

    EnglishStretches();

    // The number of a piece; the empty text has kEmptyPiece.
    int piece(QStringView word);
    // The stretch `shorter`, a blank and the piece `piece`.
    int extend(int shorter, int piece);
    Known known(int stretch) const { return known_[size_t(stretch)]; }
    void setKnown(int stretch, Known k) { known_[size_t(stretch)] = k; }

    // How many stretches are kept.
    qsizetype size() const { return qsizetype(known_.size()); }

private:
    std::unordered_map<QString, int, ViewHash, ViewEqual> pieces_;
    std::unordered_map<std::uint64_t, int> longer_;  // (shorter, piece) to stretch
    std::vector<Known> known_;
};

}  // namespace orv::translation
