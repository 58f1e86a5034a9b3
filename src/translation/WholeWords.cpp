#include "translation/WholeWords.h"

namespace orv::translation {

namespace {

qsizetype nextWhole(QStringView text, QStringView phrase, qsizetype from) {
    for (qsizetype at = text.indexOf(phrase, from); at >= 0; at = text.indexOf(phrase, at + 1)) {
        const qsizetype end = at + phrase.size();
        if (at > 0 && text[at - 1] == u' ' && end < text.size() && text[end] == u' ') return at;
    }
    return -1;
}

}  // namespace

bool standsIn(QStringView text, QStringView phrase) { return !phrase.isEmpty() && nextWhole(text, phrase, 0) >= 0; }

QString replaceWhole(QStringView text, QStringView phrase, QStringView with) {
    if (phrase.isEmpty()) return text.toString();
    QString out;
    qsizetype last = 0;
    for (qsizetype at = nextWhole(text, phrase, 0); at >= 0; at = nextWhole(text, phrase, last)) {
        out += text.mid(last, at - last);
        out += with;
        last = at + phrase.size();
    }
    out += text.mid(last);
    return out;
}

QString replacePadded(QStringView text, QStringView phrase, QStringView padded) {
    QStringView inner = padded;
    if (inner.startsWith(u' ')) inner = inner.mid(1);
    if (inner.endsWith(u' ')) inner.chop(1);
    return replaceWhole(text, phrase, inner);
}

}  // namespace orv::translation
