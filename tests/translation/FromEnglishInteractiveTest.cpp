/*
 * Drives the from-English engine through its interactive method over a small dictionary and pins
 * down the windows, message boxes and output the user gets. A test first queues the answers for
 * the choice windows and the message boxes it expects, then calls the fixture's interactive(),
 * then compares what the prompts and the ui recorded. The expected runs show entries handled from
 * the longest English text to the shortest, each with its window, and after them a pass that marks
 * leftover words with * or ** and announces them. The busy counter is shared between engine and
 * prompts, so the tests can also check that it is down while a window waits.
 */
#include <gtest/gtest.h>

#include "FromEnglishFixture.h"
#include "text/QStringPrinting.h"

using namespace orv;

namespace {

// The tail of the announcement for a word without an entry. Tests put "WORD :     " and the word
// in front, so the blanks before the colon belong to the compared text.
const QString kNotFound = QStringLiteral(
    "     : NOT FOUND IN THIS ENGLISH Database.  This word is now prefixed with * in Translated Data to alert you.  "
    "Note: this may indicate name of a place or person.");

// The entries are chosen so that each takes a different way through the engine: several numbered
// alternatives, a single one, plain text, an empty translation, a null translation, and unusual
// prefixes. Changing an entry shifts the expected windows of several tests at once, the recorded
// runs included.
class FromEnglishInteractiveTest : public test::FromEnglishFixture {
protected:
    void SetUp() override {
        // Must come first: the base opens the writer connection that entry() inserts through.
        FromEnglishFixture::SetUp();
        // Two numbered alternatives make the engine ask with a choice window. Yoruba, Ibo and
        // Hausa get the same text so that one set of answers serves all three in the wording test.
        const QString greeting = QStringLiteral("<1.1> ẹ kú àárọ̀ <1.2> káàárọ̀");
        entry(QStringLiteral("good morning"), greeting, greeting, greeting, {}, QStringLiteral("#1# greeting"));
        // A single numbered alternative leaves nothing to choose, so it leads to an information
        // window, yet its prefix still has to be taken out of the output.
        const QString very = QStringLiteral("<1.1> gan");
        entry(QStringLiteral("very"), very, very, very, {}, QStringLiteral("#1# much"));
        // No prefix at all, which gives the plain window. The Ibo text is null, not empty, so an
        // Ibo run leaves the word in English and marks it **cat.
        entry(QStringLiteral("cat"), QStringLiteral("ológbò"), std::nullopt, QStringLiteral("kyanwa"), {},
              QStringLiteral("#1# animal"));
        // An empty translation differs from a null one: the phrase is wrapped as "( good day )*",
        // and its words can then be matched again by shorter entries such as "good".
        entry(QStringLiteral("good day"), QStringLiteral(""), QStringLiteral(""), QStringLiteral(""));
        // Stored for Yoruba alone; the other languages stay null, which is why the recorded Hausa
        // run shows **good inside the mark of "good day".
        yoruba(QStringLiteral("good"), QStringLiteral("<1.1> dára"));
        entry(QStringLiteral("nothing"), QStringLiteral(""), QStringLiteral(""), QStringLiteral(""));
        // The prefix holds letters instead of numbers. Together with the two-digit <1.10> of the
        // next entry it feeds the test on prefixes that cannot be found.
        yoruba(QStringLiteral("odd"), QStringLiteral("<a.b> àjèjì"));
        yoruba(QStringLiteral("long"), QStringLiteral("<1.10> gígùn"));
        // The second prefix has a longer number than the first, so an answer of 10.1 has to be
        // told apart from <1.1>.
        yoruba(QStringLiteral("two"), QStringLiteral("<1.1> aaa <10.1> ccc"));
        // Null in Yoruba and one alternative in Ibo: the same word is marked **house in a Yoruba
        // run and translated in an Ibo run.
        entry(QStringLiteral("house"), std::nullopt, QStringLiteral("<1.1> ụlọ"));
    }

