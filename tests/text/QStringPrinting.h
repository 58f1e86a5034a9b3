#pragma once

#include <QString>
#include <QList>
#include <QStringView>
#include <ostream>

// Failure messages show texts as UTF-8 with every code point outside ASCII
// spelled out, so that a combining mark left behind a letter is visible.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"';
    for (const char32_t c : s.toUcs4()) {
        if (c >= 0x20 && c < 0x7F)
            *os << char(c);
        else
            *os << "<U+" << QString::number(uint(c), 16).toUpper().rightJustified(4, u'0').toStdString() << '>';
    }
    *os << '"';
}
