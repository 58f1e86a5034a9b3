/*
 * Replaces whole words in blank-separated text and cuts alternatives out of translations numbered
 * with <n> prefixes. A word counts only between two blanks, so a text needs a blank at both ends
 * for its first and last words to be found.
 */
#include "translation/PhraseText.h"

#include "platform/VbText.h"

namespace orv::translation {

namespace {

// Position of the first occurrence of `word` (its leading blank) at or after
// `from`, or -1.
qsizetype findOccurrence(QStringView text, QStringView word, qsizetype from) {
    const qsizetype n = word.size();
    for (qsizetype at = text.indexOf(u' ', from); at >= 0; at = text.indexOf(u' ', at + 1)) {
        const qsizetype end = at + 1 + n;
        // end is where the closing blank must stand; once it is past the text, no later start can
        // fit either.
        if (end >= text.size()) return -1;
        if (text[end] == u' ' && text.mid(at + 1, n) == word) return at;
    }
    return -1;
}

}  // namespace

QString replaceOccurrences(QStringView text, QStringView word, QStringView with) {
    qsizetype at = findOccurrence(text, word, 0);
    if (at < 0) return text.toString();
    QString out;
    out.reserve(text.size() + with.size());
    qsizetype copied = 0;
    while (at >= 0) {
        if (at < copied) {
            // Shares the blank that closed the previous occurrence, which
            // `with` put in last.
            if (!with.isEmpty()) out.chop(1);
        } else {
            out += text.mid(copied, at - copied);
        }
        out += with;
        copied = at + word.size() + 2;
        // Searching from the closing blank lets neighbours share it: " a a " with " b " for "a"
        // becomes " b b ". The search runs on text, not on out, so inserted words are not replaced
        // again.
        at = findOccurrence(text, word, copied - 1);
    }
    out += text.mid(copied);
    return out;
}

QString collapseBlankPairs(QStringView text) {
    QString out = text.toString();
    // One pass from left to right: three blanks become two, and four also become two.
    out.replace(QStringLiteral("  "), QStringLiteral(" "));
    return out;
}

QString firstTranslationChoice(QStringView translation) {
    // The added " <" ends the last alternative too, so a list of one is cut like "<1>house
    // <2>home", which gives " house ".
    const QString t = u' ' + translation.toString() + QStringLiteral("  <>");
    const qsizetype close = t.indexOf(u'>');
    const qsizetype start = close + 1;
    const qsizetype end = t.indexOf(QStringLiteral(" <"), start);
    // The only ">" was the closing one: there is no prefix to cut at.
    if (end < 0) return u' ' + translation.toString() + u' ';
    return withBlanks(t.mid(start, end - start + 1));
}

QString withBlanks(QString text) {
    if (!text.startsWith(u' ')) text.prepend(u' ');
    if (!text.endsWith(u' ')) text.append(u' ');
    return text;
}

std::optional<QString> alternativeFor(QStringView padded, double number) {
    const QString tag = u'<' + vb::NumberText(number) + u'>';
    qsizetype at = padded.indexOf(tag);
    qsizetype tagLength = tag.size();
    if (at < 0) {
        // A tag written in a longer form of the same number.
        for (qsizetype open = padded.indexOf(u'<'); open >= 0; open = padded.indexOf(u'<', open + 1)) {
            const qsizetype close = padded.indexOf(u'>', open + 1);
            // Without a ">" after this "<", no later one can be closed either.
            if (close < 0) break;
            const auto value = vb::ParseNumber(padded.mid(open + 1, close - open - 1));
            if (value && *value == number) {
                at = open;
                tagLength = close - open + 1;
                break;
            }
        }
    }
    if (at < 0) return std::nullopt;
    // Zero or less gives the whole list, but only when its tag was found.
    if (number <= 0) return padded.toString();
    const qsizetype start = at + tagLength;
    const qsizetype end = padded.indexOf(QStringLiteral(" <"), start);
    if (end < 0) return padded.mid(start).toString();
    // The blank before the next tag is kept: 1 in " <1> house <2> home " gives " house ".
    return padded.mid(start, end - start + 1).toString();
}

std::optional<double> firstPrefixNumber(QStringView translation) {
    const qsizetype open = translation.indexOf(u'<');
    if (open < 0) return std::nullopt;
    const qsizetype close = translation.indexOf(u'>', open + 1);
    if (close < 0) return std::nullopt;
    // Only the first "<" is tried, even if a later one would hold a number.
    return vb::ParseNumber(translation.mid(open + 1, close - open - 1));
}

QString noTranslationMark(QStringView e) { return QStringLiteral(" ( ") + e.toString() + QStringLiteral(" )* "); }

}  // namespace orv::translation