    // Checks the counter at two moments: after the run, and at each window as CountingPrompts
    // noted it. The second part passes without checking a thing if no window was shown, so tests
    // look at the windows themselves as well. Message boxes from the ui are not noted here.
    void expectBalancedBusy() {
        EXPECT_EQ(busy.value(), 0);
        for (int b : prompts.busyWhileShown) EXPECT_EQ(b, 0) << "busy pointer on while a window waits";
    }
};

// ---- the choice window -------------------------------------------------------

struct ChoiceCase {
    // One answer for each showing of the window; std::nullopt stands for closing it without a
    // choice. Each refused answer brings the window up again, so a case needs one answer more than
    // it has refusals.
    std::vector<std::optional<QString>> answers;
    std::vector<const char*> refusals;  // message boxes, in order
    // Includes the blank that the engine leaves after the last word.
    const char16_t* output;
};

class ChoiceWindow : public FromEnglishInteractiveTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChoiceWindow, TakesTheChosenAlternative) {
    const ChoiceCase& c = GetParam();
    // Answers and boxes have to be queued before the run, because the engine asks for them while
    // translate() is still going on.
    for (const auto& a : c.answers) prompts.answer(a);
    for (const char* r : c.refusals) ui->msg(QString::fromUtf8(r));
    const auto out = interactive(Lang::Yoruba, QStringLiteral("good morning"));
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(*out, QString::fromUtf16(c.output));
    EXPECT_TRUE(prompts.done());
    ui->verifyDone();
    expectBalancedBusy();
}

// These two texts differ in one letter, the capital of "Yoruba". That letter shows which check
// refused the answer: the lower-case text belongs to input that is no number, the other to a
// number that no alternative carries.
const char* const kNotANumber = "Please select a number prefix to the matching translated yoruba language of choice";
const char* const kNoSuchPrefix = "Please select a number prefix to the matching translated Yoruba language of choice";

// Answers are compared as numbers, not as text: " 1.20 " picks <1.2> and "01.1" picks <1.1>. An
// empty answer counts as no number and is refused, unlike closing the window, which ends the
// asking. "1" is refused too, since the prefixes are 1.1 and 1.2 and a leading part is not enough.
INSTANTIATE_TEST_SUITE_P(
    Answers, ChoiceWindow,
    ::testing::Values(ChoiceCase{{QStringLiteral("1.2")}, {}, u"káàárọ̀ "},
                      ChoiceCase{{QStringLiteral(" 1.20 ")}, {}, u"káàárọ̀ "},
                      ChoiceCase{{QStringLiteral("01.1")}, {}, u"ẹ kú àárọ̀ "},
                      ChoiceCase{{QStringLiteral("abc"), QStringLiteral(""), QStringLiteral("1.1")},
                                 {kNotANumber, kNotANumber},
                                 u"ẹ kú àárọ̀ "},
                      ChoiceCase{{QStringLiteral("3.1"), QStringLiteral("1"), QStringLiteral("1.2")},
                                 {kNoSuchPrefix, kNoSuchPrefix},
                                 u"káàárọ̀ "},
                      // Closed without a choice: every alternative stays.
                      ChoiceCase{{std::nullopt}, {}, u"<1.1> ẹ kú àárọ̀ <1.2> káàárọ̀ "},
                      ChoiceCase{
                          {QStringLiteral("x"), std::nullopt}, {kNotANumber}, u"<1.1> ẹ kú àárọ̀ <1.2> káàárọ̀ "}));

