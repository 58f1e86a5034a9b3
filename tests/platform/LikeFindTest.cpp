// Find's LIKE, stepped from hit to hit as the searches step, over a generated
// table of keys made of Yoruba, Igbo and Hausa words and letters, capitals,
// combining marks, apostrophes, brackets, wildcard signs and stray bytes: the
// same hits, in the same order, as the letter-by-letter match of the same
// stored bytes.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <vector>

#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/TextMatch.h"
#include "support/TempDictionary.h"

using namespace orv;
using namespace orv::db;

namespace {

// What keys and typed texts are made of: the letters the three languages
// add, with their capitals, tone marks written apart, apostrophes of three
// kinds, the signs a pattern might take as wildcards, letters whose folding
// leaves ASCII or lengthens the text (Kelvin sign, long s, sharp s, dotted
// capital I) and one beyond the 16-bit range.
const QStringList kPieces = {
    u"o"_qs,      u"m"_qs,      u"O"_qs,      u"M"_qs,      u"omo"_qs,    u"ọmọ"_qs,    u"Ọmọ"_qs,   u"ỌMỌ"_qs,
    u"ọ"_qs,      u"Ọ"_qs,      u"ẹ"_qs,      u"Ẹ"_qs,      u"ṣ"_qs,      u"Ṣ"_qs,      u"ń"_qs,     u"à"_qs,
    u"é"_qs,      u"ì"_qs,      u"ó"_qs,      u"ù"_qs,      u"ụ"_qs,      u"Ụ"_qs,      u"ị"_qs,     u"Ị"_qs,
    u"ṅ"_qs,      u"ɓ"_qs,      u"Ɓ"_qs,      u"ɗ"_qs,      u"Ɗ"_qs,      u"ƙ"_qs,      u"Ƙ"_qs,     u"ƴ"_qs,
    u"'"_qs,      u"’"_qs,      u"ʼ"_qs,      u"\u0301"_qs, u"\u0300"_qs, u"\u0323"_qs, u" "_qs,     u"<1.1>"_qs,
    u"["_qs,      u"]"_qs,      u"%"_qs,      u"_"_qs,      u"*"_qs,      u"?"_qs,      u"\u212A"_qs, u"k"_qs,
    u"\u017F"_qs, u"s"_qs,      u"ß"_qs,      u"\u0130"_qs, u"i"_qs,      u"\U0001F600"_qs};

// Words of the three languages, written with and without their marks, each
// stored as it stands, with a capital or in capitals.
const QStringList kWords = {u"omo"_qs,   u"ọmọ"_qs,    u"ọ̀mọ̀"_qs,   u"ilé"_qs,     u"ile"_qs,   u"ọjà"_qs,
                            u"oja"_qs,   u"oko"_qs,    u"iṣu"_qs,    u"ẹ̀kọ́"_qs,    u"ụlọ"_qs,   u"ahịa"_qs,
                            u"mmiri"_qs, u"nne"_qs,    u"ụzọ"_qs,    u"gida"_qs,    u"kasuwa"_qs, u"ruwa"_qs,
                            u"ƙarami"_qs, u"karami"_qs, u"ɗan'uwa"_qs, u"dan'uwa"_qs, u"ɓera"_qs,  u"'yan"_qs};

QString storedForm(QRandomGenerator& r, const QString& word) {
    switch (r.bounded(4)) {
        case 0:
            return word.toUpper();
        case 1:
            return word.left(1).toUpper() + word.mid(1);
        default:
            return word;
    }
}

// Stored bytes no encoder writes: a continuation byte alone, a cut-off
// letter, an over-long "A", an encoded surrogate, a code beyond Unicode,
// and a good letter after a bad start.
const std::vector<QByteArray> kStrayBytes = {"o\x80mo",         "om\xE1\xBB",       "\xC1\x81omo",
                                             "\xED\xA0\x80omo", "\xF4\x90\x80\x80", "\xF0\xE1\xBB\x8D"};

// Typed texts, each searched in every pattern form below.
const QStringList kTyped = {u"omo"_qs, u"OMO"_qs, u"ọmọ"_qs, u"Ọ"_qs,      u"ẹ"_qs,        u"ṣ"_qs,     u"ń"_qs,
                            u"ɓ"_qs,   u"Ɗ"_qs,   u"ƙ"_qs,   u"'"_qs,      u"’"_qs,        u"o'm"_qs,   u"["_qs,
                            u"[o]"_qs, u"%"_qs,   u"_"_qs,   u"o_m"_qs,    u"*"_qs,        u"?"_qs,     u"o?o"_qs,
                            u"o*o"_qs, u"o%o"_qs, u""_qs,    u" "_qs,      u"\u0301"_qs,   u"ó"_qs,     u"K"_qs,
                            u"k"_qs,   u"s"_qs,   u"ß"_qs,   u"\u0130"_qs, u"\U0001F600"_qs, u"<1.1>"_qs, u"mọ"_qs,
                            u"\uFFFD"_qs, QString(QChar(0xD83D)), u"kasuwa"_qs, u"ƙarami"_qs, u"KARAMI"_qs,
                            u"ɗan'uwa"_qs, u"Dan'"_qs, u"ile o"_qs, u"ỌJÀ"_qs, u"oja"_qs, u"ẹ̀kọ́"_qs};

QStringList patternsOf(const QString& t) {
    return {u"*"_qs + t + u"*"_qs, u"%"_qs + t + u"%"_qs, u"**"_qs + t + u"%*"_qs, t, t + u"*"_qs, u"*"_qs + t};
}

class LikeFindTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dict.ok());
        conn = dict.connect();
        conn->exec(u"CREATE TABLE Keys (id INTEGER PRIMARY KEY, k TEXT)"_qs);
        QRandomGenerator r(38);
        conn->exec(u"BEGIN"_qs);
        for (int i = 0; i < 700; ++i) {
            QString k;
            for (int n = int(r.bounded(6)); n > 0; --n) {
                if (r.bounded(3) == 0)
                    k += kPieces[int(r.bounded(kPieces.size()))];
                else
                    k += storedForm(r, kWords[int(r.bounded(kWords.size()))]) + (r.bounded(4) ? u" "_qs : QString());
            }
            conn->exec(u"INSERT INTO Keys (k) VALUES (?)"_qs, {i % 97 == 0 ? QVariant() : QVariant(k)});
        }
        for (const QByteArray& b : kStrayBytes) conn->exec(u"INSERT INTO Keys (k) VALUES (CAST(? AS TEXT))"_qs, {b});
        conn->exec(u"COMMIT"_qs);
        rs = Recordset::open(conn, kSelect, {}, u"Keys"_qs, u"id"_qs);
    }

    // The positions whose stored bytes match, read letter by letter.
    std::vector<qsizetype> expectedHits(const QString& pattern) const {
        std::vector<qsizetype> hits;
        Statement st = conn->prepare(kSelect);
        const QString folded = match::folded(pattern);
        for (qsizetype p = 0; st.step(); ++p) {
            const QByteArrayView u = st.utf8(1);
            if (u.data() && match::likeFolded(match::Utf8View{u.data(), u.size()}, folded, match::kFindLike))
                hits.push_back(p);
        }
        return hits;
    }

    // Every hit from the first row on, Find after Find.
    std::vector<qsizetype> foundHits(const QString& pattern) {
        std::vector<qsizetype> hits;
        rs->MoveFirst();
        for (;;) {
            rs->Find(u"k", Recordset::FindOp::Like, pattern);
            if (!rs->hasCurrent()) return hits;
            hits.push_back(rs->position());
            rs->MoveNext();
        }
    }

    const QString kSelect = u"SELECT id, k FROM Keys ORDER BY id"_qs;
    orv::test::TempDictionary dict;
    std::shared_ptr<Connection> conn;
    std::unique_ptr<Recordset> rs;
};

