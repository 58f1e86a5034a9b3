#include "translation/FromEnglishWording.h"

#include "platform/AppError.h"

namespace orv::translation {

namespace {

QString pleaseSelect(const char* language) {
    return QStringLiteral("Please select a number prefix to the matching translated %1 language of choice")
        .arg(QString::fromLatin1(language));
}

QString untranslated(const char* language) {
    return QStringLiteral(
               "     : HAS NO TRANSLATED meaning in this %1 Database.  This word is now prefixed with ** in Translated "
               "Data to alert you.")
        .arg(QString::fromLatin1(language));
}

FromEnglishWording yoruba() {
    FromEnglishWording w;
    w.emptyAutomatic = QStringLiteral("yoruba");
    w.emptyInteractive = QStringLiteral("Yoruba");
    w.noTranslationBefore = QStringLiteral("Word/Phrase :   ");
    w.noTranslationAfter = QStringLiteral("   : HAS NO TRANSLATED DATA   ");
    w.plainDescription = QStringLiteral("  : WITH DESCRIPTION OF   ");
    w.plainTranslatedTo = QStringLiteral("   TRANSLATED TO :  ");
    w.translatedToLabel = QStringLiteral("      :TRANSLATED TO YORUBA LANGUAGE:      ");
    w.notANumber = pleaseSelect("yoruba");
    w.noSuchPrefix = pleaseSelect("Yoruba");
    w.untranslatedWord = untranslated("Yoruba");
    return w;
}

FromEnglishWording ibo() {
    FromEnglishWording w = yoruba();
    w.emptyAutomatic = QStringLiteral("Ibo");
    w.emptyInteractive = QStringLiteral("ibo");
    w.translatedToLabel = QStringLiteral("      :TRANSLATED TO ibo LANGUAGE:      ");
    w.notANumber = pleaseSelect("ibo");
    w.noSuchPrefix = pleaseSelect("ibo");
    w.untranslatedWord = untranslated("ibo");
    return w;
}

FromEnglishWording hausa() {
    FromEnglishWording w;
    w.emptyAutomatic = QStringLiteral("hausa");
    w.emptyInteractive = QStringLiteral("Hausa");
    w.noTranslationBefore = QStringLiteral("Word/Phrase :  ");
    w.noTranslationAfter = QStringLiteral("  : HAS NO TRANSLATED DATA :  ");
    w.plainDescription = QStringLiteral("  : WITH DESCRIPTION OF :  ");
    w.plainTranslatedTo = QStringLiteral("  : TRANSLATED TO :  ");
    w.translatedToLabel = QStringLiteral("      :TRANSLATED TO HAUSA LANGUAGE:      ");
    w.notANumber = pleaseSelect("hausa");
    w.noSuchPrefix = pleaseSelect("Hausa");
    w.untranslatedWord = untranslated("Hausa");
    return w;
}

// The interactive MyLang run asks through an input box and has messages of
// its own; it shares only the empty-input words and the refusal.
FromEnglishWording myLang() {
    FromEnglishWording w;
    w.emptyAutomatic = QStringLiteral("MyLang");
    w.emptyInteractive = QStringLiteral("Mylang");
    w.noTranslationBefore = QStringLiteral("Word/Phrase :   ");
    w.noTranslationAfter = QStringLiteral("  : HAS NO TRANSLATED DATA :  ");
    w.notANumber = pleaseSelect("Mylang");
    w.noSuchPrefix = pleaseSelect("Mylang");
    return w;
}

}  // namespace

const FromEnglishWording& fromEnglishWording(Lang target) {
    static const FromEnglishWording y = yoruba(), i = ibo(), h = hausa(), m = myLang();
    switch (target) {
        case Lang::Yoruba:
            return y;
        case Lang::Ibo:
            return i;
        case Lang::Hausa:
            return h;
        case Lang::MyLang:
            return m;
        case Lang::English:
            break;
    }
    throw AppError(err::Unspecified, QStringLiteral("Translation"),
                   QStringLiteral("No translation from English into English."));
}

}  // namespace orv::translation
