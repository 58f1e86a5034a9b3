#include <gtest/gtest.h>

#include "text/QStringPrinting.h"

#include <QFile>
#include <QRegularExpression>
#include <random>

#include "app/SampleDictionary.h"
#include "platform/VbText.h"
#include "support/OldFoldTables.h"
#include "text/Fold.h"
#include "text/SearchKeys.h"

using namespace orv;

namespace {

constexpr Lang kKeyed[] = {Lang::English, Lang::Yoruba, Lang::Ibo, Lang::Hausa};

// Every key the program makes of `text` against the one the tables gave
// before they learned the dotted e, s and n and the mark removal.
void expectKeysAsBefore(const QString& text) {
    ASSERT_FALSE(text::holdsLateFoldLetters(text));
    for (Lang l : kKeyed)
        EXPECT_EQ(text::searchKeyFor(l, text), test::old::searchKeyFor(l, text)) << language(l).name.toStdString();
    for (Lang l : {Lang::Yoruba, Lang::Ibo, Lang::Hausa})
        EXPECT_EQ(text::asc77Fold(l, text), test::old::asc77Fold(l, text)) << language(l).name.toStdString();
    EXPECT_EQ(text::noAccentKey(text), test::old::noAccentKey(text));
    EXPECT_EQ(text::searchFold(Lang::Yoruba, text), test::old::noAccentKey(text));
}

// The words of the sample dictionary (each alternative of a tagged text on
// its own, and the texts whole) that hold none of the late letters.
TEST(UnchangedKeys, EverySampleTextWithoutTheNewLettersKeepsItsKeys) {
    ensureSeedResources();
    QFile f(QStringLiteral(":/seed/sample_dictionary.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    int compared = 0, skipped = 0;
    for (const SampleEntry& e : parseSampleDictionary(f.readAll())) {
        QStringList texts = {e.English, e.Yoruba, e.Ibo, e.Hausa, e.MyLang, e.English_desc};
        for (const QString& t : QStringList{e.Yoruba, e.Ibo, e.Hausa})
            texts += t.split(QRegularExpression(QStringLiteral("<[0-9.]+>")), Qt::SkipEmptyParts);
        for (const QString& raw : texts) {
            const QString t = vb::LCase(vb::Trim(raw));
            if (text::holdsLateFoldLetters(t)) {
                ++skipped;
                continue;
            }
            SCOPED_TRACE(t.toStdString());
            expectKeysAsBefore(t);
            ++compared;
        }
    }
    // Both kinds are in the sample, so the comparison covers real texts.
    EXPECT_GT(compared, 300);
    EXPECT_GT(skipped, 20);
}

// Generated texts over every letter the old tables fold, their letter-and-
// mark pairs broken apart by apostrophes and blanks, capitals, letters no
// table knows, and plain ASCII.
TEST(UnchangedKeys, GeneratedTextsWithoutTheNewLettersKeepTheirKeys) {
    QStringList pieces;
    for (const test::old::Step& s : test::old::mainTable()) {
        const QString from = QString::fromUtf16(s.from);
        if (text::holdsLateFoldLetters(from)) continue;  // pairs holding a combining mark
        pieces << from;
    }
    for (const char16_t* p : {u"a", u"o", u"n", u"'", u" ", u"  ", u"\u1ECC", u"\u00C0", u"\u00E2", u"\u01F9",
                              u"\u1E62", u"\u1EB8", u"\u1E44", u"\u00FC", u"<1.1>", u"?", u"z"})
        pieces << QString::fromUtf16(p);
    std::mt19937 rng(26);
    std::uniform_int_distribution<qsizetype> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 12);
    for (int i = 0; i < 5000; ++i) {
        QString t;
        for (int n = length(rng); n > 0; --n) t += pieces[pick(rng)];
        SCOPED_TRACE(t.toStdString());
        expectKeysAsBefore(t);
        if (HasFailure()) return;
    }
}

}  // namespace
