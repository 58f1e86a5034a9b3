#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// Text rules of the translation from English. A sentence being translated
// is held with a blank at each end, so that every word and phrase stands
// between blanks; matching is literal and case-sensitive (a translation put
// in upper case can no longer be matched by a later, shorter phrase).
namespace orv::translation {

// Replaces every occurrence of `word` (a blank, the word and a blank, as
// standsIn() finds it), with its two blanks, by `with`, from left to right.
// Unlike replaceWhole(), the blanks go with the word: `with` brings its own,
// and their number is kept as it comes. An occurrence may begin on the blank that ended the
// previous one ("very very"): that blank, the last unit of the previous
// replacement, goes with the next occurrence. The text put in is not
// searched again.
QString replaceOccurrences(QStringView text, QStringView word, QStringView with);

// Each pair of blanks becomes one, pairs taken from left to right in a
// single pass: three blanks become two, four become two.
QString collapseBlankPairs(QStringView text);

// The first alternative of a stored translation that holds "<", with the
// blank before it and the blank after it: "<1.1> aaa <1.2> bbb" gives
// " aaa ", "<1.1> aaa" gives " aaa  ". Alternatives end only where "<"
// follows a blank. A translation whose cut would be empty (a "<" with no ">"
// after it) is taken whole between blanks, and a cut always has its blanks,
// so the words around the phrase never run together.
QString firstTranslationChoice(QStringView translation);

// `text` with a blank at each end, added only where it has none.
QString withBlanks(QString text);

// The alternative that the number tag of `number` leads in `padded` (a
// translation with a blank at each end): the text after the tag's ">" up to
// and with the blank in front of the next "<" that follows a blank, or to the
// end. The tag is "<", the number in its shortest form and ">" ("<2.1>" for
// 2.10 or 02.1); a tag written longer ("<2.10>") is found by its value.
// A number of zero or less gives the whole text. Nothing when no tag holds
// the number.
std::optional<QString> alternativeFor(QStringView padded, double number);

// The number between the first "<" and the first ">" after it, when it
// reads as one.
std::optional<double> firstPrefixNumber(QStringView translation);

// What replaces a phrase whose English is missing or empty, in either
// direction: " ( " + E + " )* ".
QString noTranslationMark(QStringView e);

}  // namespace orv::translation
