#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QRegularExpression>

#include "app/TranslationTranscript.h"
#include "dictionary/AppContext.h"
#include "dictionary/DataEnvironment.h"
#include "platform/Database.h"
#include "support/AppFixture.h"
#include "support/ReverseTableRows.h"
#include "text/QStringPrinting.h"
#include "text/SearchKeys.h"
#include "translation/CandidateSource.h"
#include "translation/CandidateTagging.h"
#include "translation/IntoEnglishEngine.h"

// Candidates found through the indexes, stretch by stretch of the working
// sentence, must drive a run exactly as the whole table's candidate list
// did: the same questions, the same notices, the same English.

namespace orv::test {
namespace {

using translation::Method;

class StretchCandidates : public SampleAppFixture {
protected:
    void SetUp() override {
        SampleAppFixture::SetUp();
        connection = app().data().openConnection();
    }
    void TearDown() override {
        connection.reset();
        SampleAppFixture::TearDown();
    }

    void addRaw(Lang lang, const QVariant& word, const QVariant& key, const QVariant& english, const QVariant& count,
                const QVariant& ptag) {
        const LanguageInfo& l = language(lang);
        connection->exec(QStringLiteral("INSERT INTO %1 (%2, %3, English, English_type_count, searchtag, ptag) "
                                        "VALUES (?, ?, ?, ?, ' ', ?)")
                             .arg(l.reverseTable, l.reverseOriginal, l.reverseNoAccent),
                         {word, key, english, count, ptag});
    }

    // Apostrophes, accents typed and left out, phrases of several words,
    // words inside longer words and phrases, capitals, rows without English,
    // without a key or without a ptag.
    void addTrickyRows(Lang lang) {
        putReverseRows(*connection, lang,
                       {QStringLiteral("ọkọ|#1# car #2# husband #3# hoe"), QStringLiteral("ọkọ ayọkẹlẹ|#1# motor car"),
                        QStringLiteral("n'ulo|#1# at home"), QStringLiteral("ile|#1# house #2# home"),
                        QStringLiteral("ile iwe|#1# school"), QStringLiteral("ile-iwe|#1# the school"),
                        QStringLiteral("ilekun|#1# door"), QStringLiteral("iwe|#1# book #2# paper"),
                        QStringLiteral("car|#1# not english"), QStringLiteral("a|#1# he #2# she"),
                        QStringLiteral("ẹ ku ile|#1# greetings"), QStringLiteral("school|#1# a school"),
                        QStringLiteral("ọkẹ|#1# bag #2# sack"), QStringLiteral("n'ọkọ|#1# by car #2# by boat")});
        addRaw(lang, QStringLiteral("ỌKỌ"), QStringLiteral("oko"), QStringLiteral("#1# capital boat"), 1, 3);
        addRaw(lang, QStringLiteral("ofo"), QStringLiteral("ofo"), QStringLiteral(""), 0, 3);
        addRaw(lang, QStringLiteral("ile"), QVariant(), QStringLiteral("#1# keyless"), 1, 3);
        addRaw(lang, QStringLiteral("iwe ile"), QStringLiteral("iwe ile"), QStringLiteral("#1# unranked"), 1,
               QVariant());
        // Rows that only a replacement can bring into the sentence, one
        // ranked after the replaced phrase and one before it.
        addRaw(lang, QStringLiteral("MOTOR CAR ile"), QStringLiteral("MOTOR CAR ile"), QStringLiteral("#1# car home"),
               1, 5);
        addRaw(lang, QStringLiteral("CAR ile"), QStringLiteral("CAR ile"), QStringLiteral("#1# early"), 1, 20);
        addRaw(lang, QStringLiteral("ọmọ"), QStringLiteral("omo"), QStringLiteral("#1# child"), 1, 3);
        // A key another program wrote with the word's marks left in.
        addRaw(lang, QStringLiteral("ɗan'uwa"), QStringLiteral("ɗanuwa"), QStringLiteral("#1# kin #2# sibling"), 2, 7);
    }

