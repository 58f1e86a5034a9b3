#include <gtest/gtest.h>

#include "IntoEnglishFixture.h"
#include "translation/CandidateTagging.h"

using namespace orv;
using translation::Method;

namespace {

class AutomaticTranslation : public test::IntoEnglishFixture, public ::testing::WithParamInterface<Lang> {
protected:
    void SetUp() override {
        IntoEnglishFixture::SetUp();
        lang = GetParam();
        addWord(lang, QStringLiteral("ile"), QStringLiteral("#1# house #2# home"), 2);
        addWord(lang, QStringLiteral("ile iwe"), QStringLiteral("#1# school"));
        addWord(lang, QStringLiteral("iwe"), QStringLiteral("#1# book"));
        addWord(lang, QStringLiteral("ọmọ"), QStringLiteral("#1# child"));
        addWord(lang, QStringLiteral("aja"), QString());
        addReverse(lang, QStringLiteral("ewu"), QStringLiteral("ewu"), null(), null(), 3);
        addReverse(lang, QStringLiteral("àjà"), QStringLiteral("aja2"), QString(), 1, 3);
    }
    QString run(const QString& typed) { return translate(lang, Method::Automatic, typed); }
    Lang lang = Lang::Yoruba;
};

TEST_P(AutomaticTranslation, LongestPhraseFirstThenFirstMeanings) {
    EXPECT_EQ(run(QStringLiteral("Ile iwe ile.")), u"school house. ");
    // The output field gets the decoded sentence with its end marker, then
    // the same without it.
    EXPECT_EQ(fields.writes,
              (QStringList{QStringLiteral("school house fullstopcharacter ...."), QStringLiteral("school house. ")}));
    EXPECT_TRUE(ui->asked().empty());
    EXPECT_EQ(fields.counter.value(), 0);
    EXPECT_EQ(markedRows(lang), 0);
}

TEST_P(AutomaticTranslation, WordsStandAlone) {
    // Typed without accents, found by the key; equal neighbours both
    // replaced; a longer word holding a phrase stays; unknown words stay.
    EXPECT_EQ(run(QStringLiteral("omo ile ile ilera")), u"child house house ilera ");
    EXPECT_EQ(run(QStringLiteral("ỌMỌ xyz")), u"child xyz ");
}

TEST_P(AutomaticTranslation, MissingEnglishLeavesAMarkNeverNothing) {
    run(QStringLiteral("aja ewu"));
    EXPECT_EQ(fields.writes.value(0), u"(    )* (    )* ....");
    fields.writes.clear();
    // Found by its key only, the phrase is still marked.
    run(QStringLiteral("aja2"));
    EXPECT_EQ(fields.writes.value(0), u"(    )* ....");
}

TEST_P(AutomaticTranslation, EmptyInputIsRefused) {
    addReverse(lang, QStringLiteral("stale"), QStringLiteral("stale"), QStringLiteral("#1# s"), 1, 5,
               QStringLiteral("tagged"));
    fields.t2 = QStringLiteral("before");
    ui->msg(QStringLiteral("Enter a Word/Sentence/Phrase to Convert to English"), mb::OK, QString(), 0);
    run(QStringLiteral("   "));
    ui->verifyDone();
    EXPECT_EQ(ui->asked().at(0).title, u"");
    EXPECT_EQ(fields.t2, u"before");
    EXPECT_EQ(markedRows(lang), 0);
    EXPECT_EQ(fields.counter.value(), 0);
}

TEST_P(AutomaticTranslation, TextOneEndsWithTheRewriteOrTheTextRead) {
    run(QStringLiteral("Ile."));
    EXPECT_EQ(fields.t1, lang == Lang::MyLang ? u"ile fullstopcharacter " : u"Ile fullstopcharacter ");
}

INSTANTIATE_TEST_SUITE_P(Languages, AutomaticTranslation,
                         ::testing::Values(Lang::Yoruba, Lang::Ibo, Lang::Hausa, Lang::MyLang),
                         [](const auto& param) { return language(param.param).name.toStdString(); });

class AutomaticYoruba : public test::IntoEnglishFixture {};

TEST_F(AutomaticYoruba, StoredTextIsLiteralEverywhere) {
    addWord(Lang::Yoruba, QStringLiteral("a.b"), QStringLiteral("#1# dot"));
    addWord(Lang::Yoruba, QStringLiteral("a(b"), QStringLiteral("#1# paren"));
    addWord(Lang::Yoruba, QStringLiteral("ile"), QStringLiteral("#1# $1 \\1 $&"));
    EXPECT_EQ(translate(Lang::Yoruba, Method::Automatic, QStringLiteral("axb ile")), u"axb $1 \\1 $& ");
    fields.t1 = QStringLiteral("a(b");
    engine().translate(Lang::Yoruba, Method::Automatic);
    EXPECT_EQ(fields.t2, u"a(b ");
    EXPECT_TRUE(ui->asked().empty());
}

TEST_F(AutomaticYoruba, GreetingAndApostrophes) {
    addWord(Lang::Yoruba, QStringLiteral("ẹ kú àárọ̀"), QStringLiteral("#1# good morning"));
    addWord(Lang::Ibo, QStringLiteral("n'ulo"), QStringLiteral("#1# at home"));
    EXPECT_EQ(translate(Lang::Yoruba, Method::Automatic, QStringLiteral("ẹ kú àárọ̀")), u"good morning ");
    // The walk drops the apostrophe and finds the key; the sentence keeps it
    // and the stored phrase matches as stored.
    EXPECT_EQ(translate(Lang::Ibo, Method::Automatic, QStringLiteral("N'ulo")), u"at home ");
}

TEST_F(AutomaticYoruba, ErrorsAreReportedAndLeaveNoMarks) {
    addWord(Lang::Yoruba, QStringLiteral("ile"), QStringLiteral("#1# house"));
    addReverse(Lang::Yoruba, QStringLiteral("stale"), QStringLiteral("stale"), QStringLiteral("#1# s"), 1, 5,
               QStringLiteral("tagged"));
    fields.t2 = QStringLiteral("before");
    openFails = err::AuthFailed;
    ui->msg(QStringLiteral("System in VovuRerez Information Data Update Mode, please Re-Start Application and run "
                           "Language Tranlation Process again"),
            mb::OK, QStringLiteral("Orvanti Teaching Tool + RiziVoziz Idavazorovi Vuduroz"), 48);
    translate(Lang::Yoruba, Method::Automatic, QStringLiteral("Ile"));
    ui->verifyDone();
    EXPECT_EQ(ui->asked().at(0).title, u"Orvanti Teaching Tool + RiziVoziz Idavazorovi Vuduroz");
    EXPECT_EQ(ui->asked().at(0).style, mb::OKOnly | mb::Exclamation);
    EXPECT_EQ(fields.t2, u"before");
    EXPECT_EQ(fields.t1, u"Ile");
    EXPECT_EQ(fields.counter.value(), 0);
    EXPECT_EQ(markedRows(Lang::Yoruba), 0);

    // The user's own language knows no such case: the description, under "Error".
    openFails = err::AuthFailed;
    ui->msg(QStringLiteral("The database cannot be opened"), mb::OK, QStringLiteral("Error"), 48);
    translate(Lang::MyLang, Method::Automatic, QStringLiteral("Ile"));
    ui->verifyDone();
    EXPECT_EQ(ui->asked().at(1).title, u"Error");
    EXPECT_EQ(fields.t1, u"ile");
    EXPECT_EQ(fields.counter.value(), 0);
}

// Candidates are the rows whose word or key holds a word of the sentence,
// every character taken literally, longest first.
TEST_F(AutomaticYoruba, CandidatesHoldAWordLiterally) {
    for (const char* w : {"50%", "5000", "a_b", "axb", "[a]", "a", "n'ulo", "nulo", "ẸKỌ"})
        addReverse(Lang::Yoruba, QString::fromUtf8(w), QString::fromUtf8(w).remove(u'\''), QStringLiteral("#1# x"), 1,
                   int(QString::fromUtf8(w).size()));
    addReverse(Lang::Yoruba, null(), null(), null(), null(), null());
    const translation::CandidateTagging tagging(*connection, language(Lang::Yoruba));
    auto phrases = [&](const QStringList& words) {
        QStringList out;
        for (const auto& row : tagging.scan(words).candidates) out << row.word;
        return out;
    };
    EXPECT_EQ(phrases({QStringLiteral("%")}), QStringList{QStringLiteral("50%")});
    EXPECT_EQ(phrases({QStringLiteral("_")}), QStringList{QStringLiteral("a_b")});
    EXPECT_EQ(phrases({QStringLiteral("[a]")}), QStringList{QStringLiteral("[a]")});
    EXPECT_EQ(phrases({QStringLiteral("n'ulo")}), QStringList{QStringLiteral("n'ulo")});
    EXPECT_EQ(phrases({QStringLiteral("ẹkọ")}), QStringList{QStringLiteral("ẸKỌ")});
    // By ptag descending, equal lengths in storage order.
    EXPECT_EQ(phrases({QStringLiteral("a")}),
              (QStringList{QStringLiteral("a_b"), QStringLiteral("axb"), QStringLiteral("[a]"), QStringLiteral("a")}));
    const auto found = tagging.scan({QStringLiteral("NULO"), QStringLiteral("zzz"), QStringLiteral("a")}).found;
    EXPECT_EQ(found, (std::vector<bool>{true, false, true}));
}

TEST_F(AutomaticYoruba, AWordWhoseFirstRowHasAnEmptyWordIsNotFound) {
    addReverse(Lang::Yoruba, QString(), QStringLiteral("ofo"), QStringLiteral("#1# x"), 1, 0);
    addReverse(Lang::Yoruba, QStringLiteral("ofo"), QStringLiteral("ofo"), QStringLiteral("#1# y"), 1, 3);
    addReverse(Lang::Yoruba, QStringLiteral("iru"), null(), QStringLiteral("#1# z"), 1, 3);
    const translation::CandidateTagging tagging(*connection, language(Lang::Yoruba));
    EXPECT_EQ(tagging.scan({QStringLiteral("ofo"), QStringLiteral("iru")}).found, (std::vector<bool>{false, true}));
}

// A word typed with an apostrophe loses it in the walk but keeps its marks:
// it lies within neither its stored word nor its key. Its own key tags the
// rows whose word or key holds it and finds the rows whose key is it, by the
// first such row as a word is found; a word typed without one gets no key.
TEST_F(AutomaticYoruba, AWordTypedWithAnApostropheIsTaggedAndFoundByItsKey) {
    addReverse(Lang::Yoruba, QStringLiteral("n'ílé"), QStringLiteral("nile"), QStringLiteral("#1# at home"), 1, 5);
    addReverse(Lang::Yoruba, QStringLiteral("ilé"), QStringLiteral("ile"), QStringLiteral("#1# house"), 1, 3);
    addReverse(Lang::Yoruba, QString(), QStringLiteral("omo"), QStringLiteral("#1# x"), 1, 0);
    addReverse(Lang::Yoruba, QStringLiteral("ọmọ'"), QStringLiteral("omo"), QStringLiteral("#1# child"), 1, 4);
    const translation::CandidateTagging tagging(*connection, language(Lang::Yoruba));
    auto phrases = [&](const QStringList& words, const QStringList& keys) {
        QStringList out;
        for (const auto& row : tagging.scan(words, keys).candidates) out << row.word;
        return out;
    };
    EXPECT_EQ(phrases({u"nílé"_qs, u"zzz"_qs}, {}), QStringList{});
    EXPECT_EQ(phrases({u"nílé"_qs, u"zzz"_qs}, {u"nile"_qs, QString()}), QStringList{u"n'ílé"_qs});
    EXPECT_EQ(phrases({u"ọmọ"_qs}, {u"omo"_qs}), (QStringList{u"ọmọ'"_qs, QString()}));
    const QStringList words = {u"nílé"_qs, u"ọmọ"_qs, u"zzz"_qs};
    for (const QStringList& keys : {QStringList{}, QStringList{QString(), QString(), QString()}}) {
        EXPECT_EQ(tagging.scan(words, keys).found, (std::vector<bool>{false, false, false}));
        EXPECT_EQ(tagging.found(words, keys), (std::vector<bool>{false, false, false}));
    }
    // The first row whose key is "omo" has an empty word.
    const QStringList keys = {u"NILE"_qs, u"omo"_qs, u"zzz"_qs};
    EXPECT_EQ(tagging.scan(words, keys).found, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(tagging.found(words, keys), (std::vector<bool>{true, false, false}));
}

// The interactive runs check their words through the indexes, with the
// answer the whole table gives: whatever the case of the word or the row.
TEST_F(AutomaticYoruba, WordsAreFoundThroughTheIndexesAsInTheWholeTable) {
    addReverse(Lang::Yoruba, QString(), QStringLiteral("ofo"), QStringLiteral("#1# x"), 1, 0);
    addReverse(Lang::Yoruba, QStringLiteral("ofo"), QStringLiteral("ofo"), QStringLiteral("#1# y"), 1, 3);
    addReverse(Lang::Yoruba, QStringLiteral("iru"), null(), QStringLiteral("#1# z"), 1, 3);
    addReverse(Lang::Yoruba, QStringLiteral("ẸKỌ"), QStringLiteral("EKO"), QStringLiteral("#1# lesson"), 1, 3);
    addReverse(Lang::Yoruba, QStringLiteral("ẹja"), QStringLiteral("eja"), QStringLiteral("#1# fish"), 1, 3);
    addReverse(Lang::Yoruba, QStringLiteral("nulo"), QStringLiteral(""), QStringLiteral("#1# home"), 1, 4);
    addReverse(Lang::Yoruba, QStringLiteral("ile"), QStringLiteral("ile"), QStringLiteral("#1# house"), 1, 3);
    const QStringList words = {u"ofo"_qs, u"iru"_qs, u"ẹkọ"_qs,  u"ẸKỌ"_qs, u"eko"_qs, u"ẸJA"_qs,
                               u"Ẹja"_qs, u"EJA"_qs, u"nulo"_qs, u"ILE"_qs, u"zzz"_qs, u"ile"_qs};
    const translation::CandidateTagging tagging(*connection, language(Lang::Yoruba));
    const std::vector<bool> expected = {false, true, true, true, true, true, true, true, false, true, false, true};
    EXPECT_EQ(tagging.scan(words).found, expected);
    EXPECT_EQ(tagging.found(words), expected);
}

}  // namespace
