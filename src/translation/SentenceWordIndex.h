#pragma once

#include <QStringList>
#include <QStringView>
#include <string>
#include <vector>

namespace orv::translation {

// The sentence's distinct words, case-folded, chained by their first unit so
// that a text is tested at each position with one array look-up.
class SentenceWordIndex {
public:
    explicit SentenceWordIndex(const QStringList& words);

    // Whether any word occurs in the folded text.
    bool anyWithin(QStringView folded) const;
    // The distinct word equal to the folded text, -1 when none.
    int equalTo(QStringView folded) const;

    int distinctCount() const { return int(distinct_.size()); }
    int slotOfWord(qsizetype i) const { return slotOfWord_[size_t(i)]; }

private:
    std::vector<int> first_;  // first word starting with a unit, -1 when none
    std::vector<int> next_;   // the next word with the same first unit
    std::vector<std::u16string> distinct_;
    std::vector<int> slotOfWord_;  // per word given: its distinct slot (-1: empty word)
};

}  // namespace orv::translation
