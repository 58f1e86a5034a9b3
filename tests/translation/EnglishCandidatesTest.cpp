#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSet>
#include <functional>
#include <map>
#include <tuple>

#include "FromEnglishFixture.h"
#include "platform/Database.h"
#include "text/QStringPrinting.h"
#include "translation/EnglishCandidates.h"
#include "translation/PhraseText.h"
#include "translation/WholeWords.h"
#include "translation/WorkingText.h"

using namespace orv;
using namespace orv::translation;

namespace {

class EnglishCandidatesTest : public test::FromEnglishFixture {
protected:
    // The English of every candidate handed out over `work`, replacing each
    // as the automatic translation would.
    QStringList walk(const QString& column, bool requireTranslation, const QStringList& words, QString work) {
        auto c = ctx->data().openConnection();
        EnglishCandidates finder(*c, column, requireTranslation, words);
        WorkingText text(work);
        QStringList out;
        while (auto next = finder.next(text)) {
            out << next->english;
            text.replace(next->english, next->translation.isEmpty() ? noTranslationMark(next->english)
                                                                    : u' ' + next->translation.toUpper() + u' ');
        }
        return out;
    }
};

// Every stretch between any two blanks looked up once, on every call: the
// plain reading of the candidate rule that the finder's shortcuts must
// agree with.
class AllStretches {
public:
    AllStretches(const db::Connection& c, const QStringList& words)
        : byEnglish_(c.prepare(QStringLiteral(
              "SELECT EngID, English, English_search, Yoruba, ptag FROM ENGYOR WHERE English = ?"))),
          tagger_(c, QStringLiteral("Yoruba"), true, words) {}

    std::optional<QString> next(const QString& text) {
        QList<qsizetype> blanks;
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text[i] == u' ') blanks << i;
        for (qsizetype a = 0; a < blanks.size(); ++a)
            for (qsizetype b = a + 1; b < blanks.size(); ++b) {
                const QString stretch = text.mid(blanks[a] + 1, blanks[b] - blanks[a] - 1);
                if (lookedUp_.contains(stretch)) continue;
                lookedUp_.insert(stretch);
                byEnglish_.reset();
                byEnglish_.bind(1, stretch);
                while (byEnglish_.step()) {
                    const qint64 id = byEnglish_.int64(0);
                    if (known_.contains(id) || byEnglish_.isNull(3) || !tagger_.tagged(byEnglish_.text(2))) {
                        known_.insert(id);
                        continue;
                    }
                    known_.insert(id);
                    const Key key{byEnglish_.isNull(4), byEnglish_.isNull(4) ? 0 : -byEnglish_.int64(4), id};
                    if (!last_ || *last_ < key) pending_.emplace(key, byEnglish_.text(1));
                }
            }
        while (!pending_.empty()) {
            last_ = pending_.begin()->first;
            const QString english = pending_.begin()->second;
            pending_.erase(pending_.begin());
            if (standsIn(text, english)) return english;
        }
        return std::nullopt;
    }

private:
    using Key = std::tuple<bool, qint64, qint64>;
    db::Statement byEnglish_;
    EnglishCandidates tagger_;
    QSet<QString> lookedUp_;
    QSet<qint64> known_;
    std::map<Key, QString> pending_;
    std::optional<Key> last_;
};

// The English handed out over `work`, and the text left, each phrase
// replaced by `withOf` its English: by the finder over the chain of words,
// and by looking up every stretch of the whole text at every step.
struct Walked {
    QStringList english;
    QString text;
};
using WithOf = std::function<QString(const QString&)>;

Walked walkByFinder(const db::Connection& c, const QStringList& words, const QString& work, const WithOf& withOf) {
    Walked out;
    EnglishCandidates finder(c, QStringLiteral("Yoruba"), true, words);
    WorkingText text(work);
    while (auto next = finder.next(text)) {
        out.english << next->english;
        text.replace(next->english, withOf(next->english));
    }
    out.text = text.text();
    return out;
}

Walked walkEveryStretch(const db::Connection& c, const QStringList& words, const QString& work,
                        const WithOf& withOf) {
    Walked out{{}, work};
    AllStretches reference(c, words);
    while (auto english = reference.next(out.text)) {
        out.english << *english;
        out.text = replaceOccurrences(out.text, *english, withOf(*english));
    }
    return out;
}

