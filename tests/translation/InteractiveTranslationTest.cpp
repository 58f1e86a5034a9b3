/*
 * Runs sentences through the engine's interactive method and checks both the resulting text and
 * the exact sequence of windows shown on the way. Words go into the reverse dictionary first,
 * answers and expected message boxes are queued next, and only then does a run type the sentence
 * and translate it. Questions and notices pass through the scripted prompts, while refusals of a
 * bad choice and errors pass through the scripted ui, so each test looks at the record that fits.
 * Words with several numbered meanings lead to a question, those with one meaning to a notice.
 */
#include <gtest/gtest.h>

#include "IntoEnglishFixture.h"

using namespace orv;
using translation::Method;

namespace {

const QString kRefusal =
    QStringLiteral("Please select a number prefix to the matching translated English language of choice");

// Records the window's busy counter at every prompt.
class CountingPrompts : public test::ScriptedPrompts {
public:
    explicit CountingPrompts(const BusyCounter& c) : c_(c) {}
    void info(const QString& message, const PromptAudio& audio) override {
        // The counter is read before the call is forwarded, so the recorded value is the one in
        // force at the moment the window would open.
        counts.push_back(c_.value());
        ScriptedPrompts::info(message, audio);
    }
    std::optional<QString> choice(const QString& message, const PromptAudio& audio) override {
        counts.push_back(c_.value());
        return ScriptedPrompts::choice(message, audio);
    }
    std::vector<int> counts;

private:
    // Held by reference because the value must be read live at each prompt; a copy would keep
    // repeating the value from construction. The counter therefore has to outlive this object.
    const BusyCounter& c_;
};

class InteractiveTranslation : public test::IntoEnglishFixture {
protected:
    // The base SetUp comes first because it opens the connection that addWord writes through.
    void SetUp() override {
        IntoEnglishFixture::SetUp();
        // The trailing 2 is the stored count of English meanings and matches the two numbered
        // markers; this is the word that makes a run ask. The words below keep the default count
        // of 1 and produce notices instead.
        addWord(Lang::Yoruba, QStringLiteral("ile"), QStringLiteral("#1# house #2# home"), 2);
        addWord(Lang::Yoruba, QStringLiteral("ile iwe"), QStringLiteral("#1# school"));
        addWord(Lang::Yoruba, QStringLiteral("iwe"), QStringLiteral("#1# book"));
        // Stored with its dotted letters, while the first test types plain "omo", so that a match
        // there can come only through the row's key.
        addWord(Lang::Yoruba, QStringLiteral("ọmọ"), QStringLiteral("#1# child"));
        addWord(Lang::Yoruba, QStringLiteral("aja"), QString());
    }
    QString run(const QString& typed) { return translate(Lang::Yoruba, Method::Interactive, typed); }

