/*
 * Lets a test write and compare reverse rows as single lines of text. putReverseRows splits each
 * line and passes it to putReverseRow, which inserts through ReverseTable; reverseRows reads the
 * columns back with its own SELECT.
 */
#include "support/ReverseTableRows.h"

#include "platform/Database.h"
#include "reverse/MeaningList.h"
#include "reverse/ReverseTable.h"

namespace orv::test {

void putReverseRow(const db::Connection& c, Lang lang, const QString& word, const QString& english, qint64 count) {
    if (count < 0) count = reverse::MeaningList(english).highestNumber();
    reverse::ReverseTable(c, lang).insert(word, english, count, reverse::reversePtag(lang, word));
}

void putReverseRows(const db::Connection& c, Lang lang, const QStringList& rows) {
    for (const QString& r : rows) {
        const QStringList f = r.split(u'|');
        // "word|English" has two fields and passes -1, so the count is worked out from the list;
        // "word|English|5" passes 5.
        putReverseRow(c, lang, f.value(0), f.value(1), f.size() > 2 ? f[2].toLongLong() : -1);
    }
}

QStringList reverseRows(const db::Connection& c, Lang lang) {
    const LanguageInfo& l = language(lang);
    db::Statement st =
        c.prepare(QStringLiteral("SELECT %1, %2, English, English_type_count, searchtag, ptag FROM %3 ORDER BY rowid")
                      .arg(l.reverseOriginal, l.reverseNoAccent, l.reverseTable));
    QStringList out;
    while (st.step()) {
        QStringList f;
        // Six is the number of columns in the SELECT above; the two must change together.
        for (int i = 0; i < 6; ++i) f << st.value(i).toString();
        out << f.join(u'|');
    }
    return out;
}

}  // namespace orv::test