// Pins the whole message, since its runs of blanks are part of the text, and the details handed
// along for playing recordings.
TEST_F(FromEnglishInteractiveTest, ChoiceWindowShowsThePhraseAndItsRecordings) {
    prompts.answer(QStringLiteral("1.1"));
    interactive(Lang::Yoruba, QStringLiteral("good morning"));
    ASSERT_EQ(prompts.shown().size(), 1u);
    const auto& shown = prompts.shown()[0];
    EXPECT_EQ(shown.kind, QStringLiteral("choice"));
    EXPECT_EQ(shown.message,
              QStringLiteral("SELECT PREFERRED CHOICE BY ENTERING THE NUMBER BETWEEN the < > IN PROMPT FOR "
                             "ENGLISH_WORDS/PHRASE:    good morning      :WITH DESCRIPTION OF:      #1# greeting      "
                             ":TRANSLATED TO YORUBA LANGUAGE:      <1.1> ẹ kú àárọ̀ <1.2> káàárọ̀ "));
    EXPECT_EQ(shown.audio.englishPhrase, QStringLiteral("good morning"));
    // False, not unset: the recordings were looked up and there are none. The plain window further
    // down leaves these fields unset because no lookup takes place.
    EXPECT_EQ(shown.audio.audioAvailable, false);
    EXPECT_EQ(shown.audio.dialogueAvailable, false);
    // The phrase is also left in the application state that the fixture handed to
    // TranslationAudio, so it can be read outside the window.
    EXPECT_EQ(app().state<TranslationHandBack>().Englislangtrans, QStringLiteral("good morning"));
}

// For "<1.1> aaa <10.1> ccc" the answer 10.1 must give "ccc " alone: neither the text of <1.1> nor
// any piece of a prefix may remain.
TEST_F(FromEnglishInteractiveTest, AlternativesWithLongerNumbersAreChosenByTheirOwnNumber) {
    prompts.answer(QStringLiteral("10.1"));
    EXPECT_EQ(interactive(Lang::Yoruba, QStringLiteral("two")), QStringLiteral("ccc "));
}

// ---- the information window --------------------------------------------------

TEST_F(FromEnglishInteractiveTest, OneAlternativeIsShownOnceForEveryPlace) {
    // The window belongs to the entry and not to the place: both occurrences of "very" are
    // replaced, but the user sees one window.
    EXPECT_EQ(interactive(Lang::Yoruba, QStringLiteral("very very")), QStringLiteral("gan gan "));
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].kind, QStringLiteral("info"));
    EXPECT_EQ(prompts.shown()[0].message,
              QStringLiteral("ENGLISH LANGUAGE:       very      :WITH DESCRIPTION OF:      #1# much      :TRANSLATED "
                             "TO YORUBA LANGUAGE:      <1.1> gan "));
    EXPECT_EQ(prompts.shown()[0].audio.englishPhrase, QStringLiteral("very"));
    expectBalancedBusy();
}

// A translation without a numbered prefix has its own message layout, and its audio details stay
// unset, which tells it apart from a lookup that found no recording.
TEST_F(FromEnglishInteractiveTest, PlainTranslationIsShownWithoutLookingUpRecordings) {
    EXPECT_EQ(interactive(Lang::Yoruba, QStringLiteral("cat")), QStringLiteral("ológbò "));
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].message,
              QStringLiteral("ENGLISH LANGUAGE :  cat  : WITH DESCRIPTION OF   #1# animal   TRANSLATED TO :  ológbò"));
    EXPECT_FALSE(prompts.shown()[0].audio.audioAvailable.has_value());
    EXPECT_FALSE(prompts.shown()[0].audio.englishPhrase.has_value());
}

// Follows one phrase through three stages. "good day" matches first and, being empty, becomes "(
// good day )*"; the shorter entry "good" then matches inside the mark and gives "( dára day )*";
// last, "day" has no entry and becomes *day. The windows must come in that same order.
TEST_F(FromEnglishInteractiveTest, NoTranslationMarkThenShorterPhrasesInsideItThenMissingWords) {
    EXPECT_EQ(interactive(Lang::Yoruba, QStringLiteral("good day")), QStringLiteral("( dára *day )* "));
    EXPECT_EQ(prompts.messages(),
              (QStringList{QStringLiteral("Word/Phrase :   good day   : HAS NO TRANSLATED DATA   "),
                           QStringLiteral("ENGLISH LANGUAGE:       good      :WITH DESCRIPTION OF:            "
                                          ":TRANSLATED TO YORUBA LANGUAGE:      <1.1> dára "),
                           QStringLiteral("WORD :     day") + kNotFound}));
    // The missing word's announcement clears both availability boxes.
    EXPECT_EQ(prompts.shown()[2].audio.audioAvailable, false);
    EXPECT_EQ(prompts.shown()[2].audio.dialogueAvailable, false);
    expectBalancedBusy();
}