TEST_F(LikeFindTest, HitsAreTheLetterByLetterMatchesInOrder) {
    long total = 0;
    for (const QString& t : kTyped) {
        for (const QString& pattern : patternsOf(t)) {
            const std::vector<qsizetype> expected = expectedHits(pattern);
                EXPECT_EQ(foundHits(pattern), expected) << "pattern " << pattern.toStdString();
            total += long(expected.size());
        }
    }
    // The table is made so that the patterns meet many keys, not none.
    EXPECT_GT(total, 5000);
}

// The folded keys a find reads are the keys as they stand now: rows
// rewritten, added, deleted or read again after the first find are found by
// what they hold then, where they stand then.
TEST_F(LikeFindTest, FindsSeeRowsChangedSinceTheLastFind) {
    const QString zebra = u"*ZEBRA*"_qs;
    ASSERT_TRUE(foundHits(zebra).empty());

    rs->moveTo(3);
    rs->setValue(u"k", u"a Zebra"_qs);
    rs->Update();
    EXPECT_EQ(foundHits(zebra), (std::vector<qsizetype>{3}));

    rs->moveTo(3);
    rs->setValue(u"k", QVariant());
    rs->Update();
    EXPECT_TRUE(foundHits(zebra).empty());

    rs->AddNew();
    rs->setValue(u"k", u"ZEBRA crossing"_qs);
    rs->Update();
    EXPECT_EQ(foundHits(zebra), (std::vector<qsizetype>{rs->recordCount() - 1}));

    rs->moveTo(1);
    rs->Delete();
    EXPECT_EQ(foundHits(zebra), (std::vector<qsizetype>{rs->recordCount() - 1}));

    conn->exec(u"UPDATE Keys SET k = 'zebra' WHERE id = 1"_qs);
    rs->Requery();
    EXPECT_EQ(foundHits(zebra), (std::vector<qsizetype>{0, rs->recordCount() - 1}));
}

}  // namespace
