#include "translation/WholeWords.h"

#include <algorithm>

namespace orv::translation {

namespace {

qsizetype nextWhole(QStringView text, QStringView phrase, qsizetype from) {
    for (qsizetype at = text.indexOf(phrase, from); at >= 0; at = text.indexOf(phrase, at + 1)) {
        const qsizetype end = at + phrase.size();
        if (at > 0 && text[at - 1] == u' ' && end < text.size() && text[end] == u' ') return at;
    }
    return -1;
}

// Where a stretch of whole words beginning at `at` (a blank right before
// it) ends, when the stretch is `key` as it stands, or holds an apostrophe
// and is `key` without its apostrophes; -1 otherwise.
qsizetype keyEndAt(QStringView text, QStringView key, qsizetype at) {
    const qsizetype n = text.size();
    if (text.mid(at).startsWith(key) && at + key.size() < n && text[at + key.size()] == u' ') return at + key.size();
    qsizetype i = at;
    bool passed = false;
    for (qsizetype j = 0; j < key.size(); ++i) {
        if (i == n) return -1;
        if (text[i] == u'\'') {
            passed = true;
        } else if (text[i] == key[j]) {
            ++j;
        } else {
            return -1;
        }
    }
    for (; i < n && text[i] == u'\''; ++i) passed = true;
    return passed && i < n && text[i] == u' ' ? i : -1;
}

// The next stretch from `from` on where the key stands, as [at, end).
qsizetype nextKey(QStringView text, QStringView key, qsizetype from, qsizetype& end) {
    for (qsizetype at = std::max<qsizetype>(from, 1); at < text.size(); ++at) {
        if (text[at - 1] != u' ') continue;
        end = keyEndAt(text, key, at);
        if (end >= 0) return at;
    }
    return -1;
}

// Every match that `next` finds from a place on (its start; its end in
// `end`), left to right, replaced by `with`.
template <typename Next>
QString replaceEach(QStringView text, QStringView with, Next next) {
    QString out;
    qsizetype last = 0, end = 0;
    for (qsizetype at = next(0, end); at >= 0; at = next(last, end)) {
        out += text.mid(last, at - last);
        out += with;
        last = end;
    }
    out += text.mid(last);
    return out;
}

QStringView inner(QStringView padded) {
    if (padded.startsWith(u' ')) padded = padded.mid(1);
    if (padded.endsWith(u' ')) padded.chop(1);
    return padded;
}

}  // namespace

bool standsIn(QStringView text, QStringView phrase) { return !phrase.isEmpty() && nextWhole(text, phrase, 0) >= 0; }

QString replaceWhole(QStringView text, QStringView phrase, QStringView with) {
    if (phrase.isEmpty()) return text.toString();
    return replaceEach(text, with, [&](qsizetype from, qsizetype& end) {
        const qsizetype at = nextWhole(text, phrase, from);
        end = at + phrase.size();
        return at;
    });
}

QString replacePadded(QStringView text, QStringView phrase, QStringView padded) {
    return replaceWhole(text, phrase, inner(padded));
}

bool keyStandsIn(QStringView text, QStringView key) {
    qsizetype end = 0;
    return !key.isEmpty() && nextKey(text, key, 0, end) >= 0;
}

QString replaceKeyPadded(QStringView text, QStringView key, QStringView padded) {
    if (key.isEmpty()) return text.toString();
    return replaceEach(text, inner(padded),
                       [&](qsizetype from, qsizetype& end) { return nextKey(text, key, from, end); });
}

}  // namespace orv::translation
