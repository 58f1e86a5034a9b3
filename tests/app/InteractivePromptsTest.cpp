/*
 * Runs the into-English engine without a window and compares everything it says with a fixed list.
 * The typed sentence goes in through the fields, each message or question is recorded as a line
 * starting with "info" or "choice", and the finished English is added as a last line starting with
 * "out". The whole list is compared at once, so a message that is added, lost, reworded or moved
 * fails the test. In these lists the words without an entry come first, in sentence order, and the
 * entries that were found follow.
 */
#include <gtest/gtest.h>

#include "app/TranslationTranscript.h"
#include "dictionary/AppContext.h"
#include "dictionary/DataEnvironment.h"
#include "support/AppFixture.h"
#include "text/QStringPrinting.h"
#include "translation/IntoEnglishEngine.h"

// An interactive run over the sample dictionary, question by question: what
// the user is told and asked, in which order and in which words, and the
// English it ends with. However the run finds its rows, this stays.

namespace orv::test {
namespace {

using translation::Method;

class InteractivePrompts : public SampleAppFixture {
protected:
    // Makes a new engine, transcript and set of fields for each call, so no answer or mark in
    // memory passes from one sentence to the next.
    QStringList run(Lang lang, const QString& typed) {
        Transcript transcript;
        TranscriptFields fields;
        // The engine gets a function that opens the connection, not an open one. The transcript is
        // passed twice because it fills two of the engine's roles, which keeps all messages in one
        // list in the order they came.
        translation::IntoEnglishEngine engine([] { return app().data().openConnection(); }, fields, transcript,
                                              transcript);
        // Both fields must be filled before translate: capture keeps the sentence as typed, t1 has
        // it in lower case.
        fields.capture = typed;
        fields.t1 = typed.toLower();
        engine.translate(lang, Method::Interactive);
        // The + binds tighter than <<, so "out " and the translation are joined into one line
        // before it is appended. The list is returned by value, as the transcript ends with this
        // call.
        return transcript.lines << QStringLiteral("out ") + fields.t2;
    }
};

// A word inside a known phrase is still looked up alone: "ẹ" and "kú" are reported missing
// although "ẹ kú àárọ̀" is found. Likewise "ẹ̀gbọ́n" and "ọkùnrin" are shown as sibling and man,
// yet the output has "brother", because the phrase wins over its parts.
TEST_F(InteractivePrompts, Yoruba) {
    // The capital "Ẹ" is reported in lower case. Words without an entry, such as "àti", pass into
    // the output unchanged, and "mi" keeps its comma.
    EXPECT_EQ(
        run(Lang::Yoruba, QStringLiteral("Ẹ kú àárọ̀ ọmọ mi, ẹ̀gbọ́n ọkùnrin jẹ ẹja àti iṣu xyz")),
        (QStringList{
            QStringLiteral("info Word/Phrase (ẹ) Not Found in Database"),
            QStringLiteral("info Word/Phrase (kú) Not Found in Database"),
            QStringLiteral("info Word/Phrase (mi) Not Found in Database"),
            QStringLiteral("info Word/Phrase (àti) Not Found in Database"),
            QStringLiteral("info Word/Phrase (xyz) Not Found in Database"),
            QStringLiteral(
                "info Word/Phrase:     ẹ̀gbọ́n ọkùnrin     :Found in Database and TRANSLATED as:     #1# brother "),
            QStringLiteral(
                "info Word/Phrase:     ẹ kú àárọ̀     :Found in Database and TRANSLATED as:     #1# good morning "),
            QStringLiteral("info Word/Phrase:     ẹ̀gbọ́n     :Found in Database and TRANSLATED as:     #1# sibling "),
            QStringLiteral("info Word/Phrase:     ọkùnrin     :Found in Database and TRANSLATED as:     #1# man "),
            QStringLiteral("info Word/Phrase:     àárọ̀     :Found in Database and TRANSLATED as:     #1# morning "),
            QStringLiteral("info Word/Phrase:     ọmọ     :Found in Database and TRANSLATED as:     #1# child "),
            QStringLiteral("info Word/Phrase:     iṣu     :Found in Database and TRANSLATED as:     #1# yam "),
            QStringLiteral("info Word/Phrase:     ẹja     :Found in Database and TRANSLATED as:     #1# fish "),
            QStringLiteral("info Word/Phrase:     jẹ     :Found in Database and TRANSLATED as:     #1# eat "),
            QStringLiteral("out good morning   child  mi, brother   eat   fish  àti  yam  xyz ")}));
}

// Entries that were found come longest first, not in sentence order: "nwanne nwoke" has 12
// characters, "daalụ ọrụ" 9, "nwanne" 6, "daalụ" and "nwoke" 5, "nwa" and "iri" 3.
TEST_F(InteractivePrompts, Igbo) {
    // "iri" stands twice in the sentence but is asked about once, and the one choice, "ten", fills
    // both places. Punctuation is left out of the look-up and kept in the result: "kedụ?" is
    // reported as "kedụ" and comes out as "kedụ?".
    EXPECT_EQ(
        run(Lang::Ibo, QStringLiteral("kedụ? nwanne nwoke m iri nwa ọma, daalụ ọrụ iri qqq")),
        (QStringList{
            QStringLiteral("info Word/Phrase (kedụ) Not Found in Database"),
            QStringLiteral("info Word/Phrase (m) Not Found in Database"),
            QStringLiteral("info Word/Phrase (ọma) Not Found in Database"),
            QStringLiteral("info Word/Phrase (ọrụ) Not Found in Database"),
            QStringLiteral("info Word/Phrase (qqq) Not Found in Database"),
            QStringLiteral(
                "info Word/Phrase:     nwanne nwoke     :Found in Database and TRANSLATED as:     #1# brother "),
            QStringLiteral(
                "info Word/Phrase:     daalụ ọrụ     :Found in Database and TRANSLATED as:     #1# well done "),
            QStringLiteral("info Word/Phrase:     nwanne     :Found in Database and TRANSLATED as:     #1# sibling "),
            QStringLiteral("info Word/Phrase:     daalụ     :Found in Database and TRANSLATED as:     #1# thank you "),
            QStringLiteral("info Word/Phrase:     nwoke     :Found in Database and TRANSLATED as:     #1# man "),
            QStringLiteral("info Word/Phrase:     nwa     :Found in Database and TRANSLATED as:     #1# child "),
            QStringLiteral("choice SELECT A NUMBER WITHIN ## TO INDICATE PREFERRED ENGLISH TRANSLATION FOR "
                           "ibo_WORDS/PHRASE:     iri     OPTIONAL ENGLISH WORDS/PHRASES ARE:     #1# ten #2# eat"),
            QStringLiteral("out kedụ?  brother  m ten  child  ọma, well done  ten qqq ")}));
}

// The apostrophe does not split a word, so "ɗan'uwa" is asked about whole. An entry with several
// meanings gives a "choice" line and one with a single meaning an "info" line.
TEST_F(InteractivePrompts, Hausa) {
    // The output holds the first meaning offered in every choice here: brother, grandmother,
    // afternoon and child. "yaro" and "ɗa" both end as "child", the first without a question.
    EXPECT_EQ(
        run(Lang::Hausa, QStringLiteral("sannu da zuwa, ɗan'uwa! ina lafiya? ɗa kaka rana yaro zzz")),
        (QStringList{
            QStringLiteral("info Word/Phrase (zuwa) Not Found in Database"),
            QStringLiteral("info Word/Phrase (ina) Not Found in Database"),
            QStringLiteral("info Word/Phrase (zzz) Not Found in Database"),
            QStringLiteral(
                "info Word/Phrase:     sannu da zuwa     :Found in Database and TRANSLATED as:     #1# welcome "),
            QStringLiteral(
                "choice SELECT A NUMBER WITHIN ## TO INDICATE PREFERRED ENGLISH TRANSLATION FOR hausa_WORDS/PHRASE:    "
                " ɗan'uwa     OPTIONAL ENGLISH WORDS/PHRASES ARE:     #1# brother #2# sibling"),
            QStringLiteral("info Word/Phrase:     lafiya     :Found in Database and TRANSLATED as:     #1# well "),
            QStringLiteral("info Word/Phrase:     sannu     :Found in Database and TRANSLATED as:     #1# sorry "),
            QStringLiteral("info Word/Phrase:     yaro     :Found in Database and TRANSLATED as:     #1# child "),
            QStringLiteral(
                "choice SELECT A NUMBER WITHIN ## TO INDICATE PREFERRED ENGLISH TRANSLATION FOR hausa_WORDS/PHRASE:    "
                " kaka     OPTIONAL ENGLISH WORDS/PHRASES ARE:     #1# grandmother #2# grandfather"),
            QStringLiteral(
                "choice SELECT A NUMBER WITHIN ## TO INDICATE PREFERRED ENGLISH TRANSLATION FOR hausa_WORDS/PHRASE:    "
                " rana     OPTIONAL ENGLISH WORDS/PHRASES ARE:     #1# afternoon #2# day #3# sun"),
            QStringLiteral("choice SELECT A NUMBER WITHIN ## TO INDICATE PREFERRED ENGLISH TRANSLATION FOR "
                           "hausa_WORDS/PHRASE:     ɗa     OPTIONAL ENGLISH WORDS/PHRASES ARE:     #1# child #2# son"),
            QStringLiteral("out welcome,brother!ina  well ? child grandmother afternoon  child  zzz ")}));
}

// This language is quieter: the words that were found give no line, and only "inconnu" is
// reported, with "Word" where the other three say "Word/Phrase". "merci" is translated in both its
// places.
TEST_F(InteractivePrompts, OtherLanguage) {
    EXPECT_EQ(run(Lang::MyLang, QStringLiteral("merci enfant, eau inconnu merci")),
              (QStringList{QStringLiteral("info Word (inconnu) Not Found in Database"),
                           QStringLiteral("out thank you child,water inconnu thank you ")}));
}

}  // namespace
}  // namespace orv::test
