/*
 * Holds the fixed texts of a translation from English in one table and picks the row for the
 * target language. Small helpers put the language's name into sentences that are otherwise the
 * same, while the remaining texts are spelled out per row because their blanks and colons differ.
 */
#include "translation/FromEnglishWording.h"

#include "platform/AppError.h"

namespace orv::translation {

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// The caller supplies the spelling of the name, since one language can need two: the Hausa row
// passes "hausa" for a non-number and "Hausa" for an unknown prefix.
QString pleaseSelect(const char* language) {
    return QStringLiteral("Please select a number prefix to the matching translated %1 language of choice")
        .arg(s(language));
}

QString untranslated(const char* language) {
    return QStringLiteral(
               "     : HAS NO TRANSLATED meaning in this %1 Database.  This word is now prefixed with ** in Translated "
               "Data to alert you.")
        .arg(s(language));
}

QString translatedTo(const char* language) {
    return QStringLiteral("      :TRANSLATED TO %1 LANGUAGE:      ").arg(s(language));
}

}  // namespace

// The rows are filled by position, so their texts must keep the order of the struct's fields. The
// table is built once, on the first call, and the returned reference stays valid after it.
const FromEnglishWording& fromEnglishWording(Lang target) {
    // Yoruba, Ibo, Hausa, MyLang. The interactive MyLang run asks through an
    // input box and has messages of its own; it shares only the empty-input
    // words, the no-translation notice and the refusals.
    static const FromEnglishWording table[] = {
        {s("yoruba"), s("Yoruba"), s("Word/Phrase :   "), s("   : HAS NO TRANSLATED DATA   "),
         s("  : WITH DESCRIPTION OF   "), s("   TRANSLATED TO :  "), translatedTo("YORUBA"), pleaseSelect("yoruba"),
         pleaseSelect("Yoruba"), untranslated("Yoruba")},
        {s("Ibo"), s("ibo"), s("Word/Phrase :   "), s("   : HAS NO TRANSLATED DATA   "),
         s("  : WITH DESCRIPTION OF   "), s("   TRANSLATED TO :  "), translatedTo("ibo"), pleaseSelect("ibo"),
         pleaseSelect("ibo"), untranslated("ibo")},
        {s("hausa"), s("Hausa"), s("Word/Phrase :  "), s("  : HAS NO TRANSLATED DATA :  "),
         s("  : WITH DESCRIPTION OF :  "), s("  : TRANSLATED TO :  "), translatedTo("HAUSA"), pleaseSelect("hausa"),
         pleaseSelect("Hausa"), untranslated("Hausa")},
        {s("MyLang"), s("Mylang"), s("Word/Phrase :   "), s("  : HAS NO TRANSLATED DATA :  "), QString(), QString(),
         QString(), pleaseSelect("Mylang"), pleaseSelect("Mylang"), QString()},
    };
    // The indexes follow the row order above; moving a row means changing its case too.
    switch (target) {
        case Lang::Yoruba:
            return table[0];
        case Lang::Ibo:
            return table[1];
        case Lang::Hausa:
            return table[2];
        case Lang::MyLang:
            return table[3];
        case Lang::English:
            break;
    }
    // Reached for English, and for a value that matches no case.
    throw AppError(err::Unspecified, QStringLiteral("Translation"),
                   QStringLiteral("No translation from English into English."));
}

}  // namespace orv::translation
