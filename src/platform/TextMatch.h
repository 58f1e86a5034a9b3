#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <string>

// Case-blind comparison and LIKE matching over the whole of Unicode.
// Case folding is simple (one UTF-16 unit to one), accents are significant
// and nothing is normalised: "Ọ" equals "ọ" but not "O".
namespace orv::match {

char16_t fold(char16_t c);
QString folded(QStringView s);

// <0, 0, >0 like strcmp, comparing the case-folded texts unit by unit.
int compareNoCase(QStringView a, QStringView b);
inline bool equalNoCase(QStringView a, QStringView b) { return a.size() == b.size() && compareNoCase(a, b) == 0; }

struct LikeSyntax {
    char16_t anyRun1 = u'%';
    char16_t anyRun2 = u'%';  // a second spelling of "any run" (Find accepts `*`)
    char16_t anyOne = 0;      // 0: no single-character wildcard
    char16_t escape = 0;      // 0: no escape character
};

inline constexpr LikeSyntax kSqlLike{u'%', u'%', u'_', 0};
inline constexpr LikeSyntax kFindLike{u'%', u'*', 0, 0};

// Whole-value match of `text` against `pattern`, case-blind. `pattern` must
// already be folded (see folded()) so repeated matches fold it once.
bool likeFolded(QStringView text, QStringView foldedPattern, const LikeSyntax& syntax);
// The same for one-byte (Latin-1) text and for UTF-8 text, which the entry
// snapshot keeps; UTF-8 is decoded only as far as the comparison reads.
struct Utf8View {
    const char* data;
    qsizetype size;
};
bool likeFolded(QLatin1StringView text, QStringView foldedPattern, const LikeSyntax& syntax);
bool likeFolded(Utf8View text, QStringView foldedPattern, const LikeSyntax& syntax);
int compareNoCase(QLatin1StringView a, QStringView b);
int compareNoCase(Utf8View a, QStringView b);
inline bool equalNoCase(QLatin1StringView a, QStringView b) { return a.size() == b.size() && compareNoCase(a, b) == 0; }
inline bool equalNoCase(Utf8View a, QStringView b) { return compareNoCase(a, b) == 0; }

// The literal of a folded pattern that asks for it anywhere in the text (one
// or more "any run" on each side and no wildcard between), or nothing for
// any other pattern. A pattern of "any run" alone gives an empty literal.
std::optional<QStringView> containedLiteral(QStringView foldedPattern, const LikeSyntax& syntax);

// Text as likeFolded reads it, each UTF-16 unit folded and written on its
// own in UTF-8 (a surrogate alone in three bytes). The encoding is one unit
// to one byte sequence and no sequence starts inside another, so one text
// holds the units of another exactly when it holds its bytes: a plain byte
// search then stands in for a whole-unit match.
std::string foldedUnitBytes(QStringView foldedText);
// The same for stored UTF-8 (read as likeFolded reads it), appended to
// `out`; false, with nothing appended, when the stored bytes already are
// that form (every letter folds to itself and is written the shortest way
// within the 16-bit range), as most search keys are.
bool appendFoldedUnitBytes(Utf8View text, std::string& out);

inline bool like(QStringView text, QStringView pattern, const LikeSyntax& syntax) {
    return likeFolded(text, folded(pattern), syntax);
}

}  // namespace orv::match