// Two entries whose prefixes are out of the ordinary share a run. One box is scripted for the
// pair, no answer is queued, and both prefixes must still be gone from the output.
TEST_F(FromEnglishInteractiveTest, PrefixesThatCannotBeFoundEndWithoutAskingAgain) {
    ui->msg(QStringLiteral("Please enter numeric value from displayed prefixes to tralstaed data "));
    EXPECT_EQ(interactive(Lang::Yoruba, QStringLiteral("odd long")), QStringLiteral("àjèjì gígùn "));
    ui->verifyDone();
    // Under the application's title, with an OK button only.
    EXPECT_EQ(ui->asked().at(0).title, u"");
    EXPECT_EQ(ui->asked().at(0).style, mb::OKOnly);
    // One information window for each of the two entries; the box did not bring either of them up
    // a second time.
    EXPECT_EQ(prompts.shown().size(), 2u);
    expectBalancedBusy();
}

// Shows both marks side by side: * for a word without an entry, ** for one whose entry is null in
// the target language. "xyz" is marked at both places but announced at its first, so four marked
// words give three windows.
TEST_F(FromEnglishInteractiveTest, MarksAreAnnouncedOnceEach) {
    EXPECT_EQ(interactive(Lang::Yoruba, QStringLiteral("xyz house and xyz")),
              QStringLiteral("*xyz **house *and *xyz "));
    EXPECT_EQ(prompts.messages(),
              (QStringList{QStringLiteral("WORD :     xyz") + kNotFound,
                           QStringLiteral("WORD :     house     : HAS NO TRANSLATED meaning in this Yoruba Database.  "
                                          "This word is now prefixed with ** in Translated Data to alert you."),
                           QStringLiteral("WORD :     and") + kNotFound}));
    expectBalancedBusy();
}

TEST_F(FromEnglishInteractiveTest, PunctuationIsNeitherAnnouncedNorMarked) {
    // The translation field's marker words are punctuation; signs between
    // blanks are never missing words, only left untranslated.
    EXPECT_EQ(interactive(Lang::Yoruba, QStringLiteral("cat fullstopcharacter - xyz")),
              QStringLiteral("ológbò fullstopcharacter **- *xyz "));
    // Room for the translation of "cat" and one announcement each for the two marked words, "-"
    // and "xyz". The marker word gets no window, which the loop below confirms by its text.
    EXPECT_EQ(prompts.messages().size(), 3);
    for (const QString& m : prompts.messages()) EXPECT_FALSE(m.contains(u"fullstop")) << m.toStdString();
}

// ---- per language --------------------------------------------------------------

struct LanguageCase {
    // The expected texts of one language. Exactly one of plain and untranslated is set in each
    // case: plain where "cat" has a translation, untranslated (the tail of the ** announcement)
    // where its text is null.
    Lang target;
    const char* plain;
    const char* noTranslation;
    // The piece of the window text that stands right before the translation; numbered entries
    // share it between the choice and the information window.
    const char* label;
    const char* notANumber;
    const char* noSuchPrefix;
    const char* untranslated;
    const char* empty;
};

class InteractiveWording : public FromEnglishInteractiveTest, public ::testing::WithParamInterface<LanguageCase> {};

