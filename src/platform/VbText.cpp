/*
 * Trims, cuts, searches, splits and converts text by positions that start at 1, on top of Qt's
 * string functions, which count from 0. The searches add 1 to Qt's index, so that Qt's -1 for
 * "absent" can become 0, and the cutting functions bring out-of-range arguments into range before
 * Qt sees them. ParseNumber checks the whole text against its own small grammar first and only
 * then lets the C locale convert it. No function here keeps state between calls.
 */
#include "platform/VbText.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace orv::vb {

namespace {
constexpr QChar kBlank = u' ';
}

QString LTrim(QStringView s) {
    qsizetype i = 0;
    while (i < s.size() && s[i] == kBlank) ++i;
    return s.mid(i).toString();
}

QString RTrim(QStringView s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == kBlank) --n;
    return s.left(n).toString();
}

QString Trim(QStringView s) {
    // The second loop stops at b, so a text of blanks only ends with b == e and gives an empty
    // result.
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == kBlank) ++b;
    while (e > b && s[e - 1] == kBlank) --e;
    return s.mid(b, e - b).toString();
}

// Case mapping one UTF-16 unit at a time keeps the length (QString::toLower
// may expand a letter, e.g. U+0130, into two units).
QString LCase(QStringView s) {
    QString out(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        out[i] = c.isSurrogate() ? c : c.toLower();
    }
    return out;
}

// Works unit by unit as LCase does, so "ß" stays one unit where QString::toUpper would make it
// "SS".
QString UCase(QStringView s) {
    QString out(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // Half of a surrogate pair has no case of its own, so letters outside the basic plane keep
        // theirs.
        out[i] = c.isSurrogate() ? c : c.toUpper();
    }
    return out;
}

qsizetype InStr(qsizetype start, QStringView hay, QStringView needle) {
    if (start < 1) start = 1;
    if (start > hay.size() + 1) return 0;
    // Tested after the range check, so in "abc" an empty needle is found at 4 but not at 5.
    if (needle.isEmpty()) return start;
    const qsizetype at = hay.indexOf(needle, start - 1);
    return at < 0 ? 0 : at + 1;
}

qsizetype InStrRev(QStringView hay, QStringView needle) {
    if (needle.isEmpty()) return hay.size();
    const qsizetype at = hay.lastIndexOf(needle);
    return at < 0 ? 0 : at + 1;
}

// QStringView::left takes a negative count as the whole text, hence the lower bound of 0.
QString Left(QStringView s, qsizetype n) { return s.left(std::max<qsizetype>(0, n)).toString(); }

QString Right(QStringView s, qsizetype n) {
    n = std::clamp<qsizetype>(n, 0, s.size());
    return s.right(n).toString();
}

QString Mid(QStringView s, qsizetype start) {
    if (start < 1) start = 1;
    if (start > s.size()) return {};
    return s.mid(start - 1).toString();
}

QString Mid(QStringView s, qsizetype start, qsizetype length) {
    if (start < 1) start = 1;
    // A length of -1 would mean "to the end" to QStringView::mid, so it is caught here.
    if (start > s.size() || length <= 0) return {};
    return s.mid(start - 1, length).toString();
}

QString Replace(QStringView s, QStringView find, QStringView with) {
    QString out = s.toString();
    // Qt would insert the new text between the characters for an empty search text; here the text
    // stays unchanged.
    if (!find.isEmpty()) out.replace(find.toString(), with.toString(), Qt::CaseSensitive);
    return out;
}

qsizetype Count(QStringView hay, QStringView needle) {
    // An empty needle would be found at the same place again and again, and the loop below would
    // not end.
    if (needle.isEmpty()) return 0;
    qsizetype n = 0;
    for (qsizetype at = hay.indexOf(needle); at >= 0; at = hay.indexOf(needle, at + needle.size())) ++n;
    return n;
}

QStringList Split(QStringView s, QStringView delimiter) {
    if (s.isEmpty()) return {};
    if (delimiter.isEmpty()) return {s.toString()};
    QStringList out;
    qsizetype from = 0;
    for (qsizetype at = s.indexOf(delimiter); at >= 0; at = s.indexOf(delimiter, from)) {
        out << s.mid(from, at - from).toString();
        from = at + delimiter.size();
    }
    // The rest goes in even when empty: "a b " split at blanks gives "a", "b" and "".
    out << s.mid(from).toString();
    return out;
}

namespace {
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Digits with at most one full stop; at least one digit. Returns the end.
qsizetype scanMantissa(QStringView t, qsizetype i, bool& ok) {
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        if (isDigit(t[i])) {
            digits = true;
        } else if (t[i] == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // The scan accepts "5." and ".5" but not "." alone; for "1.2.3" it stops at the second full
    // stop and leaves the caller to refuse the rest.
    ok = digits;
    return i;
}
}  // namespace

std::optional<double> ParseNumber(QStringView s) {
    const QString t = Trim(s);
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    bool ok = false;
    i = scanMantissa(t, i, ok);
    if (!ok) return std::nullopt;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
        const qsizetype digitsFrom = i;
        while (i < t.size() && isDigit(t[i])) ++i;
        // An exponent mark needs digits, so "1e" and "1e+" are no numbers.
        if (i == digitsFrom) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    bool converted = false;
    const double v = QLocale::c().toDouble(t, &converted);
    if (!converted || !std::isfinite(v)) return std::nullopt;
    return v;
}

QString NumberText(double value) {
    // Below 1e15 a whole double is exact and fits qint64; the cast also turns -0.0 into "0".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
}

QString QuoteLiteral(QStringView s) { return Replace(s, u"'", u"''"); }

}  // namespace orv::vb
