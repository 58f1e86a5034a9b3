#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <unordered_map>
#include <vector>

#include "translation/StringViewKeys.h"

namespace orv::translation {

// The sentence of a translation from English while its phrases are
// replaced, held as its words in a chain, each with the blanks after it, and
// an index of every word's places. Asking whether a phrase stands in it and
// replacing every occurrence of one cost what the phrase's places cost, not
// what the sentence does, so that a long text costs the same per word as a
// short one.
//
// The text rules are those of standsIn() and replaceOccurrences(), letter
// for letter and blank for blank (a phrase stands between blanks, literal
// and case-sensitive; occurrences go from left to right and one blank may
// end one and begin the next; the text put in is not searched again). A
// phrase that begins or ends with a blank, or is empty, is matched against
// the whole text as it stands.
//
// The chain also notes which of its words are new, or have other blanks
// after them, since the candidate finder last looked, and lets the finder
// walk its words: only stretches that take in such a word can be new.
class WorkingText {
public:
    explicit WorkingText(QStringView text);

    QString text() const;
    // Blanks in the whole text.
    qsizetype blanks() const { return blanks_; }

    bool holds(QStringView phrase) const;
    // Every occurrence of `phrase` with its two blanks becomes `with`.
    void replace(QStringView phrase, QStringView with);
    // Each pair of blanks becomes one, as collapseBlankPairs() does it.
    void collapseBlankPairs();

    // The words in order, each by its number. The number stays the word's
    // while it stands; a word put in may get the number of one taken away,
    // and is always among the changes handed over next. The chain begins
    // with an empty word standing before the first one, whose blanks are
    // those the text begins with.
    static constexpr int kHead = 0;
    int nextWord(int n) const { return nodes_[size_t(n)].next; }      // -1 after the last
    int previousWord(int n) const { return nodes_[size_t(n)].prev; }  // -1 before kHead
    QStringView word(int n) const { return nodes_[size_t(n)].word; }
    qsizetype blanksAfter(int n) const { return nodes_[size_t(n)].gap; }  // 0 only at the text's end
    // One more than the highest word number given so far.
    int numberLimit() const { return int(nodes_.size()); }

    // Hands each run of words changed since the last call to `visit`, by its
    // first and last word in the chain's order, and forgets them. A word is
    // changed when it was put in or the blanks after it changed. The whole
    // text counts as changed at first.
    void takeChanges(const std::function<void(int first, int last)>& visit);

private:
    struct Node {
        QString word;  // "" only for the head, which stands before the first word
        qsizetype gap = 0;  // blanks after the word
        int prev = -1;
        int next = -1;
        int place = -1;  // where this node is in its word's places
        bool alive = false;
        bool changed = false;  // listed in changed_
        bool wide = false;     // listed in wide_
    };
    // A phrase of whole words: the words and the blanks between them.
    struct Shape {
        std::vector<QStringView> words;
        std::vector<qsizetype> gaps;
    };
    static bool shapeOf(QStringView phrase, Shape& shape);

    void build(QStringView text);
    int newNode(const QString& word, qsizetype gap);
    void dropNode(int n);
    void setGap(int n, qsizetype gap);
    void markChanged(int n);
    int matchAt(int n, qsizetype wordInShape, const Shape& shape) const;
    const std::vector<int>* placesOf(QStringView word) const;
    std::vector<int> matchStarts(const Shape& shape) const;
    void splice(int first, int last, const QString& with);
    void replaceAsText(QStringView phrase, QStringView with);

    std::vector<Node> nodes_;
    std::vector<int> free_;
    std::unordered_map<QString, std::vector<int>, ViewHash, ViewEqual> places_;
    std::vector<int> changed_;  // nodes marked changed, perhaps since dropped
    std::vector<int> wide_;     // nodes whose gap may hold two blanks or more
    qsizetype blanks_ = 0;
};

}  // namespace orv::translation