// The five fixed positions follow from the order of work. "good morning" is the longest entry and
// is shown three times, for the answers x, 9 and 1.1, giving m[0] to m[2]; then come "nothing"
// (m[3]) and "very" (m[4]), by length and not by their place in the input. "cat" follows last.
TEST_P(InteractiveWording, UsesTheLanguagesOwnTexts) {
    const LanguageCase& c = GetParam();
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    prompts.answer(QStringLiteral("x")).answer(QStringLiteral("9")).answer(QStringLiteral("1.1"));
    // The order matters: "x" fails as a number first, then "9" is a number but matches no prefix.
    ui->msg(s(c.notANumber)).msg(s(c.noSuchPrefix));
    interactive(c.target, QStringLiteral("good morning very nothing cat"));
    ui->verifyDone();
    // The two refusals carry different titles as well: the first has its own, the second an empty
    // one.
    EXPECT_EQ(ui->asked()[0].title, QStringLiteral("Translated Word/Phrase"));
    EXPECT_EQ(ui->asked()[1].title, QString());
    const QStringList m = prompts.messages();
    // Stops the test before the indexing below could run past the end of a shorter list.
    ASSERT_GE(m.size(), 6);
    EXPECT_TRUE(m[0].endsWith(s(c.label) + QStringLiteral("<1.1> ẹ kú àárọ̀ <1.2> káàárọ̀ ")));
    EXPECT_EQ(m[3], s(c.noTranslation));
    EXPECT_TRUE(m[4].endsWith(s(c.label) + QStringLiteral("<1.1> gan "))) << m[4].toStdString();
    // "cat" has no Igbo text: left English and announced.
    EXPECT_TRUE(m.contains(c.plain ? s(c.plain) : QStringLiteral("WORD :     cat") + s(c.untranslated)))
        << m.join(u'|').toStdString();

    // A second run in the same test: input of nothing but a blank is turned away with the
    // language's own message and gives no output. The list m was copied before, so this run cannot
    // disturb it.
    ui->msg(s(c.empty));
    EXPECT_FALSE(interactive(c.target, QStringLiteral(" ")).has_value());
    ui->verifyDone();
}

// For Ibo both refusal texts are identical, so the text alone cannot tell the two checks apart
// there; the titles still do. Hausa sets its colons and blanks differently in the plain and the
// no-translation windows, so its texts cannot be derived from the Yoruba ones.
INSTANTIATE_TEST_SUITE_P(
    Languages, InteractiveWording,
    ::testing::Values(
        LanguageCase{
            Lang::Yoruba, "ENGLISH LANGUAGE :  cat  : WITH DESCRIPTION OF   #1# animal   TRANSLATED TO :  ológbò",
            "Word/Phrase :   nothing   : HAS NO TRANSLATED DATA   ", "      :TRANSLATED TO YORUBA LANGUAGE:      ",
            kNotANumber, kNoSuchPrefix, nullptr, "Enter a Word/Sentence/Phrase to Convert to Yoruba"},
        LanguageCase{Lang::Ibo, nullptr, "Word/Phrase :   nothing   : HAS NO TRANSLATED DATA   ",
                     "      :TRANSLATED TO ibo LANGUAGE:      ",
                     "Please select a number prefix to the matching translated ibo language of choice",
                     "Please select a number prefix to the matching translated ibo language of choice",
                     "     : HAS NO TRANSLATED meaning in this ibo Database.  This word is now prefixed with ** in "
                     "Translated Data to alert you.",
                     "Enter a Word/Sentence/Phrase to Convert to ibo"},
        LanguageCase{
            Lang::Hausa, "ENGLISH LANGUAGE :  cat  : WITH DESCRIPTION OF :  #1# animal  : TRANSLATED TO :  kyanwa",
            "Word/Phrase :  nothing  : HAS NO TRANSLATED DATA :  ", "      :TRANSLATED TO HAUSA LANGUAGE:      ",
            "Please select a number prefix to the matching translated hausa language of choice",
            "Please select a number prefix to the matching translated Hausa language of choice", nullptr,
            "Enter a Word/Sentence/Phrase to Convert to Hausa"}));

// ---- failures ----------------------------------------------------------------