// The finder hands out what looking up every stretch of the whole text at
// every step hands out, and leaves the same text; at least `atLeast`
// phrases are handed out.
void expectAsEveryStretch(const db::Connection& c, const QStringList& words, const QString& work,
                          const WithOf& withOf, qsizetype atLeast) {
    const Walked expected = walkEveryStretch(c, words, work, withOf);
    const Walked handedOut = walkByFinder(c, words, work, withOf);
    EXPECT_GE(expected.english.size(), atLeast);
    EXPECT_EQ(handedOut.english, expected.english) << work.toStdString();
    EXPECT_EQ(handedOut.text, expected.text);
}

struct TagCase {
    const char16_t* word;
    const char16_t* key;
    bool tagged;
};

class Tagging : public ::testing::TestWithParam<TagCase> {};

TEST_P(Tagging, MarksKeysHoldingTheWordLiterally) {
    const TagCase& c = GetParam();
    test::ScopedScriptedUi ui;
    db::Connection conn = db::Connection::open(QStringLiteral(":memory:"), db::Connection::Mode::ReadWriteCreate);
    conn.exec(
        QStringLiteral("CREATE TABLE ENGYOR (EngID INTEGER PRIMARY KEY, English TEXT, English_search TEXT, "
                       "Yoruba TEXT, English_desc TEXT, ptag INTEGER)"));
    EnglishCandidates finder(conn, QStringLiteral("Yoruba"), true, {QString::fromUtf16(c.word)});
    EXPECT_EQ(finder.tagged(QString::fromUtf16(c.key)), c.tagged) << QString::fromUtf16(c.word).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, Tagging,
                         ::testing::Values(
                             // Anywhere in the key, case-blind over all letters.
                             TagCase{u"the", u"mother   mother", true}, TagCase{u"the", u"there   there", true},
                             TagCase{u"cat", u"education   education", true}, TagCase{u"ỌMỌ", u"omo   ọmọ", true},
                             TagCase{u"cat", u"dog   dog", false},
                             // Pattern signs mean only themselves.
                             TagCase{u"%", u"50%   50%", true}, TagCase{u"%", u"fifty   fifty", false},
                             TagCase{u"_", u"a_b   a_b", true}, TagCase{u"_", u"ab   ab", false},
                             TagCase{u"[a]", u"x[a]y   x[a]y", true}, TagCase{u"[a]", u"a   a", false},
                             TagCase{u"don't", u"don't   don't", true}, TagCase{u"don't", u"dont   dont", false},
                             // An empty key is never marked.
                             TagCase{u"a", u"", false}));

TEST_F(EnglishCandidatesTest, LongestPhraseComesFirstAndShorterOnesFindNothingLeft) {
    yoruba(QStringLiteral("good"), QStringLiteral("<1.1> dára"));
    yoruba(QStringLiteral("morning"), QStringLiteral("<1.1> àárọ̀"));
    yoruba(QStringLiteral("good morning"), QStringLiteral("<1.1> ẹ kú àárọ̀"));
    EXPECT_EQ(walk(QStringLiteral("Yoruba"), true, {QStringLiteral("good"), QStringLiteral("morning")},
                   QStringLiteral(" good morning .... ")),
              QStringList{QStringLiteral("good morning")});
}

TEST_F(EnglishCandidatesTest, NullTranslationIsNoCandidateExceptIntoMyLang) {
    entry(QStringLiteral("cat"), std::nullopt, std::nullopt, QStringLiteral("kyanwa"));
    entry(QStringLiteral("the"), QStringLiteral(""), std::nullopt);
    const QStringList words{QStringLiteral("the"), QStringLiteral("cat")};
    // An empty translation is not Null: still a candidate.
    EXPECT_EQ(walk(QStringLiteral("Yoruba"), true, words, QStringLiteral(" the cat .... ")),
              QStringList{QStringLiteral("the")});
    EXPECT_EQ(walk(QStringLiteral("Hausa"), true, words, QStringLiteral(" the cat .... ")),
              QStringList{QStringLiteral("cat")});
    // Equal lengths: in entry order.
    EXPECT_EQ(walk(QStringLiteral("MyLang"), false, words, QStringLiteral(" the cat .... ")),
              (QStringList{QStringLiteral("cat"), QStringLiteral("the")}));
}

TEST_F(EnglishCandidatesTest, EqualLengthsComeInEntryOrderAndOverlapsGoToTheFirst) {
    yoruba(QStringLiteral("b c"), QStringLiteral("x"));
    yoruba(QStringLiteral("a b"), QStringLiteral("y"));
    EXPECT_EQ(walk(QStringLiteral("Yoruba"), true, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                   QStringLiteral(" a b c .... ")),
              QStringList{QStringLiteral("b c")});
}

