/*
 * Turns dotted text into number lists and orders them. The two text-level questions parse both
 * sides before they compare, so malformed text never reaches the numeric comparison.
 */
#include "update/VersionNumber.h"

namespace orv::update {

namespace {
// More digits than a version part ever needs; keeps the value in range.
constexpr int kMaxPartDigits = 9;
}  // namespace

std::optional<VersionNumber> VersionNumber::parse(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    VersionNumber v;
    for (const QStringView part : QStringView(t).split(u'.')) {
        // The split keeps empty parts, so "1." fails here. Nine digits give at most 999999999,
        // which fits a quint32 without wrapping.
        if (part.isEmpty() || part.size() > kMaxPartDigits) return std::nullopt;
        quint32 n = 0;
        for (const QChar c : part) {
            if (c < u'0' || c > u'9') return std::nullopt;
            n = n * 10 + quint32(c.unicode() - u'0');
        }
        v.parts.append(n);
    }
    return v;
}

int compare(const VersionNumber& a, const VersionNumber& b) {
    const qsizetype n = std::max(a.parts.size(), b.parts.size());
    for (qsizetype i = 0; i < n; ++i) {
        // The shorter version is padded with zeros: 1.2 against 1.2.1 ties twice, then 0 < 1 gives
        // -1.
        const quint32 x = i < a.parts.size() ? a.parts[i] : 0;
        const quint32 y = i < b.parts.size() ? b.parts[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

bool isNewer(const QString& latest, const QString& installed) {
    const auto l = VersionNumber::parse(latest);
    const auto i = VersionNumber::parse(installed);
    return l && i && compare(*l, *i) > 0;
}

bool isSameVersion(const QString& a, const QString& b) {
    // Equal texts match even when neither parses, such as "beta" twice.
    if (a == b) return true;
    const auto x = VersionNumber::parse(a);
    const auto y = VersionNumber::parse(b);
    return x && y && compare(*x, *y) == 0;
}

}  // namespace orv::update
