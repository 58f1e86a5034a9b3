/*
 * Compares and pattern-matches text without regard to case, one UTF-16 unit at a time and without
 * converting the whole text first. Three cursors give UTF-16, Latin-1 and UTF-8 the same way of
 * walking, so a single comparison and a single wildcard matcher serve them all. The matcher folds
 * the text but not the pattern, which must therefore arrive folded. The byte functions at the end
 * write folded units in one common encoding, so that folded texts can be compared as bytes.
 */
#include "platform/TextMatch.h"

#include <QChar>
#include <cstring>

namespace orv::match {

// Gives one unit for one unit, so folding keeps a text's length. Surrogates pass unchanged, which
// means that letters beyond the 16-bit range keep their case.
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

namespace {

// Cursors walk a text one UTF-16 unit at a time; copies remember a place.
struct Utf16Cursor {
    const QChar* p;
    const QChar* end;
    bool atEnd() const { return p == end; }
    char16_t unit() const { return p->unicode(); }
    void next() { ++p; }
};

struct Latin1Cursor {
    const char* p;
    const char* end;
    bool atEnd() const { return p == end; }
    char16_t unit() const { return char16_t(uchar(*p)); }
    void next() { ++p; }
};

// Decodes UTF-8 as it goes, so a match that fails on the first letters
// never decodes the rest. A letter beyond the 16-bit range gives its two
// surrogates; a malformed byte gives U+FFFD.
struct Utf8Cursor {
    const uchar* p;
    const uchar* end;
    bool low = false;  // at the second surrogate of a 4-byte letter