    // Sentences of the sample's own reverse words, longest first.
    QStringList sampleSentences(Lang lang) const {
        const LanguageInfo& l = language(lang);
        db::Statement st = connection->prepare(
            QStringLiteral("SELECT %1 FROM %2 WHERE %1 <> '' ORDER BY rowid").arg(l.reverseOriginal, l.reverseTable));
        QStringList words;
        while (st.step()) words << st.text(0);
        QStringList out;
        for (qsizetype at = 0; at < words.size(); at += 12) out << words.mid(at, 12).join(u' ') + u'.';
        return out;
    }

    QStringList run(Lang lang, Method method, const QString& typed, translation::CandidateSourceFactory candidates) {
        Transcript transcript;
        TranscriptFields fields;
        translation::IntoEnglishEngine engine([] { return app().data().openConnection(); }, fields, transcript,
                                              transcript, std::move(candidates));
        fields.capture = typed;
        fields.t1 = typed.toLower();
        engine.translate(lang, method);
        return transcript.lines << QStringLiteral("out ") + fields.t2 << QStringLiteral("in ") + fields.t1;
    }

    static translation::CandidateSourceFactory wholeTable() {
        return [](const db::Connection& c, const LanguageInfo& l, const QStringList& words) {
            return std::make_unique<translation::ListedCandidates>(
                translation::CandidateTagging(c, l).scan(words).candidates);
        };
    }

