#include "text/SearchKeys.h"

#include "platform/VbText.h"

namespace orv::text {

QString makeSearchKey(QStringView folded, QStringView asPassed) {
    // Trim(LCase(folded)), built straight into the key.
    qsizetype b = 0, e = folded.size();
    while (b < e && folded[b] == u' ') ++b;
    while (e > b && folded[e - 1] == u' ') --e;
    QString key;
    key.reserve(e - b + kKeySeparator.size() + asPassed.size());
    key += vb::LCase(folded.mid(b, e - b));
    key += kKeySeparator;
    key += asPassed;
    return key;
}

FoldTable keyFoldTable(Lang lang) { return lang == Lang::Yoruba ? FoldTable::YorubaKey : FoldTable::Main; }

QString keyFold(Lang lang, QStringView text) {
    QString s = fold(text, keyFoldTable(lang));
    if (lang == Lang::English && s.contains(u'\'')) {
        // The English writer folds, then removes the apostrophes and folds
        // once more. A folded text folds to itself, so the second pass
        // matters only where an apostrophe stood inside a letter-and-mark
        // pair, and is skipped when there was none.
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

QString searchFold(Lang lang, QStringView text) { return lang == Lang::MyLang ? shortFold(text) : noAccentKey(text); }

QString translationFold(QStringView text) { return fold(text, FoldTable::Translation); }

QString shortFold(QStringView text) {
    QString s = removeApostrophes(text);
    foldInPlace(s, FoldTable::Short);
    return s;
}

}  // namespace orv::text
