#pragma once

#include <QString>
#include <array>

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

}  // namespace orv