    bool atEnd() const { return p == end; }
    // Bytes of the letter at p. A stray continuation byte, a letter cut off by the end or a wrong
    // following byte counts as 1, so the walk stays within the text and resumes at the next byte.
    int length() const {
        const uchar b = *p;
        if (b < 0x80) return 1;
        const int n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        if (end - p < n) return 1;
        for (int i = 1; i < n; ++i)
            if ((p[i] & 0xC0) != 0x80) return 1;
        return n;
    }
    // Takes the n that length() gave. For example C3 89 gives 3 << 6 | 9 = 0xC9; a byte of 0x80 or
    // more with n = 1 is malformed.
    char32_t codePoint(int n) const {
        switch (n) {
            case 2:
                return char32_t((p[0] & 0x1F) << 6 | (p[1] & 0x3F));
            case 3:
                return char32_t((p[0] & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F));
            case 4:
                return char32_t((p[0] & 0x07) << 18 | (p[1] & 0x3F) << 12 | (p[2] & 0x3F) << 6 | (p[3] & 0x3F));
            default:
                return *p < 0x80 ? char32_t(*p) : char32_t(0xFFFD);
        }
    }
    char16_t unit() const {
        if (*p < 0x80) return char16_t(*p);
        const int n = length();
        const char32_t cp = codePoint(n);
        // U+1F600 (F0 9F 98 80) is given as D83D, then DE00. next() makes the same test, so both
        // agree on which letters take two steps.
        if (n == 4 && cp > 0xFFFF) return low ? QChar::lowSurrogate(cp) : QChar::highSurrogate(cp);
        return char16_t(cp);
    }
    void next() {
        if (*p < 0x80) {
            ++p;
            return;
        }
        const int n = length();
        if (n == 4 && codePoint(n) > 0xFFFF && !low) {
            // p stays on the letter until its second half has been read, so atEnd() is not true
            // between the halves.
            low = true;
            return;
        }
        low = false;
        p += n;
    }
};

// Orders by folded unit value, not by any language's alphabet; when one text begins the other, the
// shorter comes first.
template <typename Cursor>
int compareImpl(Cursor a, QStringView b) {
    qsizetype i = 0;
    for (; !a.atEnd() && i < b.size(); a.next(), ++i) {
        const char16_t x = fold(a.unit());
        const char16_t y = fold(b[i].unicode());
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.atEnd() && i == b.size()) return 0;
    return a.atEnd() ? -1 : 1;
}

// Iterative wildcard match that backtracks only to the last "any run"; linear
// for patterns with one run, O(n*m) at worst.
template <typename Cursor>
bool likeImpl(Cursor t, QStringView pat, const LikeSyntax& sx) {
    qsizetype p = 0;
    qsizetype starP = -1;
    Cursor starT = t;
    const qsizetype pn = pat.size();
    while (!t.atEnd()) {
        if (p < pn) {
            char16_t pc = pat[p].unicode();
            if (pc == sx.anyRun1 || pc == sx.anyRun2) {
                // The run first stands for nothing; starP and starT remember where to resume if
                // that fails.
                starP = ++p;
                starT = t;
                continue;
            }
            bool literal = false;
            // An escape sign makes the next character literal, even a wildcard. As the last
            // character of the pattern it stands for itself.
            if (sx.escape && pc == sx.escape && p + 1 < pn) {
                pc = pat[p + 1].unicode();
                literal = true;
            }
            const char16_t tc = fold(t.unit());
            if ((!literal && sx.anyOne && pc == sx.anyOne) || pc == tc) {
                p += literal ? 2 : 1;
                t.next();
                continue;
            }
        }
        // Lets the last run take one more unit and tries again. With * as the run, "*ab" on "aab"
        // matches the first a, fails on the second, then restarts there and succeeds. Without a
        // run there is nothing to retry.
        if (starP < 0) return false;
        p = starP;
        starT.next();
        t = starT;
    }
    while (p < pn && (pat[p] == QChar(sx.anyRun1) || pat[p] == QChar(sx.anyRun2))) ++p;
    // The text is used up, so only run signs may have been left in the pattern.
    return p == pn;
}

// One unit in UTF-8, a surrogate on its own in three bytes; the length.
int encodeUnit(char16_t u, char* out) {
    if (u < 0x80) {
        out[0] = char(u);
        return 1;
    }
    if (u < 0x800) {
        out[0] = char(0xC0 | (u >> 6));
        out[1] = char(0x80 | (u & 0x3F));
        return 2;
    }
    out[0] = char(0xE0 | (u >> 12));
    out[1] = char(0x80 | ((u >> 6) & 0x3F));
    out[2] = char(0x80 | (u & 0x3F));
    return 3;
}

void putUnit(std::string& out, char16_t u) {
    char b[3];
    out.append(b, size_t(encodeUnit(u, b)));
}

bool isAsciiCapital(uchar b) { return b >= 'A' && b <= 'Z'; }

Utf16Cursor cursor(QStringView s) { return {s.data(), s.data() + s.size()}; }
Latin1Cursor cursor(QLatin1StringView s) { return {s.data(), s.data() + s.size()}; }
Utf8Cursor cursor(Utf8View s) {
    const auto* p = reinterpret_cast<const uchar*>(s.data);
    return {p, p + s.size};
}

}  // namespace

int compareNoCase(QStringView a, QStringView b) { return compareImpl(cursor(a), b); }
int compareNoCase(QLatin1StringView a, QStringView b) { return compareImpl(cursor(a), b); }
int compareNoCase(Utf8View a, QStringView b) { return compareImpl(cursor(a), b); }

bool likeFolded(QStringView text, QStringView pat, const LikeSyntax& sx) { return likeImpl(cursor(text), pat, sx); }
bool likeFolded(QLatin1StringView text, QStringView pat, const LikeSyntax& sx) {
    return likeImpl(cursor(text), pat, sx);
}
bool likeFolded(Utf8View text, QStringView pat, const LikeSyntax& sx) { return likeImpl(cursor(text), pat, sx); }

// Finds the plain text in a pattern that only asks whether a text contains it: with * as the run,
// "*abc*" gives "abc" and "**" an empty view. A pattern fixed at either end, or with a wildcard or
// escape sign inside, gives nullopt. The view points into `pat` and must not outlive its
// characters.
std::optional<QStringView> containedLiteral(QStringView pat, const LikeSyntax& sx) {
    auto anyRun = [&](QChar c) { return c == QChar(sx.anyRun1) || c == QChar(sx.anyRun2); };
    qsizetype from = 0;
    qsizetype to = pat.size();
    while (from < to && anyRun(pat[from])) ++from;
    if (from == 0) return std::nullopt;
    if (from == to) return pat.first(0);
    while (anyRun(pat[to - 1])) --to;
    // The loop above needs no bound, since pat[from] is not a run sign and stops it.
    if (to == pat.size()) return std::nullopt;
    const QStringView literal = pat.sliced(from, to - from);
    for (QChar c : literal)
        if (anyRun(c) || (sx.anyOne && c == QChar(sx.anyOne)) || (sx.escape && c == QChar(sx.escape)))
            return std::nullopt;
    return literal;
}

std::string foldedUnitBytes(QStringView foldedText) {
    std::string out;
    out.reserve(size_t(foldedText.size()));
    for (QChar c : foldedText) putUnit(out, c.unicode());
    return out;
}

// False means that the text is already its own folded form and `out` is untouched; true means that
// the form was added after whatever `out` held.
bool appendFoldedUnitBytes(Utf8View text, std::string& out) {
    const auto* begin = reinterpret_cast<const uchar*>(text.data);
    const uchar* end = begin + text.size;
    // Most keys are ASCII without capitals, their own form throughout.
    const uchar* rest = begin;
    while (rest != end && *rest < 0x80 && !isAsciiCapital(*rest)) ++rest;
    if (rest == end) return false;
    // Past that, a text is its own form while each letter's folded unit
    // is written exactly as the text writes that letter.
    const uchar* expect = rest;
    bool own = true;
    for (Utf8Cursor c{rest, end}; own && !c.atEnd(); c.next()) {
        const char16_t u = fold(c.unit());
        char b[3];
        const int n = encodeUnit(u, b);
        // É (C3 89) folds to é (C3 A9), so the bytes differ. A four-byte letter differs too,
        // because its surrogates are written as three bytes each.
        own = end - expect >= n && std::memcmp(expect, b, size_t(n)) == 0;
        expect += n;
    }
    if (own && expect == end) return false;
    // The part already scanned folds to itself and is copied as it stands.
    out.append(text.data, size_t(rest - begin));
    for (Utf8Cursor c{rest, end}; !c.atEnd(); c.next()) putUnit(out, fold(c.unit()));
    return true;
}

}  // namespace orv::match
