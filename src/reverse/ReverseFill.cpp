#include "reverse/ReverseFill.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <algorithm>
#include <vector>

#include "platform/Database.h"
#include "platform/VbText.h"
#include "reverse/Alternatives.h"
#include "reverse/MeaningList.h"
#include "reverse/ReverseTable.h"
#include "reverse/ReverseUpkeep.h"

namespace orv::reverse {

namespace {

// One word's row as the adder would leave it. While no meaning holds a "#"
// the list is "#1# a #2# b ..." and its meanings are kept in a set, so an
// append costs the same however long the list is; any other list is edited
// as a parsed MeaningList, exactly as the adder edits it.
struct FillRow {
    QString word;
    QString english;
    qint64 count = 1;
    qint64 ptag = 0;
    bool plain = true;
    QSet<QString> meanings;
};

// A word as the table's `=` on the word column compares it: the column's
// collation is blind to the case of ASCII letters only.
QString nocaseKey(QStringView word) {
    QString k = word.toString();
    for (QChar& c : k)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
    return k;
}

// One language's table being built: rows in the order the adder would
// insert them, found the way ReverseTable::rowsOf finds them.
class TableBuilder {
public:
    explicit TableBuilder(Lang lang) : lang_(lang) {}

    // ReverseRows::add for a new entry, quiet.
    void add(const QString& word, const QString& english) {
        const QString w = vb::LCase(vb::Trim(word));
        const QString e = vb::LCase(vb::Trim(english));
        if (w.isEmpty() || e.isEmpty()) return;
        // A Yoruba, Igbo or Hausa word with an apostrophe is found by its
        // key among the rows of the very same word; any other by its word,
        // case-blind.
        const bool byKey = lang_ != Lang::MyLang && word.contains(u'\'');
        const QHash<QString, qsizetype>& index = byKey ? byWord_ : byFolded_;
        const auto found = index.constFind(byKey ? w : nocaseKey(vb::Trim(word)));
        if (found != index.cend()) {
            append(*found, w, e);
            return;
        }
        FillRow r;
        r.word = w;
        r.english = QStringLiteral("#1# ") + e;
        r.ptag = reversePtag(lang_, w);
        r.plain = !e.contains(u'#');
        if (r.plain) r.meanings.insert(e);
        rows_.push_back(std::move(r));
        indexWord(qsizetype(rows_.size()) - 1, w);
    }

    const std::vector<FillRow>& rows() const { return rows_; }

private:
    // The row is found again by the word it is stored with.
    void indexWord(qsizetype row, const QString& word) {
        byWord_.insert(word, row);
        byFolded_.insert(nocaseKey(word), row);
    }

    void append(qsizetype row, const QString& w, const QString& e) {
        FillRow& r = rows_[size_t(row)];
        qint64 n = 0;
        if (r.plain && !e.contains(u'#')) {
            if (r.meanings.contains(e)) return;
            n = r.count + 1;
            r.english += QStringLiteral(" #%1# ").arg(n) + e;
            r.meanings.insert(e);
        } else {
            MeaningList list(r.english);
            if (list.contains(e) || vb::Trim(r.english) == e) return;
            n = std::max(r.count, list.highestNumber()) + 1;
            list.append(n, e);
            r.english = list.text();
            r.plain = false;
            r.meanings.clear();
        }
        r.count = n;
        if (lang_ != Lang::MyLang) r.ptag = reversePtag(lang_, w);
        if (r.word != w) {
            byWord_.remove(r.word);
            byFolded_.remove(nocaseKey(r.word));
            r.word = w;
            indexWord(row, w);
        }
    }

    Lang lang_;
    std::vector<FillRow> rows_;
    QHash<QString, qsizetype> byFolded_;  // word, ASCII case folded -> row, for look-ups by word
    QHash<QString, qsizetype> byWord_;    // word as stored -> row, for look-ups by key
};

void writeRows(const db::Connection& c, Lang lang, const std::vector<FillRow>& rows) {
    const LanguageInfo& l = language(lang);
    db::Statement st = c.prepare(QStringLiteral("INSERT INTO %1 (%2, %3, English, English_type_count, searchtag, ptag) "
                                                "VALUES (?, ?, ?, ?, ' ', ?)")
                                     .arg(l.reverseTable, l.reverseOriginal, l.reverseNoAccent));
    for (const FillRow& r : rows) {
        st.reset();
        st.bindAll({r.word, reverseKey(r.word), r.english, r.count, r.ptag});
        st.step();
    }
}

}  // namespace

int fillEmptyReverseTables(const db::Connection& c, const FillProgress& progress) {
    QList<Lang> empty;
    for (Lang lang : {Lang::Ibo, Lang::Hausa, Lang::Yoruba, Lang::MyLang})
        if (ReverseTable(c, lang).rowCount() == 0) empty << lang;
    if (empty.isEmpty()) return 0;

    // Reading the entries is most of the work; writing counts as a tenth more.
    const qint64 entries = c.scalar(QStringLiteral("SELECT count(*) FROM ENGYOR")).toLongLong();
    const qint64 total = entries + entries / 10;
    std::vector<TableBuilder> tables;
    for (Lang lang : empty) tables.emplace_back(lang);
    {
        db::Statement st =
            c.prepare(QStringLiteral("SELECT English, Yoruba, Ibo, Hausa, MyLang FROM ENGYOR ORDER BY EngID"));
        qint64 done = 0;
        while (st.step()) {
            EntryChange e;
            e.english = st.text(0);
            e.yoruba.after = st.text(1);
            e.ibo.after = st.text(2);
            e.hausa.after = st.text(3);
            e.mylang = TextChange{{}, st.text(4)};
            for (size_t t = 0; t < tables.size(); ++t)
                for (const QString& word : alternatives(e.text(empty[qsizetype(t)])->after))
                    tables[t].add(word, e.english);
            if (progress && ++done % 1000 == 0 && done < total) progress(done, total);
        }
    }
    for (size_t t = 0; t < tables.size(); ++t) writeRows(c, empty[qsizetype(t)], tables[t].rows());
    ReverseUpkeep(c).cleanUp();
    if (progress) progress(total, total);
    return int(empty.size());
}

}  // namespace orv::reverse
