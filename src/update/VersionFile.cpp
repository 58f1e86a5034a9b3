/*
 * Reads a version file up to its size cap and cuts the first item out of the decoded text.
 */
#include "update/VersionFile.h"

#include <QFile>

namespace orv::update {

QString firstItem(const QByteArray& data) {
    QString text = QString::fromUtf8(data.left(kVersionFileCap));
    // A byte order mark is not a blank, so left in place it would stop the skip below.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    while (i < n && blank(text[i])) ++i;
    if (i < n && text[i] == u'"') {
        const qsizetype start = i + 1;
        qsizetype end = start;
        while (end < n && text[end] != u'"' && text[end] != u'\r' && text[end] != u'\n') ++end;
        // Commas and blanks inside quotes stay, and a missing closing quote ends the item at the
        // line end.
        return text.mid(start, end - start);
    }
    qsizetype end = i;
    while (end < n && text[end] != u',' && text[end] != u'\r' && text[end] != u'\n') ++end;
    while (end > i && (text[end - 1] == u' ' || text[end - 1] == u'\t')) --end;
    return text.mid(i, end - i);
}

QString readFirstItem(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return firstItem(f.read(kVersionFileCap));
}

}  // namespace orv::update
