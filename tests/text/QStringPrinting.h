#pragma once

#include <QString>
#include <QList>
#include <QStringView>
#include <ostream>

// Failure messages show texts as UTF-8 with every code point outside ASCII
// spelled out, so that a combining mark left behind a letter is visible; a
// surrogate without its partner is spelled out as itself.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"';
    for (qsizetype i = 0; i < s.size(); ++i) {
        char32_t c = s[i].unicode();
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(s[i], s[i + 1]);
            ++i;
        }
        if (c >= 0x20 && c < 0x7F)
            *os << char(c);
        else
            *os << "<U+" << QString::number(uint(c), 16).toUpper().rightJustified(4, u'0').toStdString() << '>';
    }
    *os << '"';
}
