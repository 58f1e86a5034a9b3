// The search buttons' finds over the sample dictionary, with its real keys:
// every word of its entries typed as it stands, in capitals and cut short,
// into the patterns the buttons make of it, found hit after hit in each
// search column; the same hits, in the same order, as the letter-by-letter
// match of each key.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <vector>

#include "platform/Recordset.h"
#include "platform/TextMatch.h"
#include "search/SearchEngine.h"
#include "support/TempDictionary.h"
#include "text/LikePattern.h"

using namespace orv;
using db::Recordset;

namespace {

const QStringList kSearchColumns = {u"English_search"_qs, u"Yoruba_search"_qs, u"Ibo_search"_qs,
                                    u"Hausa_search"_qs,   u"English"_qs,       u"Lession_Category"_qs};

// What a user might type: the sample's own words, as written, in capitals
// and cut to their first two letters, and a few texts that are not words.
QStringList typedTexts(const Recordset& rs) {
    QSet<QString> seen;
    QStringList out = {u"ọmọ"_qs, u"'"_qs, u"["_qs, u"<1.1>"_qs, u"?"_qs, u"_"_qs, u"o%o"_qs, u"a*a"_qs, u" "_qs};
    static const QRegularExpression space(u"\\s+"_qs);
    for (const QString& column : {u"English"_qs, u"Yoruba"_qs, u"Ibo"_qs, u"Hausa"_qs}) {
        for (const QString& text : rs.columnTexts(column)) {
            for (const QString& word : text.split(space, Qt::SkipEmptyParts)) {
                for (const QString& t : {word, word.toUpper(), word.left(2)}) {
                    if (!seen.contains(t)) {
                        seen.insert(t);
                        out << t;
                    }
                }
            }
        }
    }
    return out;
}

TEST(SampleFind, HitsAreTheLetterByLetterMatchesInOrder) {
    test::TempDictionary dict(test::TempDictionary::Seed::Sample);
    ASSERT_TRUE(dict.ok());
    const std::unique_ptr<Recordset> rs = dict.openEntries();
    ASSERT_GT(rs->recordCount(), 100);
    const QStringList typed = typedTexts(*rs);
    ASSERT_GT(typed.size(), 300);
    long total = 0;
    for (const QString& column : kSearchColumns) {
        const int field = rs->fieldIndex(column);
        ASSERT_GE(field, 0) << column.toStdString();
        for (const QString& t : typed) {
            for (const QString& pattern : {search::searchPattern(t, true).pattern, search::searchPattern(t, false).pattern,
                                           text::containsPattern(t)}) {
                std::vector<qsizetype> expected;
                for (qsizetype p = 0; p < rs->recordCount(); ++p) {
                    const QString key = rs->textAt(p, field);
                    if (!key.isNull() && match::like(key, pattern, match::kFindLike)) expected.push_back(p);
                }
                std::vector<qsizetype> found;
                rs->MoveFirst();
                for (;;) {
                    rs->Find(column, Recordset::FindOp::Like, pattern);
                    if (!rs->hasCurrent()) break;
                    found.push_back(rs->position());
                    rs->MoveNext();
                }
                ASSERT_EQ(found, expected) << column.toStdString() << " LIKE " << pattern.toStdString();
                total += long(found.size());
            }
        }
    }
    EXPECT_GT(total, 10000);
}

}  // namespace
