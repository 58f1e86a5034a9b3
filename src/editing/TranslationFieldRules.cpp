#include "editing/TranslationFieldRules.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "platform/VbText.h"
#include "text/ChangedStretch.h"

namespace orv::editing {

namespace {

// A text that does not begin (after blanks) with a tag gets the default one.
QString tagged(const QString& t) {
    return !t.isEmpty() && !vb::LTrim(t).startsWith(u'<') ? kDefaultSenseTag + t : t;
}

// Non-overlapping occurrences of two blanks, left to right.
int doubleBlanks(const QString& t) {
    int n = 0;
    for (qsizetype i = t.indexOf(u"  "); i >= 0; i = t.indexOf(u"  ", i + 2)) ++n;
    return n;
}

// A phrase (a tag and its words, with any blanks right after its "<") or
// the blanks after it, as a piece of the text; the pieces of a text follow
// one another and make it up whole.
struct Piece {
    QString text;
    bool phrase = false;
    qsizetype start = 0;
    bool judged = false;
    // The change put an apostrophe into this phrase.
    bool apostropheBrought = false;
};

std::vector<Piece> pieces(const QString& t) {
    std::vector<Piece> out;
    for (qsizetype from = 0; from < t.size();) {
        qsizetype to = t.indexOf(u'<', from + 1);
        if (to < 0) to = t.size();
        qsizetype words = to;
        while (words > from && t[words - 1] == u' ') --words;
        if (t[from] == u'<') {
            qsizetype open = from + 1;
            while (open < to && t[open] == u' ') ++open;
            words = std::max(words, open);
        }
        if (words > from) out.push_back({t.mid(from, words - from), true, from});
        if (to > words) out.push_back({t.mid(words, to - words), false, words});
        from = to;
    }
    return out;
}

// Marks what the change from `before` to `t` brought: a phrase `before`
// did not hold (each phrase of `before` answers for one alike), the blanks
// between phrases where the text differs from `before`, and the phrases
// whose changed stretch holds an apostrophe. The changed stretch is what
// lies between the longest common start and end of the two texts; for an
// insertion it holds the same characters as the text inserted.
void judge(std::vector<Piece>& ps, const QString& t, const QString& before) {
    QStringList held;
    for (const Piece& p : pieces(before))
        if (p.phrase) held << p.text;
    const text::ChangedStretch stretch = text::changedStretch(before, t);
    const qsizetype head = stretch.start;
    const qsizetype changedEnd = stretch.endAfter;
    for (Piece& p : ps) {
        const qsizetype end = p.start + p.text.size();
        if (p.phrase) {
            p.judged = !held.removeOne(p.text);
            const qsizetype from = std::max(p.start, head);
            const qsizetype to = std::min(end, changedEnd);
            p.apostropheBrought = from < to && QStringView(t).mid(from, to - from).contains(u'\'');
        } else {
            p.judged = head < changedEnd ? p.start < changedEnd && end > head : p.start <= head && head <= end;
        }
    }
}

// One run of the rules after the tag over the judged pieces.
QString runOnce(const QString& t, const QString& before, int noticesPerPair, int& notices) {
    std::vector<Piece> ps = pieces(t);
    judge(ps, t, before);
    int blanks = 0;
    for (Piece& p : ps) {
        if (!p.judged) continue;
        // Hausa writes its hooked letters with apostrophes: a letter typed
        // beside a stored 'yar'uwa leaves its two apostrophes alone.
        if (p.phrase && p.apostropheBrought && p.text.count(u'\'') == 2) {
            notices += noticesPerPair;
            p.text.remove(u'\'');
        }
        blanks += doubleBlanks(p.text);
    }
    QString out;
    for (Piece& p : ps) {
        if (p.judged) {
            if (blanks == 1 && p.text.contains(u"  ")) p.text.replace(p.text.indexOf(u"  "), 2, QStringLiteral(" "));
            if (p.phrase) {
                p.text.replace(QStringLiteral("< "), QStringLiteral("<"));
                p.text.replace(QStringLiteral(" >"), QStringLiteral(">"));
            }
        }
        out += p.text;
    }
    return out;
}

}  // namespace

TidiedText tidyTranslation(const QString& text, int noticesPerPair, const QString& before) {
    // The tag looks at the whole box; what it puts in front is no change of
    // the user's, so the text before is compared as the tag leaves it.
    TidiedText out{tagged(text), 0};
    const QString was = tagged(before);
    if (out.text == was) return out;
    // Every rule after the tag shortens the text, so this ends.
    for (;;) {
        QString next = runOnce(out.text, was, noticesPerPair, out.apostropheNotices);
        if (next == out.text) return out;
        out.text = std::move(next);
    }
}

}  // namespace orv::editing
