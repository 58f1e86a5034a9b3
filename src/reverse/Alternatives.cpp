/*
 * Scans an entry's language text once from left to right, and one helper normalises each stretch
 * found and drops empties and repeats, so the result keeps the order of first appearance.
 */
#include "reverse/Alternatives.h"

#include "platform/VbText.h"

namespace orv::reverse {

QStringList alternatives(const QString& text) {
    QStringList out;
    auto take = [&out](QStringView piece) {
        const QString word = vb::LCase(vb::Trim(piece));
        if (!word.isEmpty() && !out.contains(word)) out << word;
    };
    qsizetype open = text.indexOf(u'>');
    if (open < 0) {
        take(text);
        return out;
    }
    while (open >= 0) {
        const qsizetype close = text.indexOf(u'<', open + 1);
        // Without a closing "<" the length is -1, which makes mid() run to the end.
        take(QStringView(text).mid(open + 1, close < 0 ? -1 : close - open - 1));
        if (close < 0) break;
        open = text.indexOf(u'>', close + 1);
    }
    return out;
}

}  // namespace orv::reverse
