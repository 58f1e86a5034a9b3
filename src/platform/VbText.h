#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// String helpers with the classic desktop-BASIC semantics the dictionary's
// stored data was written with: positions are 1-based and count UTF-16 units,
// Trim removes the blank (U+0020) only, case changes never change a length.
namespace orv::vb {

QString Trim(QStringView s);
QString LTrim(QStringView s);
QString RTrim(QStringView s);
QString LCase(QStringView s);
QString UCase(QStringView s);

// 1-based position of `needle` in `hay` at or after `start`, 0 when absent.
// An empty needle is found at `start` (when start <= Len(hay) + 1).
qsizetype InStr(qsizetype start, QStringView hay, QStringView needle);
inline qsizetype InStr(QStringView hay, QStringView needle) { return InStr(1, hay, needle); }
// 1-based position of the last `needle`, 0 when absent.
qsizetype InStrRev(QStringView hay, QStringView needle);

QString Left(QStringView s, qsizetype n);
QString Right(QStringView s, qsizetype n);
QString Mid(QStringView s, qsizetype start);
QString Mid(QStringView s, qsizetype start, qsizetype length);
inline qsizetype Len(QStringView s) { return s.size(); }

// Literal, case-sensitive replacement of every occurrence.
QString Replace(QStringView s, QStringView find, QStringView with);

// Number of occurrences of `needle` in `hay`, counted left to right without
// overlap ("aaaa" holds "aa" twice). 0 for an empty needle.
qsizetype Count(QStringView hay, QStringView needle);

// The pieces of `s` between the delimiters, empty pieces kept; an empty text
// gives no pieces at all, an empty delimiter the whole text as one piece.
QStringList Split(QStringView s, QStringView delimiter = u" ");

// Numbers as the user types them, read and written the same way whatever
// the machine's locale: blanks around, an optional sign, digits with at most
// one full stop as the decimal separator, an optional exponent ("1e3").
std::optional<double> ParseNumber(QStringView s);
inline bool IsNumeric(QStringView s) { return ParseNumber(s).has_value(); }
// A whole number without a decimal separator, anything else with a full stop
// and as few digits as read back to the same value.
QString NumberText(double value);

// Doubles every apostrophe, for the rare place where a literal goes into a
// criterion text rather than a bound value.
QString QuoteLiteral(QStringView s);

}  // namespace orv::vb
