#pragma once

#include <QString>

#include "dictionary/Languages.h"

namespace orv::translation {

// The texts a translation from English shows, per target language. They are
// the program's own wording, kept letter for letter (capitals, blanks and
// spelling included), and they differ between the languages in small ways.
struct FromEnglishWording {
    QString emptyAutomatic;    // word ending the empty-input message of the automatic run
    QString emptyInteractive;  // ... of the interactive run

    // Interactive phrase messages, joined with the phrase (E), its
    // description (D) and its translation (X).
    QString noTranslationBefore;  // + E +
    QString noTranslationAfter;   // + X
    QString plainDescription;     // "ENGLISH LANGUAGE :  " + E + this + D
    QString plainTranslatedTo;    // + X
    QString translatedToLabel;    // "... :WITH DESCRIPTION OF: ... " + D + this + X + " "
    QString notANumber;           // title "Translated Word/Phrase"
    QString noSuchPrefix;         // the application's title
    QString untranslatedWord;     // "WORD :     " + word + this
};

// Yoruba, Ibo, Hausa and MyLang; any other language is a programming error.
const FromEnglishWording& fromEnglishWording(Lang target);

}  // namespace orv::translation
