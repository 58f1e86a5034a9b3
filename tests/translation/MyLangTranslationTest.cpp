/*
 * Runs MyLang-to-English translation in interactive mode and pins which dialogs it raises. A test
 * first queues the boxes it expects on ui, each with the answer to give, then calls run, which
 * goes through the fixture's translate. It then checks the returned English, the boxes recorded by
 * ui->asked() and the lists the fixture keeps. The queue has to be filled before run, and
 * verifyDone comes after it.
 */
#include <gtest/gtest.h>

#include "IntoEnglishFixture.h"

using namespace orv;
using translation::Method;

namespace {

const QString kRefusal =
    QStringLiteral("Please select a number prefix to the matching translated English language of choice");

// Adds three rows to the base fixture: "lo" with two meanings, "pupo" with twelve, and "ofo" with
// empty English. In each row the second-last number matches the count of listed meanings (1 for
// the empty one) and the last matches the phrase's length.
class MyLangTranslation : public test::IntoEnglishFixture {
protected:
    void SetUp() override {
        IntoEnglishFixture::SetUp();
        addReverse(Lang::MyLang, QStringLiteral("lo"), QStringLiteral("lo"), QStringLiteral("#1# go #2# walk"), 2, 2);
        QString twelve;
        // Yields "#1# m1 #2# m2 ... #12# m12". %1 is the blank between entries, empty for the
        // first so the list has no leading blank; one arg(i) fills both %2 places.
        for (int i = 1; i <= 12; ++i) twelve += QStringLiteral("%1#%2# m%2").arg(i > 1 ? u" " : u"").arg(i);
        addReverse(Lang::MyLang, QStringLiteral("pupo"), QStringLiteral("pupo"), twelve, 12, 4);
        addReverse(Lang::MyLang, QStringLiteral("ofo"), QStringLiteral("ofo"), QString(), 1, 3);
    }
    QString run(const QString& typed) { return translate(Lang::MyLang, Method::Interactive, typed); }
    static QString prompt(const QString& phrase, const QString& english) {
        return QStringLiteral(
                   "SELECT A NUMBER WITHIN ## TO INDICATE PREFERRED ENGLISH TRANSLATION FOR "
                   "OTHER_LANG_WORDS/PHRASE: ") +
               phrase + QStringLiteral("     OPTIONAL ENGLISH WORDS/PHRASES ARE:   ") + english;
    }
};

TEST_F(MyLangTranslation, TheInputBoxAsksUntilAListedNumberIsTyped) {
    // Four answers are refused before "2" is taken: 0 and 3 lie outside the list, x is no number,
    // and 1.5 is no whole one. Each refusal shows a message box, and then the same question comes
    // again.
    ui->input(prompt(QStringLiteral("lo"), QStringLiteral("#1# go #2# walk")), QStringLiteral("0"))
        .msg(kRefusal, mb::OK, QString(), 0)
        .input(QStringLiteral("SELECT A NUMBER WITHIN ## TO INDICATE PREFERRED ENGLISH TRANSLATION FOR "
                              "OTHER_LANG_WORDS/PHRASE: lo     OPTIONAL ENGLISH WORDS/PHRASES ARE:   #1# go #2# walk"),
               QStringLiteral("x"))
        .msg(kRefusal, mb::OK, QStringLiteral("Translated Word/Phrase"), 0)
        .input(QStringLiteral("SELECT A NUMBER WITHIN ## TO INDICATE PREFERRED ENGLISH TRANSLATION FOR "
                              "OTHER_LANG_WORDS/PHRASE: lo     OPTIONAL ENGLISH WORDS/PHRASES ARE:   #1# go #2# walk"),
               QStringLiteral("3"))
        .msg(kRefusal, mb::OK, QString(), 0)
        .input(QStringLiteral("SELECT A NUMBER WITHIN ## TO INDICATE PREFERRED ENGLISH TRANSLATION FOR "
                              "OTHER_LANG_WORDS/PHRASE: lo     OPTIONAL ENGLISH WORDS/PHRASES ARE:   #1# go #2# walk"),
               QStringLiteral("1.5"))
        .msg(kRefusal, mb::OK, QString(), 0)
        .input(QStringLiteral("SELECT A NUMBER WITHIN ## TO INDICATE PREFERRED ENGLISH TRANSLATION FOR "
                              "OTHER_LANG_WORDS/PHRASE: lo     OPTIONAL ENGLISH WORDS/PHRASES ARE:   #1# go #2# walk"),
               QStringLiteral("2"));
    // The row is stored as "lo", so typing "Lo" also shows that the lookup ignores case.
    EXPECT_EQ(run(QStringLiteral("Lo")), u"walk ");
    ui->verifyDone();
    // Questions and refusals share this list in the order shown: even indexes are input boxes, odd
    // ones the refusals.
    const auto& asked = ui->asked();
    EXPECT_EQ(asked[0].title, u"Multiple English Words/Phrase Selection");
    EXPECT_EQ(asked[0].defaultText, u"0");
    EXPECT_EQ(asked[1].title, u"");  // "0" is a number, just not a listed one
    // Only "x" fails to read as a number, and only its refusal carries a title.
    EXPECT_EQ(asked[3].title, u"Translated Word/Phrase");
    EXPECT_EQ(asked[5].title, u"");
    EXPECT_EQ(asked[7].title, u"");
    // Refusals go through ui; the separate prompts list must stay empty.
    EXPECT_TRUE(prompts.messages().isEmpty());
    // Interactive: the field ends with the rewrite in the case typed.
    EXPECT_EQ(fields.t1, u"Lo");
    EXPECT_EQ(fields.counter.value(), 0);
}

// A null QString stands for Cancel. It is not refused like a wrong number: no message box follows,
// and the first listed meaning is used.
TEST_F(MyLangTranslation, CancelTakesTheFirstMeaning) {
    ui->input(QStringLiteral("SELECT A NUMBER WITHIN ## TO INDICATE PREFERRED ENGLISH TRANSLATION FOR "
                             "OTHER_LANG_WORDS/PHRASE: lo     OPTIONAL ENGLISH WORDS/PHRASES ARE:   #1# go #2# walk"),
              QString());
    EXPECT_EQ(run(QStringLiteral("lo")), u"go ");
    ui->verifyDone();
}

TEST_F(MyLangTranslation, NumbersAboveNineCountAsNumbers) {
    // Reading a single digit would turn "10" into 1 and "12" into 1, giving m1 both times.
    for (const auto& [answer, meaning] : {std::pair{"2", u"m2 "}, std::pair{"10", u"m10 "}, std::pair{"12", u"m12 "}}) {
        ui->input(QStringLiteral("SELECT A NUMBER WITHIN ## TO INDICATE PREFERRED ENGLISH TRANSLATION FOR "
                                 "OTHER_LANG_WORDS/PHRASE: pupo     OPTIONAL ENGLISH WORDS/PHRASES ARE:   #1# m1 #2# "
                                 "m2 #3# m3 #4# m4 #5# m5 #6# m6 #7# m7 #8# m8 #9# m9 #10# m10 #11# m11 #12# m12"),
                  QString::fromLatin1(answer));
        EXPECT_EQ(run(QStringLiteral("pupo")), meaning) << answer;
    }
    ui->verifyDone();
}

TEST_F(MyLangTranslation, OnlyPhrasesInTheSentenceAreAskedFor) {
    // "l" marks the row "lo", which is not in the sentence: no question.
    EXPECT_EQ(run(QStringLiteral("l")), u"l ");
    // The notice that a word was not found arrives in prompts, not as a ui box.
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Word (l) Not Found in Database")});
    EXPECT_TRUE(ui->asked().empty());
}

TEST_F(MyLangTranslation, EmptyEnglishGetsItsOwnBox) {
    ui->msg(QStringLiteral("Word/Phrase:   ofo   HAS NO TRANSLATED DATA   "), mb::OK,
            QStringLiteral("Orvanti Teaching Tool"), 0);
    run(QStringLiteral("ofo"));
    ui->verifyDone();
    EXPECT_EQ(ui->asked().at(0).title, u"Orvanti Teaching Tool");
    // The first write is the mark for a missing translation followed by the end marker "....".
    EXPECT_EQ(fields.writes.value(0), u"(    )* ....");
}

TEST_F(MyLangTranslation, StaleMarksCauseNoQuestions) {
    // There is no WHERE clause, so every row looks marked before the run, "ofo" included.
    connection->exec(QStringLiteral("UPDATE Mylang_reverse SET searchtag = 'tagged'"));
    EXPECT_EQ(run(QStringLiteral("ofo2")), u"ofo2 ");
    EXPECT_TRUE(ui->asked().empty());
    // The marks set above must be gone after the run, or they could leak into the next sentence.
    EXPECT_EQ(markedRows(Lang::MyLang), 0);
}

TEST_F(MyLangTranslation, AListWithoutAChoosableNumberIsNotAskedFor) {
    // The row counts 2 meanings but tags them 4 and 5, so neither 1 nor 2 names one. The first in
    // the list, "one", is then taken without a question.
    addReverse(Lang::MyLang, QStringLiteral("odd"), QStringLiteral("odd"), QStringLiteral("#4# one #5# two"), 2, 3);
    EXPECT_EQ(run(QStringLiteral("odd")), u"one ");
    EXPECT_TRUE(ui->asked().empty());
}

}  // namespace
