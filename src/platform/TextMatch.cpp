#include "platform/TextMatch.h"

#include <QChar>

namespace orv::match {

char16_t fold(char16_t c) {
    if (c < 0x80) return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    if (QChar::isSurrogate(c)) return c;
    return QChar::toCaseFolded(c);
}

QString folded(QStringView s) {
    QString out(s.size(), Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < s.size(); ++i) d[i] = fold(s[i].unicode());
    return out;
}

int compareNoCase(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = fold(a[i].unicode());
        const char16_t y = fold(b[i].unicode());
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Iterative wildcard match that backtracks only to the last "any run"; linear
// for patterns with one run, O(n*m) at worst.
bool likeFolded(QStringView text, QStringView pat, const LikeSyntax& sx) {
    qsizetype t = 0, p = 0;
    qsizetype starP = -1, starT = -1;
    const qsizetype tn = text.size(), pn = pat.size();
    while (t < tn) {
        if (p < pn) {
            char16_t pc = pat[p].unicode();
            if (pc == sx.anyRun1 || pc == sx.anyRun2) {
                starP = ++p;
                starT = t;
                continue;
            }
            bool literal = false;
            if (sx.escape && pc == sx.escape && p + 1 < pn) {
                pc = pat[p + 1].unicode();
                literal = true;
            }
            const char16_t tc = fold(text[t].unicode());
            if ((!literal && sx.anyOne && pc == sx.anyOne) || pc == tc) {
                p += literal ? 2 : 1;
                ++t;
                continue;
            }
        }
        if (starP < 0) return false;
        p = starP;
        t = ++starT;
    }
    while (p < pn && (pat[p] == QChar(sx.anyRun1) || pat[p] == QChar(sx.anyRun2))) ++p;
    return p == pn;
}

}  // namespace orv::match