TEST_F(FromEnglishInteractiveTest, AFailureWhileAWindowIsPreparedEndsTheRunBalanced) {
    // Takes away a column needed for the recordings, so the run fails before its window appears.
    // "very" has a numbered alternative and therefore gets a recordings lookup; the plain entry
    // "cat" would not do for this test.
    writer->exec(QStringLiteral("ALTER TABLE ENGYOR RENAME COLUMN Yorubasound TO gone"));
    ui->msg(QStringLiteral("no such column"));
    EXPECT_FALSE(interactive(Lang::Yoruba, QStringLiteral("very")).has_value());
    ui->verifyDone();
    EXPECT_EQ(ui->asked().back().title, QStringLiteral("Error"));
    EXPECT_EQ(ui->asked().back().style, mb::Exclamation);
    // The failure leaves translate() by an early way out, and the counter must come back to zero
    // on that way too, or the pointer would stay busy afterwards.
    EXPECT_EQ(busy.value(), 0);
}

// A refused login during an interactive run is reported by its description;
// the data-update-mode notice belongs to the automatic runs.
TEST_F(FromEnglishInteractiveTest, ARefusedLoginIsReportedByItsDescription) {
    // Throws from inside the window call itself. "xyz" has no entry, so its announcement is the
    // window that triggers the throw.
    struct RefusingPrompts : test::ScriptedPrompts {
        void info(const QString&, const PromptAudio&) override {
            throw AppError(err::AuthFailed, QStringLiteral("Database"), QStringLiteral("login refused"));
        }
    } refusing;
    // The fixture's engine is bound to the fixture's prompts, so this test builds its own, sharing
    // the ui, busy counter and audio. The prompts are declared first and so outlive the engine
    // that refers to them.
    translation::FromEnglishTranslation failing(ctx->data(), refusing, *ui, busy, *audio);
    ui->msg(QStringLiteral("login refused"));
    EXPECT_FALSE(failing.translate(Lang::Yoruba, translation::Method::Interactive, QStringLiteral("xyz")).has_value());
    ui->verifyDone();
    // Exactly one box: the description is reported and no further notice follows it.
    ASSERT_EQ(ui->asked().size(), 1u);
    EXPECT_EQ(ui->asked().back().title, QStringLiteral("Error"));
    EXPECT_EQ(busy.value(), 0);
}

}  // namespace

