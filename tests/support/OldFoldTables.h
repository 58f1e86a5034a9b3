#pragma once

#include <QString>
#include <vector>

#include "dictionary/Languages.h"
#include "text/SearchKeys.h"

// The main and Yoruba fold tables as dictionaries were keyed before they
// learned the dotted e, s and n and the removal of combining marks, written
// out here as data: keys of texts without those letters must stay exactly
// what these tables give, and a dictionary "made before the change" is one
// whose keys these tables wrote.
namespace orv::test::old {

struct Step {
    const char16_t* from;
    char16_t to;
};

inline const std::vector<Step>& mainTable() {
    static const std::vector<Step> t = {
        {u"\u00E0", u'a'}, {u"\u00E1", u'a'}, {u"\u00E3", u'a'},       {u"\u1EA1", u'a'},       {u"\u00E9", u'e'},
        {u"\u00E8", u'e'}, {u"\u1EBD", u'e'}, {u"\u0119", u'e'},       {u"\u00EA", u'e'},       {u"\u00ED", u'i'},
        {u"\u00EC", u'i'}, {u"\u00F1", u'n'}, {u"\u0144", u'n'},       {u"\u00F2", u'o'},       {u"\u00F3", u'o'},
        {u"\u00F5", u'o'}, {u"\u1ECD", u'o'}, {u"\u00FA", u'u'},       {u"\u00F9", u'u'},       {u"\u1EE5", u'u'},
        {u"\u00FD", u'y'}, {u"\u1EF9", u'y'}, {u"\u1ECD\u0301", u'o'}, {u"\u1EB9\u0300", u'e'}, {u"\u1EB9\u0301", u'e'},
        {u"\u0253", u'b'}, {u"\u0257", u'd'}, {u"\u1ECB", u'i'},       {u"\u0199", u'k'},       {u"\u1ECD\u0300", u'o'},
    };
    return t;
}

// The Yoruba key table: main steps 1-16, the two tone pairs of the dotted o,
// then main steps 17-30 without its step 23. (The Yoruba folded-copy table
// keeps step 23, which can no longer match, and so gives the same results.)
inline const std::vector<Step>& yorubaTable() {
    static const std::vector<Step> t = [] {
        const auto& m = mainTable();
        std::vector<Step> y(m.begin(), m.begin() + 16);
        y.push_back({u"\u1ECD\u0301", u'o'});
        y.push_back({u"\u1ECD\u0300", u'o'});
        for (size_t i = 16; i < m.size(); ++i)
            if (i != 22) y.push_back(m[i]);
        return y;
    }();
    return t;
}

inline QString fold(QString s, const std::vector<Step>& table) {
    for (const Step& st : table) s.replace(QString::fromUtf16(st.from), QString(QChar(st.to)));
    return s;
}

inline QString noAccentKey(const QString& text) { return fold(QString(text).remove(u'\''), mainTable()); }

inline QString searchKeyFor(Lang lang, const QString& text) {
    QString f = fold(text, lang == Lang::Yoruba ? yorubaTable() : mainTable());
    if (lang == Lang::English) f = fold(f.remove(u'\''), mainTable());
    return text::makeSearchKey(f, text);
}

inline QString asc77Fold(Lang lang, const QString& text) {
    return fold(text, lang == Lang::Yoruba ? yorubaTable() : mainTable()).remove(u'\'');
}

}  // namespace orv::test::old
