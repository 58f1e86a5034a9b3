/*
 * Compares two ways of building the reverse tables from the same dictionary entries: one bulk
 * fill, and a ReverseUpkeep walk that saves the entries one by one. Each way gets its own
 * in-memory database, so neither can see the other's rows, and the tables are then compared as
 * text, row by row. Two smaller tests look up a filled row by a capitalised word and follow the
 * progress callback. The fill works on empty reverse tables, so every test builds a new dictionary
 * and fills it once.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "../text/QStringPrinting.h"
#include "platform/Database.h"
#include "platform/Schema.h"
#include "reverse/ReverseFill.h"
#include "reverse/ReverseTable.h"
#include "reverse/ReverseUpkeep.h"

using namespace orv;
using namespace orv::reverse;

namespace {

// English, Yoruba, Igbo, Hausa, user language; a null text is "\x01".
using Entry = std::vector<QString>;

// The database exists only as long as its connection, which is why the connection itself is
// returned. A text equal to "\x01" is bound as a null value, so the column holds NULL, while an
// empty text stays an empty text.
db::Connection dictionaryOf(const std::vector<Entry>& entries) {
    db::Connection c = db::Connection::open(QStringLiteral(":memory:"), db::Connection::Mode::ReadWriteCreate);
    db::ensureSchema(c);
    for (const Entry& e : entries) {
        QVariantList values;
        for (const QString& v : e) values << (v == QStringLiteral("\x01") ? QVariant() : QVariant(v));
        c.exec(QStringLiteral("INSERT INTO ENGYOR (English, Yoruba, Ibo, Hausa, MyLang) VALUES (?, ?, ?, ?, ?)"),
               values);
    }
    return c;
}

// Selects rowid beside the columns, so two tables whose rows match but were inserted in another
// order still differ. A NULL cell is written as <null> to keep it apart from an empty one.
QStringList tableRows(const db::Connection& c, Lang lang) {
    const LanguageInfo& l = language(lang);
    db::Statement st = c.prepare(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(l.reverseTable));
    QStringList out;
    while (st.step()) {
        QStringList cells;
        for (int k = 0; k < st.columnCount(); ++k) cells << (st.isNull(k) ? QStringLiteral("<null>") : st.text(k));
        out << cells.join(u'|');
    }
    return out;
}

// The filled tables hold exactly what saving every entry as a new one, in
// entry order, leaves: the same rows, ids, lists, counts, keys and ptags.
TEST(ReverseFill, LeavesWhatSavingEachEntryWouldLeave) {
    // The entries clash on purpose: words that differ by capitals or an apostrophe, English with
    // outer and doubled blanks, English that looks like a list tag ("#2# odd"), a blank English,
    // and null or empty translations.
    std::vector<Entry> entries = {
        {u"house"_qs, u" <1.1> ilé <1.2> ILÉ nla"_qs, u"ụlọ"_qs, u"gida"_qs, u"casa"_qs},
        {u"home"_qs, u"<1.1> ilé"_qs, u" <1.1> ụlọ <1.2> ụ'lọ"_qs, u"\x01"_qs, u"Casa"_qs},
        {u"  Dwelling  Place "_qs, u"ilé"_qs, u"Ụ'LỌ"_qs, u"gida <1.2> gidan"_qs, u"λόγος"_qs},
        {u"#2# odd"_qs, u"ilé"_qs, u"ụ'lọ"_qs, u"gida"_qs, u"ΛΌΓΟΣ"_qs},
        {u"after the tag"_qs, u"ilé"_qs, u"ọ'ma"_qs, u"gida"_qs, u"casa"_qs},
        {u"run"_qs, u"sá"_qs, u"ọma"_qs, u"gudu"_qs, u"o'run"_qs},
        {u"run "_qs, u"sá"_qs, u"Ọ'MA"_qs, u"gudu"_qs, u"O'RUN"_qs},
        {u"   "_qs, u"sá"_qs, u"ọma"_qs, u""_qs, u"x"_qs},
        {u"#1# sá"_qs, u"kò"_qs, u"\x01"_qs, u"\x01"_qs, u"\x01"_qs},
        {u"sa again"_qs, u"<1.1> kò <1.2> sá"_qs, u"ọma"_qs, u"gudu"_qs, u"casa"_qs},
    };
    // All forty share the word ọmọ, so its list runs into two-digit tags. The second alternative
    // cycles through ọmọ 0, ọmọ 1 and ọmọ 2, and yaro alternates with Yaro to make capitals meet
    // on one row.
    for (int i = 0; i < 40; ++i)
        entries.push_back({QStringLiteral("child %1").arg(i), QStringLiteral("<1.1> ọmọ <1.2> ọmọ %1").arg(i % 3),
                           u"nwa"_qs, i % 2 ? u"yaro"_qs : u"Yaro"_qs, u"niño"_qs});

    db::Connection filled = dictionaryOf(entries);
    {
        db::Transaction tx(filled);
        // The expected result matches the four languages compared at the end of the test.
        EXPECT_EQ(fillEmptyReverseTables(filled), 4);
        tx.commit();
    }
    db::Connection saved = dictionaryOf(entries);
    {
        db::Transaction tx(saved);
        ReverseUpkeep upkeep(saved);
        db::Statement st =
            saved.prepare(QStringLiteral("SELECT English, Yoruba, Ibo, Hausa, MyLang FROM ENGYOR ORDER BY EngID"));
        while (st.step()) {
            EntryChange e;
            e.english = st.text(0);
            // The before texts stay empty, so every word counts as newly added, just as for an
            // entry that did not exist.
            e.yoruba.after = st.text(1);
            e.ibo.after = st.text(2);
            e.hausa.after = st.text(3);
            e.mylang = TextChange{{}, st.text(4)};
            // Calls maintain for each language instead of maintainEntry, which also cleans up;
            // here the clean-up runs once, after the last entry.
            for (Lang lang : {Lang::Ibo, Lang::Hausa, Lang::Yoruba, Lang::MyLang}) upkeep.maintain(lang, e);
        }
        upkeep.cleanUp();
        tx.commit();
    }
    for (Lang lang : {Lang::Yoruba, Lang::Ibo, Lang::Hausa, Lang::MyLang}) {
        const QStringList expected = tableRows(saved, lang);
        // Two empty tables would also compare equal, so the expected side must hold some rows
        // first.
        EXPECT_GT(expected.size(), 2);
        EXPECT_EQ(tableRows(filled, lang), expected) << language(lang).name.toStdString();
    }
}

// The columns fold only A-Z; a word typed with other capitals still finds
// its row, which is stored lower-cased, instead of starting a second one.
TEST(ReverseFill, CapitalsBeyondAToZFindTheStoredRow) {
    db::Connection c = dictionaryOf({{u"house"_qs, u"ilé"_qs, u"ụlọ"_qs, u"gida"_qs, u"\x01"_qs}});
    fillEmptyReverseTables(c);
    // É, Ụ and Ọ lie outside A-Z, so a lookup that relied on the column's own folding would return
    // no row for these words.
    for (const auto& [lang, word] : {std::pair{Lang::Yoruba, u"ILÉ"_qs}, std::pair{Lang::Ibo, u"ỤLỌ"_qs}}) {
        const QList<ReverseRow> rows = ReverseTable(c, lang).rowsOf(word);
        ASSERT_EQ(rows.size(), 1) << word.toStdString();
        EXPECT_EQ(rows[0].english, u"#1# house"_qs);
    }
}

TEST(ReverseFill, ReportsProgressToTheEnd) {
    std::vector<Entry> entries;
    for (int i = 0; i < 2500; ++i)
        entries.push_back({QStringLiteral("word %1").arg(i), u"ọmọ"_qs, u"nwa"_qs, u"yaro"_qs, u"\x01"_qs});
    db::Connection c = dictionaryOf(entries);
    std::vector<std::pair<qint64, qint64>> calls;
    fillEmptyReverseTables(c, [&](qint64 done, qint64 total) { calls.emplace_back(done, total); });
    // With fewer than two calls the loop below would compare nothing and the test would pass
    // without showing any progress.
    ASSERT_GE(calls.size(), 2u);
    // The done value must grow strictly: a repeated or falling value fails. The last call must
    // then report done equal to total.
    for (size_t i = 1; i < calls.size(); ++i) EXPECT_LT(calls[i - 1].first, calls[i].first);
    EXPECT_EQ(calls.back().first, calls.back().second);
}

}  // namespace
