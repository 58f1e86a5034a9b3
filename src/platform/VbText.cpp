#include "platform/VbText.h"

#include <algorithm>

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

QString UCase(QStringView s) {
    QString out(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        out[i] = c.isSurrogate() ? c : c.toUpper();
    }
    return out;
}

qsizetype InStr(qsizetype start, QStringView hay, QStringView needle) {
    if (start < 1) start = 1;
    if (start > hay.size() + 1) return 0;
    if (needle.isEmpty()) return start;
    const qsizetype at = hay.indexOf(needle, start - 1);
    return at < 0 ? 0 : at + 1;
}

qsizetype InStrRev(QStringView hay, QStringView needle) {
    if (needle.isEmpty()) return hay.size();
    const qsizetype at = hay.lastIndexOf(needle);
    return at < 0 ? 0 : at + 1;
}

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
    if (start > s.size() || length <= 0) return {};
    return s.mid(start - 1, length).toString();
}

QString Replace(QStringView s, QStringView find, QStringView with) {
    QString out = s.toString();
    if (!find.isEmpty()) out.replace(find.toString(), with.toString(), Qt::CaseSensitive);
    return out;
}

QString QuoteLiteral(QStringView s) { return Replace(s, u"'", u"''"); }

}  // namespace orv::vb
