#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Punctuation removal. Signs are deleted outright, no blank takes their place,
// and everything else (letters, accents, blanks, case) is left as it is.
namespace orv::text {

// The signs the searches and the maintenance window strip, in the order they
// are removed: comma, colon, semicolon, double quote, exclamation mark,
// back quote, tilde, question mark. Apostrophes, full stops, hyphens,
// brackets, slashes, asterisks and percent signs stay.
inline constexpr QStringView kSearchPunctuation = u",:;\"!`~?";

// The text without any sign of kSearchPunctuation.
QString removePunctuation(QStringView text);

// The same removal over any list of signs, each removed wholly before the next.
QString removeSigns(QStringView text, QStringView signs);

// Removal that tells the user what it removed: the cleaned text and one
// message per sign that was found, in the order of the signs ("Punctuation
// symbol , removed from searching"; the double quote is named "for quote").
struct NoticedRemoval {
    QString text;
    QStringList messages;
};

// Comma to tilde (no question mark), as the main window's noticing remover.
inline constexpr QStringView kNoticedSearchPunctuation = u",:;\"!`~";
// The maintenance window's noticing remover also takes the full stop and the
// question mark.
inline constexpr QStringView kNoticedEditPunctuation = u",:;\"!`~.?";

NoticedRemoval removeSignsWithNotice(QStringView text, QStringView signs);

// What the main window's search-box cleaner leaves in the box: the text
// without comma, colon, semicolon, apostrophe, double quote, exclamation mark,
// back quote and tilde (the question mark stays).
inline constexpr QStringView kSearchBoxPunctuation = u",:;'\"!`~";
QString cleanSearchBoxText(QStringView text);

}  // namespace orv::text
