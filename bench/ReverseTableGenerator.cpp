/*
 * Fills the reverse tables with invented words and random English meanings. reverseWord turns a
 * row index into a word by using a language's syllables as digits. generateReverseTables writes
 * one row per index and takes key and ptag from the reverse module's own functions. A fixed seed
 * makes the meanings repeat from run to run.
 */
#include "ReverseTableGenerator.h"

#include <QRandomGenerator>

#include "platform/Database.h"
#include "reverse/ReverseTable.h"

namespace orv::bench {

namespace {

// The lists are static since the caller gets a reference to one of them, which must outlive the
// call.
const QStringList& syllables(Lang lang) {
    static const QStringList yoruba = {u"lé"_qs,  u"ọ"_qs,  u"jà"_qs, u"mi"_qs, u"lọ"_qs, u"wá"_qs, u"ẹ̀"_qs,
                                       u"kọ́"_qs,  u"ṣu"_qs, u"ìy"_qs, u"àá"_qs, u"rọ̀"_qs, u"dá"_qs, u"ńl"_qs,
                                       u"gbà"_qs, u"pu"_qs, u"ba"_qs, u"sọ"_qs, u"fẹ́"_qs, u"ra"_qs};
    static const QStringList ibo = {u"ụ"_qs,  u"lọ"_qs,  u"ah"_qs,  u"ịa"_qs,  u"mmi"_qs, u"ri"_qs, u"ga"_qs,
                                    u"bị"_qs, u"nne"_qs, u"zọ"_qs,  u"gbo"_qs, u"ji"_qs,  u"tụ"_qs, u"ba"_qs,
                                    u"lị"_qs, u"ma"_qs,  u"kwu"_qs, u"nwa"_qs, u"chi"_qs, u"ọr"_qs};
    static const QStringList hausa = {u"gi"_qs, u"da"_qs, u"ka"_qs, u"su"_qs, u"wa"_qs,  u"ru"_qs, u"ta"_qs,
                                      u"fi"_qs, u"zo"_qs, u"ci"_qs, u"ha"_qs, u"nya"_qs, u"go"_qs, u"na"_qs,
                                      u"ƙa"_qs, u"ɗa"_qs, u"ba"_qs, u"re"_qs, u"sa"_qs,  u"'y"_qs};
    static const QStringList mylang = {u"ma"_qs, u"son"_qs, u"ché"_qs, u"ri"_qs, u"lu"_qs, u"ne"_qs, u"pa"_qs,
                                       u"to"_qs, u"vé"_qs,  u"lo"_qs,  u"di"_qs, u"ga"_qs, u"ré"_qs, u"mi"_qs,
                                       u"bo"_qs, u"su"_qs,  u"fa"_qs,  u"ci"_qs, u"no"_qs, u"té"_qs};
    return byReverseLanguage(lang, yoruba, ibo, hausa, mylang, err::Unspecified, QStringLiteral("syllables"));
}

const QStringList kEnglish = {u"big"_qs,  u"small"_qs, u"red"_qs,     u"house"_qs, u"market"_qs, u"water"_qs,
                              u"go"_qs,   u"come"_qs,  u"eat"_qs,     u"child"_qs, u"mother"_qs, u"road"_qs,
                              u"farm"_qs, u"yam"_qs,   u"morning"_qs, u"night"_qs, u"good"_qs,   u"old"_qs};

}  // namespace

// Writes `i` in base 20, the length of each list, lowest digit first. For Yoruba, 45 gives digits
// 5 and 2, "wájà", and as a multiple of five it gains a second word, index 45 % 7 = 3: "wájà mi".
// `i` must not be negative, as the remainder is used as an index.
QString reverseWord(Lang lang, int i) {
    const QStringList& s = syllables(lang);
    QString w;
    int n = i;
    // Testing at the end lets 0 yield a syllable too instead of an empty word.
    do {
        w += s[n % s.size()];
        n /= int(s.size());
    } while (n > 0);
    // Every fifth word is a phrase of two.
    if (i % 5 == 0) w += u' ' + s[i % 7];
    return w;
}

void generateReverseTables(const db::Connection& c, int rowsPerTable, std::optional<Lang> only) {
    QRandomGenerator r(20261217);
    // One transaction around the loops spares SQLite a commit for each inserted row.
    db::Transaction tx(c);
    for (Lang lang : {Lang::Yoruba, Lang::Ibo, Lang::Hausa, Lang::MyLang}) {
        // A skipped language draws no random numbers, so Hausa filled alone gets the same words as
        // in a full run but other meanings.
        if (only && lang != *only) continue;
        const LanguageInfo& l = language(lang);
        // SQL cannot bind table or column names, so these are put into the text, while the row's
        // values are bound. The statement is prepared once per table and reused.
        db::Statement ins = c.prepare(QStringLiteral("INSERT INTO %1 (%2, %3, English, English_type_count, searchtag, "
                                                     "ptag) VALUES (?, ?, ?, ?, ' ', ?)")
                                          .arg(l.reverseTable, l.reverseOriginal, l.reverseNoAccent));
        for (int i = 0; i < rowsPerTable; ++i) {
            const QString word = reverseWord(lang, i);
            const int meanings = 1 + int(r.bounded(4));
            QStringList list;
            for (int m = 1; m <= meanings; ++m)
                list << QStringLiteral("#%1# %2 %3 %4")
                            .arg(m)
                            .arg(kEnglish[int(r.bounded(kEnglish.size()))], kEnglish[int(r.bounded(kEnglish.size()))])
                            .arg(r.bounded(100000));
            // SQLite refuses new bindings on a statement that has been stepped and not reset.
            ins.reset();
            ins.bindAll({word, reverse::reverseKey(word), list.join(u' '), meanings, reverse::reversePtag(lang, word)});
            ins.step();
        }
    }
    tx.commit();
}

}  // namespace orv::bench
