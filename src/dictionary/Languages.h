#pragma once

#include <QString>
#include <array>

#include "platform/AppError.h"

namespace orv {

enum class Lang { English, Yoruba, Ibo, Hausa, MyLang };

// Everything that differs between the dictionary's languages, so that the
// routines the program runs once per language are written once.
struct LanguageInfo {
    Lang id;
    QString name;          // stored form and media file part: "Yoruba", "Ibo", "MyLang"
    QString caption;       // on screen: "Igbo" for Ibo, "Other Lang" for MyLang
    QString tag;           // lower-case tag the searches put into `exttest`
    QString textColumn;    // ENGYOR column of the text: "English", "Yoruba", ...
    QString searchColumn;  // its search key column
    QString soundColumn;   // pronunciation path
    QString dialogColumn;  // dialogue path
    QString videoColumn;   // multimedia path ("" for MyLang)
    QString soundFlag;     // "YES"/"NO" columns ("" for MyLang)
    QString dialogFlag;
    QString videoFlag;
    QString reverseTable;  // "" for English
    QString reverseOriginal;
    QString reverseNoAccent;
};

const LanguageInfo& language(Lang id);

// All five, English first.
const std::array<Lang, 5>& allLanguages();

// The one of four values that belongs to a language with a reverse
// dictionary; English has none, and asking for it is a caller's mistake.
template <typename T>
const T& byReverseLanguage(Lang lang, const T& yoruba, const T& ibo, const T& hausa, const T& mylang,
                           long errorNumber, const QString& source) {
    switch (lang) {
        case Lang::Yoruba:
            return yoruba;
        case Lang::Ibo:
            return ibo;
        case Lang::Hausa:
            return hausa;
        case Lang::MyLang:
            return mylang;
        case Lang::English:
            break;
    }
    throw AppError(errorNumber, source, QStringLiteral("English has no reverse dictionary."));
}

// The one of three values that belongs to a language with a translation
// the program folds and quizzes (Yoruba, Ibo, Hausa); nullptr for English
// and the user's language, which have none.
template <typename T>
T* byTranslationLanguage(Lang lang, T* yoruba, T* ibo, T* hausa) {
    if (lang == Lang::English || lang == Lang::MyLang) return nullptr;
    T* const none = nullptr;
    return byReverseLanguage(lang, yoruba, ibo, hausa, none, err::Unspecified, QStringLiteral("byTranslationLanguage"));
}

}  // namespace orv
