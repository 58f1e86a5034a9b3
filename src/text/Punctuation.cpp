/*
 * Deletes listed signs from a text one sign at a time, either silently or with a message for each
 * sign that was present. Both ways work on a copy, so the caller's text is unchanged.
 */
#include "text/Punctuation.h"

namespace orv::text {

namespace {

QString noticeFor(QChar sign) {
    // Two blanks after the first word, as the users have always seen it.
    if (sign == u'"') return QStringLiteral("Punctuation  symbol for quote removed from searching");
    return QStringLiteral("Punctuation  symbol ") + sign + QStringLiteral(" removed from searching");
}

}  // namespace

QString removeSigns(QStringView text, QStringView signs) {
    QString s = text.toString();
    for (const QChar sign : signs)
        if (s.contains(sign)) s.remove(sign);
    return s;
}

QString removePunctuation(QStringView text) { return removeSigns(text, kSearchPunctuation); }

NoticedRemoval removeSignsWithNotice(QStringView text, QStringView signs) {
    NoticedRemoval r{text.toString(), {}};
    for (const QChar sign : signs) {
        // One message covers every occurrence: "a,b,c" becomes "abc" with a single notice for the
        // comma.
        if (!r.text.contains(sign)) continue;
        r.text.remove(sign);
        r.messages << noticeFor(sign);
    }
    return r;
}

QString cleanSearchBoxText(QStringView text) { return removeSigns(text, kSearchBoxPunctuation); }

}  // namespace orv::text