    // Builds the question as it reads for a word found in the typed sentence, with the language in
    // capitals. The question asked for a word that a replacement brought in spells it
    // "Yoruba_WORDS" instead, so this helper does not fit that case.
    static QString early(const QString& phrase, const QString& english) {
        return QStringLiteral(
                   "SELECT A NUMBER WITHIN ## TO INDICATE PREFERRED ENGLISH TRANSLATION FOR "
                   "YORUBA_WORDS/PHRASE:     ") +
               phrase + QStringLiteral("     OPTIONAL ENGLISH WORDS/PHRASES ARE:     ") + english;
    }
    // Notice for a word with a single meaning. The English keeps its #1# marker and gains one
    // blank on each side, so callers pass it without padding.
    static QString found(const QString& phrase, const QString& english) {
        return QStringLiteral("Word/Phrase:     ") + phrase +
               QStringLiteral("     :Found in Database and TRANSLATED as:    ") + u' ' + english + u' ';
    }
};

TEST_F(InteractiveTranslation, MissingWordsAreReportedInOrderBeforeAnyChoice) {
    // Tokens, marker words, a hyphen and a word found by its key only are
    // never reported; a missing word is reported each time it occurs.
    prompts.answer(QStringLiteral("2"));
    // The sentence mixes the cases: "xyz" is missing twice, "omo" matches by key, "ile" needs a
    // choice, and the comma, hyphen, brackets and full stop travel as marker words. Answer 2 picks
    // "home" from "#1# house #2# home".
    const QString out = run(QStringLiteral("Xyz, omo - ile (xyz)."));
    // The order matters: both missing-word notices come first, and the question for "ile" precedes
    // the notice for "ọmọ" although "omo" stands earlier in the sentence.
    EXPECT_EQ(prompts.messages(), (QStringList{QStringLiteral("Word/Phrase (xyz) Not Found in Database"),
                                               QStringLiteral("Word/Phrase (xyz) Not Found in Database"),
                                               early(QStringLiteral("ile"), QStringLiteral("#1# house #2# home")),
                                               found(QStringLiteral("ọmọ"), QStringLiteral("#1# child"))}));
    EXPECT_EQ(out, u"xyz, child - home (xyz). ");
    EXPECT_TRUE(ui->asked().empty());
    EXPECT_EQ(fields.counter.value(), 0);
    // Counts rows whose searchtag differs from the single blank that marks a resting row; zero
    // means the run left no marks behind in the dictionary.
    EXPECT_EQ(markedRows(Lang::Yoruba), 0);
}

TEST_F(InteractiveTranslation, RefusalsAskAgainAndACloseTakesTheFirstMeaning) {
    // Not a number: titled refusal; a number not in the list: the program's
    // title; then an accepted choice.
    prompts.answer(QStringLiteral("x"))
        .answer(QStringLiteral("3"))
        .answer(QStringLiteral("02"))
        .answer(QStringLiteral("2"));
    // One refusal for each of the first three answers. "x" is no number; "3" and "02" are numbers
    // but match no marker, since "02" is compared as written and the list holds #2#. The fourth
    // answer, "2", is accepted without a box.
    ui->msg(kRefusal, mb::OK, QStringLiteral("Translated Word/Phrase"), 0)
        .msg(kRefusal, mb::OK, QString(), 0)
        .msg(kRefusal, mb::OK, QString(), 0);
    EXPECT_EQ(run(QStringLiteral("ile")), u"home ");
    ui->verifyDone();
    ASSERT_EQ(ui->asked().size(), 3u);
    EXPECT_EQ(ui->asked()[0].title, u"Translated Word/Phrase");
    EXPECT_EQ(ui->asked()[1].title, u"");
    EXPECT_EQ(ui->asked()[2].title, u"");
    // The question is put again after each refusal, so four answers make four messages.
    EXPECT_EQ(prompts.messages().size(), 4);

    // Closing the window without a choice leaves the loop with the first meaning.
    prompts.answer(std::nullopt);
    EXPECT_EQ(run(QStringLiteral("ile")), u"house ");
    EXPECT_TRUE(prompts.done());
    EXPECT_EQ(fields.counter.value(), 0);
}

TEST_F(InteractiveTranslation, ALongerPhraseTakesItsWordsButTheirNoticesStillCome) {
    // This answer is consumed by the question for "ile", yet its meaning "house" finds nothing to
    // replace: the longer phrase has already turned both words into "school".
    prompts.answer(QStringLiteral("1"));
    EXPECT_EQ(run(QStringLiteral("ile iwe")), u"school ");
    // The longer phrase is handled first, then the single words inside it, which are still found
    // in the dictionary and announced.
    EXPECT_EQ(prompts.messages(), (QStringList{found(QStringLiteral("ile iwe"), QStringLiteral("#1# school")),
                                               early(QStringLiteral("ile"), QStringLiteral("#1# house #2# home")),
                                               found(QStringLiteral("iwe"), QStringLiteral("#1# book"))}));
}

TEST_F(InteractiveTranslation, EmptyEnglishIsMarkedAndAnnounced) {
    run(QStringLiteral("aja"));
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Word/Phrase:   aja   HAS NO TRANSLATED DATA   ")});
    // The first raw write is checked rather than the field's final text, because the fields double
    // converts marker words to signs when it stores t2. Here the blank English shows up as the
    // bracketed mark.
    EXPECT_EQ(fields.writes.value(0), u"(    )* ....");
}

TEST_F(InteractiveTranslation, AWordInsideALongerWordIsNeitherAskedNorReplaced) {
    // "ilera" begins with "ile", which is in the dictionary with two meanings. No answer is
    // queued, as no question may come; the single notice concerns the whole word.
    EXPECT_EQ(run(QStringLiteral("ilera")), u"ilera ");
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Word/Phrase (ilera) Not Found in Database")});
}

TEST_F(InteractiveTranslation, ABareTypedPhraseIsAskedForAndReplacedThroughItsKey) {
    // A similar word with its own two meanings, so that the test would notice if the plain "oja"
    // led to the wrong row.
    addWord(Lang::Yoruba, QStringLiteral("ọjọ́"), QStringLiteral("#1# day #2# date"), 2);
    addWord(Lang::Yoruba, QStringLiteral("ọja"), QStringLiteral("#1# market #2# goods"), 2);
    prompts.answer(QStringLiteral("2"));
    EXPECT_EQ(run(QStringLiteral("oja")), u"goods ");
    EXPECT_EQ(prompts.messages().value(0), early(QStringLiteral("ọja"), QStringLiteral("#1# market #2# goods")));
}

TEST_F(InteractiveTranslation, AMeaningInsertedEarlierIsAskedForLate) {
    addWord(Lang::Yoruba, QStringLiteral("marun"), QStringLiteral("#1# 5"));
    addWord(Lang::Yoruba, QStringLiteral("5"), QStringLiteral("#1# five #2# v"), 2);
    // The walk drops the apostrophe and marks "5"; typed, "5" is no whole
    // word, but the meaning of "marun" puts one into the sentence. The typed
    // "'5" is the key "5" once its apostrophe is out, and takes the meaning
    // chosen there.
    prompts.answer(QStringLiteral("2"));
    EXPECT_EQ(run(QStringLiteral("marun '5")), u"v v ");
    EXPECT_EQ(prompts.messages().value(0), found(QStringLiteral("marun"), QStringLiteral("#1# 5")));
    // The question spells the language "Yoruba" here, not in capitals, which shows that it came
    // from the later stage and not from the first walk over the typed words.
    EXPECT_EQ(prompts.messages().value(1),
              QStringLiteral("SELECT A NUMBER WITHIN ## TO INDICATE PREFERRED ENGLISH TRANSLATION FOR "
                             "Yoruba_WORDS/PHRASE:     5     OPTIONAL ENGLISH WORDS/PHRASES ARE:     #1# five #2# v"));
}

TEST_F(InteractiveTranslation, TheBusyCounterIsLoweredForEveryWindowAndBalanced) {
    CountingPrompts counting(fields.counter);
    test::IntoEnglishFixture::fields.type(QStringLiteral("xyz ile"));
    counting.answer(QStringLiteral("1"));
    // A separate engine is built because the fixture's own one is tied to the fixture's prompts
    // and would bypass the counting ones.
    translation::IntoEnglishEngine engine([] { return app().data().openConnection(); }, fields, *ui, counting);
    fields.counter.Hourglass(true);  // the button's own level
    engine.translate(Lang::Yoruba, Method::Interactive);
    // Two windows open, the notice for "xyz" and the question for "ile". Each sees 1, the level
    // raised above for the button, so the engine's own level is down while a window shows. The
    // same 1 remains after the run.
    EXPECT_EQ(counting.counts, (std::vector<int>{1, 1}));
    EXPECT_EQ(fields.counter.value(), 1);
}

// An interactive run reports even a refused login by its description: the
// data-update-mode notice belongs to the automatic run only.
TEST_F(InteractiveTranslation, ErrorsAreReportedEvenATypeMismatch) {
    for (const long error : {err::TypeMismatch, err::AuthFailed}) {
        SCOPED_TRACE(error);
        // The ui's record grows over both passes of the loop, so the new box is counted against
        // the size before this run.
        const std::size_t before = ui->asked().size();
        // Works for one opening only: the fixture's opener resets it to 0 as it throws, so each
        // pass sets it again.
        openFails = error;
        fields.t1 = QStringLiteral("Ile");
        fields.t2 = QStringLiteral("before");
        ui->msg(QStringLiteral("The database cannot be opened"), mb::OK, QStringLiteral("Error"), 48);
        run(QStringLiteral("Ile"));
        ui->verifyDone();
        ASSERT_EQ(ui->asked().size(), before + 1);
        EXPECT_EQ(ui->asked().back().title, u"Error");
        EXPECT_EQ(fields.t2, u"before");
        // Typing sets t1 to lower case "ile" and keeps "Ile" in the capture. Finding "Ile" here
        // means the failed run put the typed spelling back, while the output field above stayed
        // untouched.
        EXPECT_EQ(fields.t1, u"Ile");
        EXPECT_EQ(fields.counter.value(), 0);
    }
}

// Derives from the base fixture directly, so the Yoruba words added above are absent and each
// dictionary holds just what the test adds.
class InteractiveOtherLanguages : public test::IntoEnglishFixture {};

TEST_F(InteractiveOtherLanguages, IgboKeepsApostrophesHausaItsHookedLetters) {
    addWord(Lang::Ibo, QStringLiteral("n'ulo"), QStringLiteral("#1# at home #2# indoors"), 2);
    prompts.answer(QStringLiteral("2"));
    // The apostrophe is part of the Ibo word and must survive to match the stored phrase, unlike
    // in the Yoruba run with "'5", where it is dropped.
    EXPECT_EQ(translate(Lang::Ibo, Method::Interactive, QStringLiteral("n'ulo")), u"indoors ");
    EXPECT_EQ(prompts.messages().value(0),
              u"SELECT A NUMBER WITHIN ## TO INDICATE PREFERRED ENGLISH TRANSLATION FOR "
              u"ibo_WORDS/PHRASE:     n'ulo     OPTIONAL ENGLISH WORDS/PHRASES ARE:     #1# at home #2# indoors");

    addWord(Lang::Hausa, QStringLiteral("ɓera"), QStringLiteral("#1# mouse"));
    addWord(Lang::Hausa, QStringLiteral("ƙofa"), QStringLiteral("#1# door"));
    EXPECT_EQ(translate(Lang::Hausa, Method::Interactive, QStringLiteral("Ɓera ƙofa")), u"mouse door ");
    // Messages accumulate over runs: one question for "n'ulo" and one notice for each Hausa word.
    // The next question is therefore found at index 3.
    EXPECT_EQ(prompts.messages().size(), 3);

    // Each language names itself in the question as it always has.
    addWord(Lang::Hausa, QStringLiteral("ruwa"), QStringLiteral("#1# water #2# rain"), 2);
    prompts.answer(QStringLiteral("2"));
    EXPECT_EQ(translate(Lang::Hausa, Method::Interactive, QStringLiteral("ruwa")), u"rain ");
    EXPECT_EQ(prompts.messages().value(3),
              u"SELECT A NUMBER WITHIN ## TO INDICATE PREFERRED ENGLISH TRANSLATION FOR "
              u"hausa_WORDS/PHRASE:     ruwa     OPTIONAL ENGLISH WORDS/PHRASES ARE:     #1# water #2# rain");
}

}  // namespace
