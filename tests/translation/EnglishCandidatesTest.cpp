#include <gtest/gtest.h>

#include "FromEnglishFixture.h"
#include "platform/Database.h"
#include "text/QStringPrinting.h"
#include "translation/EnglishCandidates.h"
#include "translation/MeaningList.h"
#include "translation/PhraseText.h"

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
        QStringList out;
        while (auto next = finder.next(work)) {
            out << next->english;
            work = replaceOccurrences(work, next->english,
                                      next->translation.isEmpty() ? noTranslationMark(next->english)
                                                                  : u' ' + next->translation.toUpper() + u' ');
        }
        return out;
    }
};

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

TEST_F(EnglishCandidatesTest, AStoredMarkMakesNoCandidate) {
    // A mark a failed run of an older program left behind.
    const qint64 id = entry(QStringLiteral("cat"), std::nullopt);
    db::Connection::open(databasePath())
        .exec(QStringLiteral("UPDATE ENGYOR SET searchtag = 'tagged' WHERE EngID = ?"), {id});
    EXPECT_TRUE(walk(QStringLiteral("Yoruba"), true, {QStringLiteral("cat")}, QStringLiteral(" cat .... ")).isEmpty());
}

}  // namespace