    std::shared_ptr<db::Connection> connection;
};

TEST_F(StretchCandidates, RunAsTheWholeTableListDid) {
    const QStringList tricky = {
        QStringLiteral("Ọkọ ayọkẹlẹ n'ulo ile iwe."),
        QStringLiteral("oko ayokele nulo ile-iwe ilekun ile"),
        QStringLiteral("ILE iwe, ọkọ! ile ile iwe ile"),
        QStringLiteral("a a a car school ile iwe a"),
        QStringLiteral("ẹ ku ile ofo ọmọ omo iwe ile"),
        QStringLiteral("ile  iwe   ofo 'ile' ile's"),
        QStringLiteral("xyz qqq"),
        QStringLiteral("Ọkọ ayọkẹlẹ ile."),
        QStringLiteral("okẹ n'oko ile"),
        // Apostrophes typed where the row has them, where it has none, and
        // with or without the marks.
        QStringLiteral("n'ọkọ nọkọ n'oko 'n'oko' ọ'kọ ay'ọkẹlẹ n'u'lo"),
        QStringLiteral("ọkọ' ayọkẹlẹ ile' i'we iwe' ile"),
        QStringLiteral("ɗa'nuwa 'ɗanuwa danuwa"),
    };
    int runs = 0;
    for (Lang lang : {Lang::Yoruba, Lang::Ibo, Lang::Hausa, Lang::MyLang}) {
        addTrickyRows(lang);
        const QStringList texts = sampleSentences(lang) + tricky;
        for (Method method : {Method::Automatic, Method::Interactive}) {
            for (const QString& text : texts) {
                SCOPED_TRACE(text.toStdString());
                EXPECT_EQ(run(lang, method, text, {}), run(lang, method, text, wholeTable()));
                ++runs;
            }
        }
    }
    EXPECT_GT(runs, 60);
}

// Words drawn from syllables with marks, hooked letters and apostrophes
// (at the start, inside and at the end of a word), phrases of up to three
// words with one to three meanings or none.
QStringList randomRows(QRandomGenerator& r, int n) {
    static const QStringList syllables = {u"n'"_qs, u"ɗa"_qs, u"ọ"_qs,  u"lé"_qs, u"'y"_qs, u"ụ"_qs,  u"ka"_qs,
                                          u"a'"_qs, u"wa"_qs, u"ƙi"_qs, u"é"_qs,  u"mi"_qs, u"lọ"_qs, u"da"_qs};
    auto word = [&] {
        QString w;
        for (int k = 1 + int(r.bounded(3)); k > 0; --k) w += syllables[int(r.bounded(syllables.size()))];
        return w;
    };
    QStringList rows;
    for (int i = 0; i < n; ++i) {
        QStringList phrase{word()};
        for (int k = int(r.bounded(4)); k > 1; --k) phrase << word();
        QStringList meanings;
        for (int m = 1, count = int(r.bounded(4)); m <= count; ++m)
            meanings << QStringLiteral("#%1# e%2").arg(m).arg(i);
        rows << phrase.join(u' ') + u'|' + meanings.join(u' ');
    }
    return rows;
}

// A stored word as a user may type it: as stored, without its marks,
// without its apostrophes or without both, with an apostrophe added to it or
// to its plain letters; or a word no row holds.
QString typedForm(QRandomGenerator& r, const QString& stored) {
    switch (r.bounded(7)) {
        case 0:
            return stored;
        case 1:
            return text::translationFold(stored);
        case 2:
            return QString(stored).remove(u'\'');
        case 3:
            return text::noAccentKey(stored);
        case 4:
            return QString(stored).insert(int(r.bounded(stored.size() + 1)), u'\'');
        case 5: {
            const QString plain = text::noAccentKey(stored);
            return QString(plain).insert(int(r.bounded(plain.size() + 1)), u'\'');
        }
        default:
            return QStringLiteral("zz'q");
    }
}

// Random dictionaries, and sentences of their words typed as above, with
// signs between them: the apostrophes a user types must find, ask and
// replace the same rows whichever way the candidates are found, and by
// either method.
TEST_F(StretchCandidates, RandomApostrophesRunAsTheWholeTableListDid) {
    QRandomGenerator r(45);
    static const QStringList signs = {u","_qs, u"."_qs, u" "_qs, u" ' "_qs, u"?"_qs, u"\""_qs};
    int translated = 0;
    for (int round = 0; round < 5; ++round) {
        for (Lang lang : {Lang::Yoruba, Lang::Ibo, Lang::Hausa, Lang::MyLang}) {
            connection->exec(QStringLiteral("DELETE FROM %1").arg(language(lang).reverseTable));
            const QStringList rows = randomRows(r, 30);
            putReverseRows(*connection, lang, rows);
            for (int t = 0; t < 6; ++t) {
                QString text;
                for (int k = 2 + int(r.bounded(5)); k > 0; --k) {
                    const QString stored = rows[int(r.bounded(rows.size()))].section(u'|', 0, 0);
                    text += typedForm(r, stored) + signs[int(r.bounded(signs.size()))];
                }
                SCOPED_TRACE(text.toStdString());
                QStringList outs;
                for (Method method : {Method::Automatic, Method::Interactive}) {
                    const QStringList byStretch = run(lang, method, text, {});
                    EXPECT_EQ(byStretch, run(lang, method, text, wholeTable()));
                    if (byStretch.value(byStretch.size() - 2).contains(QRegularExpression(QStringLiteral("[0-9]"))))
                        ++translated;
                    outs << byStretch.value(byStretch.size() - 2).remove(u' ');
                }
                // The first meaning chosen wherever it asks, the interactive
                // road finds the phrases the automatic one finds (its blanks
                // fall otherwise).
                EXPECT_EQ(outs[0], outs[1]) << "automatic and interactive from " << int(lang);
            }
        }
    }
    // Nearly every sentence found some of its rows.
    EXPECT_GT(translated, 200);
}

// Marks another program left behind are cleared by the first automatic run
// over the file, and a run over them translates as over a table at rest.
TEST_F(StretchCandidates, StaleMarksAreClearedByTheFirstAutomaticRun) {
    addTrickyRows(Lang::Hausa);
    connection->exec(QStringLiteral("UPDATE Hausa_reverse SET searchtag = 'tagged' WHERE rowid % 2 = 0"));
    Transcript transcript;
    TranscriptFields fields;
    translation::IntoEnglishEngine engine([] { return app().data().openConnection(); }, fields, transcript, transcript);
    fields.t1 = QStringLiteral("ile iwe ọkọ");
    engine.translate(Lang::Hausa, Method::Automatic);
    EXPECT_EQ(fields.t2, u"school car ");
    EXPECT_EQ(
        connection->scalar(QStringLiteral("SELECT count(*) FROM Hausa_reverse WHERE searchtag IS NOT ' '")).toInt(), 0);
}

}  // namespace
}  // namespace orv::test