TEST_F(EnglishCandidatesTest, APhraseThatAReplacementBringsInIsStillFound) {
    // "twelve" puts in "1 2", which the shorter entry "1 2" then replaces,
    // as reading every marked row in order would.
    yoruba(QStringLiteral("twelve"), QStringLiteral("1 2"));
    yoruba(QStringLiteral("1 2"), QStringLiteral("méjìlá"));
    EXPECT_EQ(walk(QStringLiteral("Yoruba"), true, {QStringLiteral("twelve"), QStringLiteral("1")},
                   QStringLiteral(" twelve 1 .... ")),
              (QStringList{QStringLiteral("twelve"), QStringLiteral("1 2")}));
}

TEST_F(EnglishCandidatesTest, AnEntryNoWordOfTheSentenceTagsIsNoCandidate) {
    yoruba(QStringLiteral("twelve"), QStringLiteral("1 2"));
    yoruba(QStringLiteral("1 2"), QStringLiteral("méjìlá"));
    EXPECT_EQ(walk(QStringLiteral("Yoruba"), true, {QStringLiteral("twelve")}, QStringLiteral(" twelve .... ")),
              QStringList{QStringLiteral("twelve")});
}

TEST_F(EnglishCandidatesTest, LongTextsGiveWhatLookingUpEveryStretchGives) {
    // Phrases up to five words, doubled blanks inside a phrase, a phrase in
    // other letter case, and replacements that bring in words which join
    // the unchanged text on either side into a new phrase.
    const QStringList entries{u"one two three four five"_qs, u"two three"_qs, u"five six"_qs, u"six"_qs,
                              u"seven  eight"_qs, u"eight"_qs, u"Nine ten"_qs, u"ten nine"_qs, u"ten"_qs,
                              u"twelve"_qs, u"1 2"_qs, u"2 six"_qs, u"a b"_qs, u"x"_qs, u"x x"_qs, u"b"_qs};
    const QStringList translations{u"11"_qs, u"x x"_qs, u"a"_qs, u"b"_qs, u"9"_qs, u"x"_qs, u"t"_qs, u"a b"_qs,
                                   u"b"_qs, u"1 2"_qs, u"2 six"_qs, u"z"_qs, u"q"_qs, u"x a"_qs, u"y"_qs, u"5"_qs};
    for (qsizetype i = 0; i < entries.size(); ++i) yoruba(entries[i], translations[i]);
    const QStringList pieces{u"one two three four five"_qs, u"twelve"_qs, u"seven  eight"_qs, u"nine ten"_qs,
                             u"x x x"_qs, u"five six seven"_qs, u"two three four"_qs, u"a  b"_qs, u"twelve"_qs};
    for (int seed : {1, 2, 3}) {
        QStringList text;
        for (int i = 0; text.join(u' ').count(u' ') < 80; ++i) text << pieces[(i * seed * 7 + i / 3) % pieces.size()];
        // The last "twelve" alone is followed by "six": "2 six" comes up only
        // at the end of the last change.
        text << u"twelve six"_qs;
        const QString work = u' ' + text.join(u' ') + QStringLiteral(" .... ");
        QStringList words = text.join(u' ').split(u' ', Qt::SkipEmptyParts);
        words.removeDuplicates();

        const WithOf withOf = [&](const QString& english) {
            return u' ' + translations[entries.indexOf(english)] + u' ';
        };
        SCOPED_TRACE(seed);
        expectAsEveryStretch(*ctx->data().openConnection(), words, work, withOf, 9);
    }
}

TEST_F(EnglishCandidatesTest, LongTextsWithUnevenBlanksGiveWhatLookingUpEveryStretchGives) {
    // Replacements that double blanks, join the words on either side, take
    // words away or bring in upper case that a later entry matches; entries
    // with doubled blanks inside and one that begins with a blank.
    const QList<std::pair<QString, QString>> entries{
        {u"one two three"_qs, u"  A  B  "_qs}, {u"A  B"_qs, u" ab "_qs},   {u"two"_qs, u"T"_qs},
        {u"four five"_qs, u""_qs},              {u"c d"_qs, u" "_qs},       {u"five"_qs, u" c  d "_qs},
        {u"g  h"_qs, u" GH "_qs},               {u" six"_qs, u" S "_qs},    {u"x"_qs, u" ( x )* "_qs},
        {u"( x"_qs, u" PX "_qs},                {u"ab c"_qs, u" abc "_qs},  {u"d"_qs, u"  D"_qs}};
    for (const auto& [english, with] : entries) yoruba(english, u"t"_qs);
    const QStringList pieces{u"one two three"_qs, u"two"_qs, u"four five"_qs, u"five c"_qs, u"g  h"_qs,
                             u"x"_qs,             u"six"_qs, u"d"_qs,         u"c d"_qs,    u"one  two"_qs};
    QRandomGenerator r(64);
    for (int round = 0; round < 5; ++round) {
        QString work = u" "_qs;
        while (work.count(u' ') < 90) work += pieces[int(r.bounded(pieces.size()))] + QString(1 + r.bounded(5) / 4, u' ');
        work += u".... "_qs;
        QStringList words = work.split(u' ', Qt::SkipEmptyParts);
        words.removeLast();
        words.removeDuplicates();
        const WithOf withOf = [&](const QString& english) {
            for (const auto& [e, with] : entries)
                if (e == english) return with;
            return QString();
        };
        SCOPED_TRACE(round);
        expectAsEveryStretch(*ctx->data().openConnection(), words, work, withOf, 6);
    }
}

