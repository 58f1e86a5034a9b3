/*
 * Checks the interactive translation from English into the user's own language, MyLang. Each run
 * looks up a sentence's words in the entries added by SetUp. Tagged alternatives such as "<1>
 * river <2> lake" bring up an input box on the scripted ui, answered with a number, while missing
 * words and single translations bring notices through the scripted prompts. Boxes must be queued
 * on the ui before the run, and the tests afterwards compare the text, the windows and the busy
 * counter, which has to be back at 0.
 */
#include <gtest/gtest.h>

#include <QHash>

#include "FromEnglishFixture.h"
#include "text/QStringPrinting.h"

using namespace orv;

namespace {

const char* const kRefused = "Please select a number prefix to the matching translated Mylang language of choice";
const char* const kAll = "No preferred choice selected, therefore ALL Translated Mylang Choices will be selected";

class MyLangInteractiveTest : public test::FromEnglishFixture {
protected:
    // The entries cover one case each: plain tags, tags out of order with a digit inside the text,
    // tags with a decimal part, an untagged translation, an empty one, and, for "dog", none in the
    // field that the others fill.
    void SetUp() override {
        FromEnglishFixture::SetUp();
        entry(QStringLiteral("water"), {}, {}, {}, QStringLiteral("<1> river <2> lake"), QStringLiteral("#1# liquid"));
        // The digit in "1 ball" belongs to the text of alternative 2, and alternative 1 stands
        // last, so neither position nor a bare digit may decide the choice.
        entry(QStringLiteral("ball"), {}, {}, {}, QStringLiteral("<2> 1 ball <1> one"));
        entry(QStringLiteral("stream"), {}, {}, {}, QStringLiteral("<1.1> river <1.2> brook"));
        entry(QStringLiteral("house"), {}, {}, {}, QStringLiteral("maison"));
        entry(QStringLiteral("cat"), {}, {}, {}, QStringLiteral(""));
        entry(QStringLiteral("dog"), QStringLiteral("ajá"));
    }
    // Returns no value, rather than an empty string, when there was nothing to translate.
    std::optional<QString> run(const QString& input) { return interactive(Lang::MyLang, input); }
};

// One row of the table: the sentence, the answers in the order given, the boxes they provoke, and
// the final text. Boxes belong to the leading answers, so an answer that provokes none must come
// last.
struct NumberCase {
    const char* input;
    std::vector<const char*> answers;
    std::vector<std::pair<const char*, const char*>> messages;  // text, title ("" = the application's)
    const char16_t* output;
};

// The number question of the cases' first phrase, as the input box shows it.
QString numberQuestion(const QString& input) {
    static const QHash<QString, QString> questions = {
        {QStringLiteral("water"),
         QStringLiteral(
             "ENGLISH LANGUAGE   water   WITH DESCRIPTION OF   #1# liquid   TRANSLATED TO   <1> river <2> lake ")},
        {QStringLiteral("ball"),
         QStringLiteral("ENGLISH LANGUAGE   ball   WITH DESCRIPTION OF      TRANSLATED TO   <2> 1 ball <1> one ")},
        {QStringLiteral("stream"),
         QStringLiteral(
             "ENGLISH LANGUAGE   stream   WITH DESCRIPTION OF      TRANSLATED TO   <1.1> river <1.2> brook ")},
    };
    // The key is the text before the first blank, so "water water" finds the question for "water".
    // A first word that is not in the table gives an empty question.
    return questions.value(input.section(u' ', 0, 0));
}

class MyLangNumberChoice : public MyLangInteractiveTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(MyLangNumberChoice, TakesTheNumberedAlternative) {
    const NumberCase& c = GetParam();
    // Each answer but the accepted one meets its message.
    size_t m = 0;
    // Queues answers and boxes in the order the run should meet them. For "3" then "1" that is
    // input, refusal, input; the second input gets no box because the messages are used up.
    for (const char* answer : c.answers) {
        ui->input(numberQuestion(QString::fromUtf8(c.input)), QString::fromUtf8(answer));
        if (m < c.messages.size()) {
            const auto& [text, title] = c.messages[m++];
            ui->msg(QString::fromUtf8(text), mb::OK, QString::fromUtf8(title), 0);
        }
    }
    EXPECT_EQ(run(QString::fromUtf8(c.input)), QString::fromUtf16(c.output));
    ui->verifyDone();
    // The ui records input boxes as well, so just the message boxes are picked out. Their titles
    // tell the two refusals apart: text that is no number gets a title of its own, a number
    // without a tag gets the application's.
    QStringList titles;
    for (const auto& p : ui->asked())
        if (p.kind == u"msg") titles << p.title;
    QStringList expected;
    for (const auto& [text, title] : c.messages) expected << QString::fromUtf8(title);
    EXPECT_EQ(titles, expected);
    EXPECT_EQ(busy.value(), 0);
}

// The answer is read as a number, so " 2.0 " selects <2>. With 0 the translation goes in whole,
// tags included. For "stream", 1 is refused, as the tags are 1.1 and 1.2. "water water" queues a
// single answer that serves both places.
INSTANTIATE_TEST_SUITE_P(
    Answers, MyLangNumberChoice,
    ::testing::Values(NumberCase{"water", {"1"}, {}, u"river "}, NumberCase{"water", {"2"}, {}, u"lake "},
                      NumberCase{"water", {" 2.0 "}, {}, u"lake "},
                      NumberCase{"water", {"0"}, {{kAll, "Translated Word/Phrase"}}, u"<1> river <2> lake "},
                      // Cancel (or an emptied box) chooses nothing, as 0 does.
                      NumberCase{"water", {""}, {{kAll, "Translated Word/Phrase"}}, u"<1> river <2> lake "},
                      NumberCase{"water", {"3", "1"}, {{kRefused, ""}}, u"river "},
                      NumberCase{"water", {"two", "2"}, {{kRefused, "Translated Word/Phrase"}}, u"lake "},
                      // A number standing in an alternative's text is no tag.
                      NumberCase{"ball", {"1"}, {}, u"one "}, NumberCase{"ball", {"2"}, {}, u"1 ball "},
                      // Sense tags are chosen by their whole number only.
                      NumberCase{"stream", {"1", "1.2"}, {{kRefused, ""}}, u"brook "},
                      // One choice for both places of a repeated phrase.
                      NumberCase{"water water", {"2"}, {}, u"lake lake "}));

TEST_F(MyLangInteractiveTest, NumberQuestionShowsThePhrase) {
    ui->input(QStringLiteral(
                  "ENGLISH LANGUAGE   water   WITH DESCRIPTION OF   #1# liquid   TRANSLATED TO   <1> river <2> lake "),
              QStringLiteral("1"));
    run(QStringLiteral("water"));
    ASSERT_EQ(ui->asked().size(), 1u);
    EXPECT_EQ(ui->asked()[0].text, QStringLiteral("ENGLISH LANGUAGE   water   WITH DESCRIPTION OF   #1# liquid   "
                                                  "TRANSLATED TO   <1> river <2> lake "));
    EXPECT_EQ(ui->asked()[0].title,
              QStringLiteral("Select the number assigned before the appropriate Mylang Description"));
    // With 0 offered as the default, confirming the box unchanged selects all alternatives.
    EXPECT_EQ(ui->asked()[0].defaultText, QStringLiteral("0"));
    // The number question goes through the ui's input box, so the prompts must have shown nothing.
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(MyLangInteractiveTest, NoticesForMissingWordsAndSingleTranslations) {
    // "xyz" stays as typed, "house" has one untagged translation and is replaced without a
    // question, and "cat" and "dog" are bracketed and starred as untranslated. The punctuation
    // word passes through without a notice, hence four messages for five words.
    EXPECT_EQ(run(QStringLiteral("xyz house cat dog fullstopcharacter")),
              QStringLiteral("xyz maison ( cat )* ( dog )* fullstopcharacter "));
    EXPECT_EQ(
        prompts.messages(),
        (QStringList{QStringLiteral("Word :  xyz  : Not Found in Database"),
                     QStringLiteral("ENGLISH LANGUAGE   house   WITH DESCRIPTION OF      TRANSLATED TO   (maison)"),
                     QStringLiteral("Word/Phrase :   cat  : HAS NO TRANSLATED DATA :  "),
                     QStringLiteral("Word/Phrase :   dog  : HAS NO TRANSLATED DATA :  ")}));
    for (const auto& s : prompts.shown()) EXPECT_FALSE(s.audio.audioAvailable.has_value());
    // The counter must be down at each notice, not just at the end, so that no window opens under
    // a busy pointer.
    for (int b : prompts.busyWhileShown) EXPECT_EQ(b, 0);
    EXPECT_EQ(busy.value(), 0);
}

TEST_F(MyLangInteractiveTest, EmptyInputAsksForASentence) {
    // Input of blanks alone counts as empty: the box asks for a sentence and the run ends without
    // a result. The empty title stands for the application's own.
    ui->msg(QStringLiteral("Enter a Word/Sentence/Phrase to Convert to Mylang"), mb::OK, QString(), 0);
    EXPECT_FALSE(run(QStringLiteral("   ")).has_value());
    ui->verifyDone();
    EXPECT_EQ(ui->asked()[0].text, QStringLiteral("Enter a Word/Sentence/Phrase to Convert to Mylang"));
    EXPECT_EQ(busy.value(), 0);
}

}  // namespace
