#include "text/SearchKeys.h"

#include "platform/VbText.h"

namespace orv::text {

QString makeSearchKey(QStringView folded, QStringView asPassed) {
    QString key = vb::Trim(vb::LCase(folded));
    key.reserve(key.size() + kKeySeparator.size() + asPassed.size());
    key += kKeySeparator;
    key += asPassed;
    return key;
}

FoldTable keyFoldTable(Lang lang) {
    return lang == Lang::Yoruba ? FoldTable::YorubaKey : FoldTable::Main;
}

QString keyFold(Lang lang, QStringView text) {
    QString s = fold(text, keyFoldTable(lang));
    if (lang == Lang::English) {
        // The English writer folds, then removes the apostrophes and folds
        // once more; the second pass matters only where an apostrophe stood
        // inside a letter-and-mark pair.
        removeApostrophesInPlace(s);
        foldInPlace(s, FoldTable::Main);
    }
    return s;
}

QString searchKeyFor(Lang lang, QStringView text) {
    if (lang == Lang::MyLang) return {};
    return makeSearchKey(keyFold(lang, text), text);
}

EntrySearchKeys entrySearchKeys(QStringView english, QStringView yoruba, QStringView ibo, QStringView hausa) {
    auto key = [](Lang lang, QStringView text) { return searchKeyFor(lang, vb::LCase(vb::Trim(text))); };
    return {key(Lang::English, english), key(Lang::Yoruba, yoruba), key(Lang::Ibo, ibo), key(Lang::Hausa, hausa)};
}

QString noAccentKey(QStringView text) {
    QString s = removeApostrophes(text);
    foldInPlace(s, FoldTable::Main);
    return s;
}

QString asc77Fold(Lang lang, QStringView text) {
    QString s = fold(text, lang == Lang::Yoruba ? FoldTable::YorubaAsc77 : FoldTable::Main);
    removeApostrophesInPlace(s);
    return s;
}

QString searchFold(Lang lang, QStringView text) {
    return lang == Lang::MyLang ? shortFold(text) : noAccentKey(text);
}

QString translationFold(QStringView text) { return fold(text, FoldTable::Translation); }

QString shortFold(QStringView text) {
    QString s = removeApostrophes(text);
    foldInPlace(s, FoldTable::Short);
    return s;
}

}  // namespace orv::text