TEST_F(EnglishCandidatesTest, LongEntriesGiveWhatLookingUpEveryStretchGives) {
    // Entries of up to 45 words over four words, so that most places begin
    // some entry and many walks go far before they fail; replacements that
    // bring in digits, which entries beginning well before them end with,
    // or lower-case words that others go on from.
    const auto repeat = [](const QString& words, int times) {
        QStringList out;
        for (int i = 0; i < times; ++i) out << words;
        return out.join(u' ');
    };
    const QList<std::pair<QString, QString>> entries{
        {repeat(u"a b c d"_qs, 11) + u" a"_qs, u" 9 "_qs},
        {repeat(u"a b c d"_qs, 5), u" 9 a "_qs},
        {repeat(u"b c d a"_qs, 4) + u" 9"_qs, u" X "_qs},
        {repeat(u"c d a b"_qs, 3), u" d 9 "_qs},
        {u"d 9 a"_qs, u" 8 8 "_qs},
        {repeat(u"d a b c"_qs, 2) + u" 8"_qs, u" b c "_qs},
        {u"9 a b"_qs, u" Q "_qs},
        {u"c d a b c d a b c"_qs, u""_qs},
        {u"b"_qs, u" B "_qs}};
    for (const auto& [english, with] : entries) yoruba(english, u"t"_qs);
    const QStringList pieces{u"a b c d"_qs, u"a b c d"_qs, u"a b c d"_qs, u"a b c d"_qs, u"a"_qs,
                             u"b c"_qs,     u"d"_qs,       u"9"_qs,       repeat(u"a b c d"_qs, 6)};
    QRandomGenerator r(42);
    for (int round = 0; round < 6; ++round) {
        QString work = u" "_qs;
        while (work.count(u' ') < 150) work += pieces[int(r.bounded(pieces.size()))] + u' ';
        work += u".... "_qs;
        const QStringList words{u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"9"_qs};
        const WithOf withOf = [&](const QString& english) {
            for (const auto& [e, with] : entries)
                if (e == english) return with.isEmpty() ? noTranslationMark(e) : with;
            return QString();
        };
        SCOPED_TRACE(round);
        expectAsEveryStretch(*ctx->data().openConnection(), words, work, withOf, 4);
    }
}

TEST_F(EnglishCandidatesTest, APhraseEndingAtTheFirstWordOfAReplacementIsFoundInALongText) {
    // "p q (" comes up only when "xxxxxx" is put in as " ( xxxxxx )* ", far
    // into a long text: the walk from the blank before "p" goes on past
    // "p q" only then.
    entry(u"xxxxxx"_qs, u""_qs);
    yoruba(u"p q ("_qs, u"z"_qs);
    QString work = u" "_qs;
    for (int i = 0; i < 70; ++i) work += u'w' + QString::number(i) + u' ';
    work += u"p q xxxxxx .... "_qs;
    QStringList words = work.split(u' ', Qt::SkipEmptyParts);
    words.removeLast();
    EXPECT_EQ(walk(QStringLiteral("Yoruba"), true, words, work), (QStringList{u"xxxxxx"_qs, u"p q ("_qs}));
}

TEST_F(EnglishCandidatesTest, AStoredMarkMakesNoCandidate) {
    // A mark a failed run of an older program left behind.
    const qint64 id = entry(QStringLiteral("cat"), std::nullopt);
    db::Connection::open(databasePath())
        .exec(QStringLiteral("UPDATE ENGYOR SET searchtag = 'tagged' WHERE EngID = ?"), {id});
    EXPECT_TRUE(walk(QStringLiteral("Yoruba"), true, {QStringLiteral("cat")}, QStringLiteral(" cat .... ")).isEmpty());
}

}  // namespace
