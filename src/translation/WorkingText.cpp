#include "translation/WorkingText.h"

#include <algorithm>
#include <unordered_set>

#include "text/ChangedStretch.h"
#include "translation/PhraseText.h"
#include "translation/WholeWords.h"

namespace orv::translation {

namespace {

// A text as its leading blanks and its words, each with the blanks after it.
struct Tokens {
    qsizetype lead = 0;
    std::vector<std::pair<QString, qsizetype>> words;
};

Tokens tokensOf(QStringView text) {
    Tokens t;
    qsizetype at = 0;
    while (at < text.size() && text[at] == u' ') ++at;
    t.lead = at;
    while (at < text.size()) {
        qsizetype end = at;
        while (end < text.size() && text[end] != u' ') ++end;
        qsizetype gapEnd = end;
        while (gapEnd < text.size() && text[gapEnd] == u' ') ++gapEnd;
        t.words.emplace_back(text.mid(at, end - at).toString(), gapEnd - end);
        at = gapEnd;
    }
    return t;
}

}  // namespace

WorkingText::WorkingText(QStringView text) { build(text); }

void WorkingText::build(QStringView text) {
    nodes_.clear();
    free_.clear();
    places_.clear();
    changed_.clear();
    wide_.clear();
    const Tokens t = tokensOf(text);
    nodes_.push_back(Node{});
    nodes_[kHead].alive = true;
    blanks_ = 0;
    setGap(kHead, t.lead);
    markChanged(kHead);
    int last = kHead;
    for (const auto& [word, gap] : t.words) {
        const int n = newNode(word, gap);
        nodes_[last].next = n;
        nodes_[n].prev = last;
        last = n;
    }
}

QString WorkingText::text() const {
    QString out;
    out.reserve(blanks_ + qsizetype(nodes_.size()) * 8);
    for (int n = kHead; n >= 0; n = nodes_[n].next) {
        out += nodes_[n].word;
        out += QString(nodes_[n].gap, u' ');
    }
    return out;
}

int WorkingText::newNode(const QString& word, qsizetype gap) {
    int n;
    if (free_.empty()) {
        n = int(nodes_.size());
        nodes_.emplace_back();
    } else {
        n = free_.back();
        free_.pop_back();
        nodes_[n] = Node{};
    }
    Node& node = nodes_[n];
    node.word = word;
    node.alive = true;
    std::vector<int>& at = places_[word];
    node.place = int(at.size());
    at.push_back(n);
    setGap(n, gap);
    markChanged(n);
    return n;
}

void WorkingText::dropNode(int n) {
    Node& node = nodes_[n];
    auto at = places_.find(QStringView(node.word));
    std::vector<int>& list = at->second;
    const int moved = list.back();
    list[size_t(node.place)] = moved;
    nodes_[moved].place = node.place;
    list.pop_back();
    if (list.empty()) places_.erase(at);
    blanks_ -= node.gap;
    if (node.prev >= 0) nodes_[node.prev].next = node.next;
    if (node.next >= 0) nodes_[node.next].prev = node.prev;
    node = Node{};
    free_.push_back(n);
}

void WorkingText::setGap(int n, qsizetype gap) {
    Node& node = nodes_[n];
    blanks_ += gap - node.gap;
    node.gap = gap;
    if (gap >= 2 && !node.wide) {
        node.wide = true;
        wide_.push_back(n);
    }
}

void WorkingText::markChanged(int n) {
    if (nodes_[n].changed) return;
    nodes_[n].changed = true;
    changed_.push_back(n);
}

bool WorkingText::shapeOf(QStringView phrase, Shape& shape) {
    if (phrase.isEmpty() || phrase.front() == u' ' || phrase.back() == u' ') return false;
    qsizetype at = 0;
    while (at < phrase.size()) {
        qsizetype end = phrase.indexOf(u' ', at);
        if (end < 0) end = phrase.size();
        shape.words.push_back(phrase.mid(at, end - at));
        qsizetype gapEnd = end;
        while (gapEnd < phrase.size() && phrase[gapEnd] == u' ') ++gapEnd;
        if (gapEnd < phrase.size()) shape.gaps.push_back(gapEnd - end);
        at = gapEnd;
    }
    return true;
}

const std::vector<int>* WorkingText::placesOf(QStringView word) const {
    const auto at = places_.find(word);
    return at == places_.end() ? nullptr : &at->second;
}

// The first node of the occurrence in which `n` is the shape's word number
// `wordInShape`, or -1 when the phrase does not stand there.
int WorkingText::matchAt(int n, qsizetype wordInShape, const Shape& shape) const {
    int first = n;
    for (qsizetype i = wordInShape; i > 0; --i) {
        const int p = nodes_[first].prev;
        if (p <= kHead || nodes_[p].gap != shape.gaps[size_t(i - 1)] || nodes_[p].word != shape.words[size_t(i - 1)])
            return -1;
        first = p;
    }
    int last = n;
    for (size_t i = size_t(wordInShape); i + 1 < shape.words.size(); ++i) {
        const int q = nodes_[last].next;
        if (q < 0 || nodes_[last].gap != shape.gaps[i] || nodes_[q].word != shape.words[i + 1]) return -1;
        last = q;
    }
    // A blank right before and right after.
    if (nodes_[nodes_[first].prev].gap < 1 || nodes_[last].gap < 1) return -1;
    return first;
}

// The first node of every occurrence, found through the places of the
// phrase's rarest word.
std::vector<int> WorkingText::matchStarts(const Shape& shape) const {
    const std::vector<int>* rarest = nullptr;
    qsizetype rarestAt = 0;
    for (size_t i = 0; i < shape.words.size(); ++i) {
        const std::vector<int>* places = placesOf(shape.words[i]);
        if (!places) return {};
        if (!rarest || places->size() < rarest->size()) {
            rarest = places;
            rarestAt = qsizetype(i);
        }
    }
    std::vector<int> starts;
    for (const int n : *rarest) {
        const int first = matchAt(n, rarestAt, shape);
        if (first >= 0) starts.push_back(first);
    }
    return starts;
}

bool WorkingText::holds(QStringView phrase) const {
    Shape shape;
    if (!shapeOf(phrase, shape)) return standsIn(text(), phrase);
    return !matchStarts(shape).empty();
}

void WorkingText::replace(QStringView phrase, QStringView with) {
    Shape shape;
    if (!shapeOf(phrase, shape)) {
        replaceAsText(phrase, with);
        return;
    }
    const std::vector<int> starts = matchStarts(shape);
    if (starts.empty()) return;
    const std::unordered_set<int> isStart(starts.begin(), starts.end());
    std::unordered_set<int> seen;
    const qsizetype k = qsizetype(shape.words.size());
    // Occurrences whose first words lie within k words of each other may
    // overlap or share a blank: each such chain is taken from its left end,
    // an occurrence after an overlapping one left out, as a scan from left to
    // right does.
    struct Group {
        int first;
        int last;
        int count;
    };
    std::vector<Group> groups;
    for (const int s : starts) {
        if (seen.contains(s)) continue;
        int head = s;
        for (;;) {
            int found = -1;
            int cur = head;
            for (qsizetype step = 0; step < k; ++step) {
                cur = nodes_[cur].prev;
                if (cur <= kHead) break;
                if (isStart.contains(cur)) found = cur;
            }
            if (found < 0) break;
            head = found;
        }
        const auto lastOf = [&](int first) {
            for (qsizetype i = 1; i < k; ++i) first = nodes_[first].next;
            return first;
        };
        groups.push_back({head, lastOf(head), 1});
        seen.insert(head);
        qsizetype sinceTaken = 0;
        qsizetype sinceSeen = 0;
        for (int cur = nodes_[head].next; cur >= 0 && sinceSeen < k; cur = nodes_[cur].next) {
            ++sinceTaken;
            ++sinceSeen;
            if (!isStart.contains(cur)) continue;
            seen.insert(cur);
            sinceSeen = 0;
            if (sinceTaken < k) continue;
            // Right behind the last one with a single blank between: that
            // blank ends one and begins the other.
            if (sinceTaken == k && nodes_[nodes_[cur].prev].gap == 1) {
                groups.back().last = lastOf(cur);
                ++groups.back().count;
            } else {
                groups.push_back({cur, lastOf(cur), 1});
            }
            sinceTaken = 0;
        }
    }
    // Each group is replaced as its own piece of text; groups never touch
    // the same words, so the order does not matter.
    const QString joined = with.isEmpty() ? QString() : with.chopped(1).toString();
    for (const Group& g : groups) {
        QString r;
        for (int i = 1; i < g.count; ++i) r += joined;
        r += with;
        splice(g.first, g.last, r);
    }
}

// The words from `first` to `last`, with the blank before and the blank
// after them, become `with`; words that `with` leaves without a blank
// between join their neighbours.
void WorkingText::splice(int first, int last, const QString& with) {
    const int p = nodes_[first].prev;
    const qsizetype gapBefore = nodes_[p].gap;
    const Tokens t =
        tokensOf(QString(gapBefore - 1, u' ') + with + QString(nodes_[last].gap - 1, u' '));
    int q = nodes_[last].next;
    for (int n = first, end = q; n != end;) {
        const int next = nodes_[n].next;
        dropNode(n);
        n = next;
    }
    // Links `n` in after `after`.
    const auto linkAfter = [&](int after, int n) {
        nodes_[n].prev = after;
        nodes_[n].next = nodes_[after].next;
        if (nodes_[after].next >= 0) nodes_[nodes_[after].next].prev = n;
        nodes_[after].next = n;
    };
    // `a` and `b` become one word.
    const auto join = [&](int a, int b) {
        const int before = nodes_[a].prev;
        const int n = newNode(nodes_[a].word + nodes_[b].word, nodes_[b].gap);
        dropNode(a);
        dropNode(b);
        linkAfter(before, n);
        return n;
    };
    if (t.words.empty()) {
        setGap(p, t.lead);
        markChanged(p);
        if (t.lead == 0 && p != kHead && q >= 0) join(p, q);
        return;
    }
    int at = p;
    if (t.lead != gapBefore) markChanged(p);
    setGap(p, t.lead);
    for (const auto& [word, gap] : t.words) {
        const int n = newNode(word, gap);
        linkAfter(at, n);
        at = n;
    }
    const int firstNew = nodes_[p].next;
    if (t.lead == 0 && p != kHead) {
        const int joined = join(p, firstNew);
        if (at == firstNew) at = joined;
    }
    if (nodes_[at].gap == 0 && q >= 0) join(at, q);
}

// A phrase with a blank at an end, or none at all, is matched on the text
// as a whole. The words from the one before the change to the one after it
// are spelled anew, so that the others keep their numbers; where the change
// reaches the first word or the last one without a blank after it, the
// whole text is read anew and counts as changed.
void WorkingText::replaceAsText(QStringView phrase, QStringView with) {
    const QString before = text();
    const QString after = replaceOccurrences(before, phrase, with);
    if (after == before) return;
    const text::ChangedStretch stretch = text::changedStretch(before, after);
    const qsizetype grown = after.size() - before.size();
    const qsizetype lastChanged = std::max(stretch.start, stretch.endAfter - grown - 1);
    // The word before the one that holds the first unit changed, and the
    // word after the one that holds the last; both lie in the parts of the
    // text that stayed. Where each begins, and where the latter's word ends.
    int first = -1;
    int afterEnd = -1;
    qsizetype firstAt = 0;
    qsizetype lastWordEnd = 0;
    bool started = false;
    qsizetype at = 0;
    qsizetype previousAt = 0;
    for (int n = kHead; n >= 0; n = nodes_[n].next) {
        const qsizetype end = at + nodes_[n].word.size() + nodes_[n].gap;
        if (!started && end > stretch.start) {
            started = true;
            first = nodes_[n].prev;
            firstAt = previousAt;
        }
        if (end > lastChanged) {
            afterEnd = nodes_[n].next;
            if (afterEnd >= 0) lastWordEnd = end + nodes_[afterEnd].word.size();
            break;
        }
        previousAt = at;
        at = end;
    }
    if (first <= kHead || afterEnd < 0 || nodes_[afterEnd].gap == 0) {
        build(after);
        return;
    }
    splice(first, afterEnd, u' ' + after.mid(firstAt, lastWordEnd + grown - firstAt) + u' ');
}

void WorkingText::collapseBlankPairs() {
    std::vector<int> wide;
    for (const int n : wide_) {
        if (!nodes_[n].wide) continue;
        nodes_[n].wide = false;
        if (nodes_[n].alive && nodes_[n].gap >= 2) wide.push_back(n);
    }
    wide_.clear();
    for (const int n : wide) {
        setGap(n, nodes_[n].gap - nodes_[n].gap / 2);
        markChanged(n);
    }
}

void WorkingText::takeChanges(const std::function<void(int first, int last)>& visit) {
    std::vector<int> changed;
    changed.swap(changed_);
    for (const int n : changed) {
        if (!nodes_[n].alive || !nodes_[n].changed) continue;
        int first = n;
        while (nodes_[first].prev >= 0 && nodes_[nodes_[first].prev].changed) first = nodes_[first].prev;
        int last = n;
        while (nodes_[last].next >= 0 && nodes_[nodes_[last].next].changed) last = nodes_[last].next;
        for (int m = first;; m = nodes_[m].next) {
            nodes_[m].changed = false;
            if (m == last) break;
        }
        visit(first, last);
    }
}

}  // namespace orv::translation
