#pragma once

#include <QString>
#include <QStringView>

class QLineEdit;

namespace orv {

// Text that comes in from the user (typed, pasted, dropped, written by a
// pad) is made sound Unicode before anything translates, searches, compares
// or stores it: every noncharacter (U+FDD0 to U+FDEF, and the last two code
// points of every plane) and every surrogate without its partner becomes
// U+FFFD, the replacement character.
//
// Replaced, not removed: the field then shows the user where the pasted text
// held something that is no text, the letters on either side stay apart
// instead of joining into a word nobody typed, and what the field shows is
// what is stored and read back (the database and the toolkit read such code
// points as U+FFFD themselves). No typed text can then hold the mark the
// translations give their own tokens, which is a noncharacter.
class TypedText {
public:
    static constexpr QChar kReplacement{0xFFFD};

    static bool isNoncharacter(char32_t c) { return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE; }
    static bool isClean(QStringView text);
    // `text` cleaned as above. `cursor`, a position in `text`, is moved to
    // the same place in the result.
    static QString clean(QStringView text, qsizetype* cursor = nullptr);

    // Well-formed UTF-16: only surrogates without their partner become
    // U+FFFD; noncharacters, which the program's own texts may hold, stay.
    static QString wellFormed(const QString& text);

    // From now on `field` cleans every text that comes into it as it comes,
    // keeping the cursor where it was: what the user pastes or types, and
    // what the program writes into it.
    static void guard(QLineEdit* field);
};

}  // namespace orv