namespace {

// ---- the marks pass, recorded ----------------------------------------------

// Interactive runs over texts with marked words: every window shown (its
// kind, the availability boxes it was given, the phrase whose recordings
// were looked up, its text) and the output, in order, as the word-by-word
// marks pass gave them. The pass may work however it likes, as long as the
// user sees exactly this.
struct RecordedRun {
    // One run as data. The answers serve its choice windows, and each string in shown has the form
    // that describe() produces, so a change to that form means rewriting the whole table.
    Lang target;
    const char16_t* input;
    std::vector<const char*> answers;
    std::vector<const char16_t*> shown;
    const char16_t* output;
};

// Puts a window on one line: kind, two flags, phrase, text. A flag is 1 for true, 0 for false and
// - for unset, so "info 00 good | ..." is a window whose lookup for "good" found no recordings,
// and "info -- - | ..." one without a lookup.
QString describe(const test::ScriptedPrompts::Shown& s) {
    const auto flag = [](const std::optional<bool>& b) { return b ? (*b ? u'1' : u'0') : u'-'; };
    // The string has to stand at the left of the sum, so that each flag is appended as a
    // character; two flags added to each other first would give the sum of their codes.
    return s.kind + u' ' + flag(s.audio.audioAvailable) + flag(s.audio.dialogueAvailable) + u' ' +
           s.audio.englishPhrase.value_or(QStringLiteral("-")) + QStringLiteral(" | ") + s.message;
}

class RecordedMarks : public FromEnglishInteractiveTest, public ::testing::WithParamInterface<RecordedRun> {};

TEST_P(RecordedMarks, ShowTheSameWindowsInTheSameOrder) {
    const RecordedRun& c = GetParam();
    for (const char* a : c.answers) prompts.answer(QString::fromUtf8(a));
    const auto out = interactive(c.target, QString::fromUtf16(c.input));
    ASSERT_TRUE(out.has_value());
    QStringList shown;
    for (const auto& s : prompts.shown()) shown << describe(s);
    QStringList expected;
    for (const char16_t* s : c.shown) expected << QString::fromUtf16(s);
    // Compares the lists as a whole, so a window that is missing, extra or out of order fails just
    // as a changed text does.
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(*out, QString::fromUtf16(c.output));
    ui->verifyDone();
    expectBalancedBusy();
}

// The announcement of a word without an entry, as the table below writes it.
#define NOT_FOUND \
    u"     : NOT FOUND IN THIS ENGLISH Database.  This word is now prefixed with * in Translated Data to alert you.  " \
    u"Note: this may indicate name of a place or person."
// A macro because the pieces are joined as adjacent literals at compile time; lang must therefore
// be a u"" literal and not a variable. In the table this announcement goes with unset flags (--),
// while NOT_FOUND goes with cleared ones (00).
#define NO_MEANING(lang) \
    u"     : HAS NO TRANSLATED meaning in this " lang " Database.  This word is now prefixed with ** in Translated " \
    u"Data to alert you."

// In each run the translation windows come first, by falling length of the entry, and the
// announcements after them in the order of the text. In the fourth run "very" turns into "gan";
// since "gan" was typed too and has no entry, all three places end as *gan under one announcement.
// In the Hausa run with "good day", the words freed by its mark are judged one by one: "good" has
// an entry without Hausa text and becomes **good, "day" has none and becomes *day.
INSTANTIATE_TEST_SUITE_P(
    Texts, RecordedMarks,
    ::testing::Values(
        // A word without an entry, typed twice: marked at both places,
        // announced once.
        RecordedRun{Lang::Yoruba,
                    u"Xyz cat xyz",
                    {},
                    {u"info -- - | ENGLISH LANGUAGE :  cat  : WITH DESCRIPTION OF   #1# animal   TRANSLATED TO :  ológbò",
                     u"info 00 - | WORD :     xyz" NOT_FOUND},
                    u"*xyz ológbò *xyz "},
        // The first word is looked for in the input as typed, later ones
        // in lower case: typed with a capital, it is left untranslated.
        RecordedRun{Lang::Yoruba,
                    u"Xyz cat",
                    {},
                    {u"info -- - | ENGLISH LANGUAGE :  cat  : WITH DESCRIPTION OF   #1# animal   TRANSLATED TO :  ológbò",
                     u"info -- - | WORD :     xyz" NO_MEANING(u"Yoruba")},
                    u"**xyz ológbò "},
        // Signs restored before the pass join their words, which then
        // stand in the input no more.
        RecordedRun{Lang::Yoruba,
                    u"good day, xyz (house) \"cat\" xyz?",
                    {},
                    {u"info -- - | Word/Phrase :   good day   : HAS NO TRANSLATED DATA   ",
                     u"info 00 good | ENGLISH LANGUAGE:       good      :WITH DESCRIPTION OF:            :TRANSLATED TO "
                     u"YORUBA LANGUAGE:      <1.1> dára ",
                     u"info -- - | ENGLISH LANGUAGE :  cat  : WITH DESCRIPTION OF   #1# animal   TRANSLATED TO :  ológbò"},
                    u"( dára day )*,xyz(house)\"ológbò\"xyz?"},
        // A translation that is also typed is marked with the typed word.
        RecordedRun{Lang::Yoruba,
                    u"gan very nothing nothing xyz xyz gan",
                    {},
                    {u"info -- - | Word/Phrase :   nothing   : HAS NO TRANSLATED DATA   ",
                     u"info 00 very | ENGLISH LANGUAGE:       very      :WITH DESCRIPTION OF:      #1# much      "
                     u":TRANSLATED TO YORUBA LANGUAGE:      <1.1> gan ",
                     u"info 00 - | WORD :     gan" NOT_FOUND, u"info -- - | WORD :     nothing" NO_MEANING(u"Yoruba"),
                     u"info 00 - | WORD :     xyz" NOT_FOUND},
                    u"*gan *gan ( **nothing )* ( **nothing )* *xyz *xyz *gan "},
        RecordedRun{Lang::Ibo,
                    u"very cat house fullstopcharacter - + xyz cat",
                    {},
                    {u"info 00 house | ENGLISH LANGUAGE:       house      :WITH DESCRIPTION OF:            :TRANSLATED TO "
                     u"ibo LANGUAGE:      <1.1> ụlọ ",
                     u"info 00 very | ENGLISH LANGUAGE:       very      :WITH DESCRIPTION OF:      #1# much      "
                     u":TRANSLATED TO ibo LANGUAGE:      <1.1> gan ",
                     u"info -- - | WORD :     cat" NO_MEANING(u"ibo")},
                    u"gan **cat ụlọ fullstopcharacter -+xyz **cat "},
        RecordedRun{Lang::Hausa,
                    u"good morning zz zz commachar  good day nothing",
                    {"1.2"},
                    {u"choice 00 good morning | SELECT PREFERRED CHOICE BY ENTERING THE NUMBER BETWEEN the < > IN PROMPT "
                     u"FOR ENGLISH_WORDS/PHRASE:    good morning      :WITH DESCRIPTION OF:      #1# greeting      "
                     u":TRANSLATED TO HAUSA LANGUAGE:      <1.1> ẹ kú àárọ̀ <1.2> káàárọ̀ ",
                     u"info -- - | Word/Phrase :  good day  : HAS NO TRANSLATED DATA :  ",
                     u"info -- - | Word/Phrase :  nothing  : HAS NO TRANSLATED DATA :  ",
                     u"info 00 - | WORD :     zz" NOT_FOUND, u"info -- - | WORD :     good" NO_MEANING(u"Hausa"),
                     u"info 00 - | WORD :     day" NOT_FOUND, u"info -- - | WORD :     nothing" NO_MEANING(u"Hausa")},
                    u"káàárọ̀ *zz *zz commachar ( **good *day )* ( **nothing )* "},
        // "(" and ")*" of a mark are never marked, typed or not.
        RecordedRun{Lang::Yoruba,
                    u"good day ( xyz ) day",
                    {},
                    {u"info -- - | Word/Phrase :   good day   : HAS NO TRANSLATED DATA   ",
                     u"info 00 good | ENGLISH LANGUAGE:       good      :WITH DESCRIPTION OF:            :TRANSLATED TO "
                     u"YORUBA LANGUAGE:      <1.1> dára ",
                     u"info 00 - | WORD :     day" NOT_FOUND},
                    u"( dára *day )*(xyz)day "},
        // A restored sign at the very start leaves a blank before the first
        // word.
        RecordedRun{Lang::Yoruba,
                    u"& Xyz xyz",
                    {},
                    {u"info 00 - | WORD :     &" NOT_FOUND, u"info 00 - | WORD :     xyz" NOT_FOUND},
                    u"*&  *xyz *xyz "},
        RecordedRun{Lang::Hausa,
                    u"House xyz hOUSE cat's cat don't",
                    {},
                    {u"info -- - | ENGLISH LANGUAGE :  cat  : WITH DESCRIPTION OF :  #1# animal  : TRANSLATED TO :  kyanwa",
                     u"info -- - | WORD :     house" NO_MEANING(u"Hausa"), u"info 00 - | WORD :     xyz" NOT_FOUND,
                     u"info 00 - | WORD :     cat's" NOT_FOUND, u"info 00 - | WORD :     don't" NOT_FOUND},
                    u"**house *xyz **house *cat's kyanwa *don't "}));

#undef NOT_FOUND
#undef NO_MEANING

}  // namespace
