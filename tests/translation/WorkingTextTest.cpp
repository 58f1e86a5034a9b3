#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringList>

#include "text/QStringPrinting.h"
#include "translation/PhraseText.h"
#include "translation/WholeWords.h"
#include "translation/WorkingText.h"

using namespace orv;
using namespace orv::translation;

namespace {

struct ReplaceCase {
    const char16_t* text;
    const char16_t* phrase;
    const char16_t* with;
};

// The chain must give, blank for blank, what the plain text rules give.
class WorkingTextReplace : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(WorkingTextReplace, GivesWhatTheTextRulesGive) {
    const ReplaceCase& c = GetParam();
    const QString text = QString::fromUtf16(c.text);
    const QString phrase = QString::fromUtf16(c.phrase);
    WorkingText work(text);
    EXPECT_EQ(work.text(), text);
    EXPECT_EQ(work.holds(phrase), standsIn(text, phrase));
    work.replace(phrase, QString::fromUtf16(c.with));
    const QString expected = replaceOccurrences(text, phrase, QString::fromUtf16(c.with));
    EXPECT_EQ(work.text(), expected);
    EXPECT_EQ(work.blanks(), expected.count(u' '));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkingTextReplace,
    ::testing::Values(
        ReplaceCase{u" a b c ", u"b", u" X "},
        // Occurrences that share a blank, and ones that overlap: taken from
        // the left, the blank between two goes with the second.
        ReplaceCase{u" very very very ", u"very", u" V "},
        ReplaceCase{u" very very very very very ", u"very very", u" V "},
        ReplaceCase{u" a a a b a a ", u"a a", u" <x> "},
        ReplaceCase{u" a a  a a ", u"a a", u" Z "},
        // Blanks kept as they come: doubled in the replacement, in the text,
        // inside the phrase.
        ReplaceCase{u" a  b  c ", u"b", u" X  "},
        ReplaceCase{u" a b  c b c ", u"b  c", u" Y "},
        ReplaceCase{u"  a   b ", u"a", u"   "},
        // A replacement without blanks at its ends joins the neighbours.
        ReplaceCase{u" a b c ", u"b", u"X"},
        ReplaceCase{u" a b b c ", u"b", u"X"},
        ReplaceCase{u" a b c ", u"b", u""},
        ReplaceCase{u" a b b c ", u"b", u""},
        ReplaceCase{u" a b c ", u"a", u"X "},
        ReplaceCase{u" a b c ", u"c", u" X"},
        // Case, and signs that mean nothing special.
        ReplaceCase{u" the The the ", u"the", u" D "},
        ReplaceCase{u" ( x )* ( x )* ", u"( x )*", u" Q "},
        // No blank at an end of the text: no occurrence there.
        ReplaceCase{u"a b a", u"a", u" X "},
        // Phrases with a blank at an end, or none: matched on the whole text.
        ReplaceCase{u" a  b  c ", u" b", u" X "},
        ReplaceCase{u" a  b  c ", u"b ", u" X "},
        ReplaceCase{u" a    b ", u"", u"-"},
        ReplaceCase{u" a b ", u"z", u" X "}));

// Random texts of a few words with uneven blanks, each replaced many times
// over by random pieces of text: the chain and the plain text rules agree
// at every step, and so does the collapse of blank pairs.
TEST(WorkingText, RandomReplacementsAgreeWithTheTextRules) {
    const QStringList words{u"a"_qs, u"b"_qs, u"c"_qs, u"A"_qs, u"("_qs, u")*"_qs};
    const QStringList withs{u" X "_qs, u" a "_qs, u" b c "_qs, u"  a  "_qs, u"X"_qs, u""_qs,
                            u" "_qs,   u"a "_qs, u" c"_qs,   u" ( a )* "_qs, u" b  "_qs};
    QRandomGenerator r(36);
    const auto pick = [&](const QStringList& l) { return l[int(r.bounded(l.size()))]; };
    for (int round = 0; round < 300; ++round) {
        QString text = QStringLiteral(" ");
        const int n = 1 + int(r.bounded(12));
        for (int i = 0; i < n; ++i) text += pick(words) + QString(1 + int(r.bounded(8)) / 6, u' ');
        if (r.bounded(5) == 0) text = text.trimmed();
        WorkingText work(text);
        for (int step = 0; step < 8; ++step) {
            QString phrase = pick(words);
            if (r.bounded(3) == 0) phrase += QString(1 + int(r.bounded(4)) / 3, u' ') + pick(words);
            if (r.bounded(12) == 0) phrase = u' ' + phrase;
            const QString with = pick(withs);
            const std::string what = (text + u'|' + phrase + u'|' + with).toStdString();
            ASSERT_EQ(work.holds(phrase), standsIn(text, phrase)) << what;
            work.replace(phrase, with);
            text = replaceOccurrences(text, phrase, with);
            ASSERT_EQ(work.text(), text) << what;
            if (r.bounded(3) == 0) {
                work.collapseBlankPairs();
                text = collapseBlankPairs(text);
                ASSERT_EQ(work.text(), text);
            }
            ASSERT_EQ(work.blanks(), text.count(u' '));
        }
    }
}

// The runs of changed words as texts, each word with the blanks after it.
QStringList takeChanges(WorkingText& work) {
    QStringList out;
    work.takeChanges([&](int first, int last) {
        QString run;
        for (int n = first;; n = work.nextWord(n)) {
            run += work.word(n).toString() + QString(work.blanksAfter(n), u' ');
            if (n == last) break;
        }
        out << run;
    });
    return out;
}

// The changes handed over: at first the whole text, then the words a
// replacement put in, and the word before it where the blanks after that
// word changed; nothing twice.
TEST(WorkingText, HandsOverTheWordsThatChanged) {
    WorkingText work(u" one two three four five six seven "_qs);
    EXPECT_EQ(takeChanges(work), QStringList{u" one two three four five six seven "_qs});
    EXPECT_TRUE(takeChanges(work).isEmpty());
    work.replace(u"four"_qs, u" 4 "_qs);
    EXPECT_EQ(takeChanges(work), QStringList{u"4 "_qs});
    work.replace(u"one"_qs, u" 1 "_qs);
    work.replace(u"seven"_qs, u" 7 "_qs);
    EXPECT_EQ(takeChanges(work), (QStringList{u"1 "_qs, u"7 "_qs}));
    // A replacement that takes words away changes the blanks left between
    // their neighbours.
    work.replace(u"five six"_qs, u" "_qs);
    EXPECT_EQ(takeChanges(work), QStringList{u"4 "_qs});
    // One that widens the gap before it changes the word before too: "two "
    // with two blanks after it is a new stretch.
    work.replace(u"three"_qs, u"  3 "_qs);
    EXPECT_EQ(takeChanges(work), QStringList{u"two  3 "_qs});
    // A phrase with a blank at an end is replaced on the text as a whole:
    // the words around the change are spelled anew, the others stay.
    work.replace(u" 3"_qs, u" X "_qs);
    EXPECT_EQ(work.text(), u" 1 two X 4 7 "_qs);
    EXPECT_EQ(takeChanges(work), QStringList{u"1 two X 4 "_qs});
}

// Narrowing a gap is a change too: a gap a replacement widened to four
// blanks becomes two at the first pass and one at the second, and each
// pass hands it over.
TEST(WorkingText, HandsOverTheGapsACollapseNarrowed) {
    WorkingText work(u" a b c "_qs);
    takeChanges(work);
    work.replace(u"b"_qs, u" B    "_qs);
    work.collapseBlankPairs();
    EXPECT_EQ(takeChanges(work), QStringList{u"B  "_qs});
    work.collapseBlankPairs();
    EXPECT_EQ(work.text(), u" a B c "_qs);
    EXPECT_EQ(takeChanges(work), QStringList{u"B "_qs});
}

}  // namespace
