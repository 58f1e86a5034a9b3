#pragma once

#include <QString>
#include <QStringView>

namespace orv::translation {

// The translation fields' own punctuation scheme: leaving the translation
// input turns fifteen signs into blank-padded marker words, and every change
// of the output field turns the marker words back into signs. The marker
// words are spelled exactly as stored texts and other windows expect them.
class PunctuationMarkerWords {
public:
    // The input field's rules, in order: "#" " ashcharater ", ... "," " commachar ".
    // Returns the text with every rule applied (the letters' case kept).
    static QString toWords(QStringView text);

    // The output field's rules: two blanks become one, and blanks before a
    // marker word, the word and the one blank after it become its sign and a
    // blank. Rules are applied until none matches, the lowest-numbered first
    // each time; `rewrites` counts the applications.
    struct Restored {
        QString text;
        int rewrites = 0;
    };
    static Restored toSigns(QStringView text);

    // Whether `word` is one of the fifteen marker words (exact).
    static bool isMarkerWord(QStringView word);
    // Whether `text` ends with one of them (where the output field's rules
    // would take it if a blank came next).
    static bool endsWithMarkerWord(QStringView text);
};

// The search box when it loses the focus: trimmed of blanks, and one leading
// per-cent sign removed (`refusedPercent` tells the caller to say so).
struct SearchBoxText {
    QString text;
    bool refusedPercent = false;
};
SearchBoxText leaveSearchBox(QStringView text);

}  // namespace orv::translation
