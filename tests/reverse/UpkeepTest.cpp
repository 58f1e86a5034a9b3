/*
 * Pins down how saving an entry changes the reverse tables, which list the English meanings of
 * each foreign word as "#1# house #2# home". A table of cases drives the Yoruba rules: rows are
 * put in, one change is run, and the rows and notices are compared. The tests after it cover
 * apostrophes and keys, the ptag count, the user language's own rules, the order of a whole save,
 * error messages, and two saves through one ReverseUpkeep. Rows are compared as text: word, key,
 * meanings, count, a blank column and ptag.
 */
#include "ReverseFixture.h"
#include "platform/AppError.h"
#include "reverse/ReverseRows.h"
#include "reverse/ReverseTable.h"
#include "reverse/ReverseUpkeep.h"
#include "text/TextRoutines.h"

using namespace orv;
using namespace orv::reverse;
using namespace orv::test;

namespace {

// The quoted list stops at "#1# house" although the row ends up with "#2# home", so the notice has
// to be built from the list before the append.
const char* const kAppendedHome =
    "ENGLISH DATA:     home     :APPENDED to English Translation of the EXISTING Yoruba DATA:     ile    :Current "
    "English Translated Data for the Existing Yoruba Data is:     #1# house";

// One save of one language: the texts and English before and after, the
// rows before ("word|English[|count]"), the rows after (all six columns)
// and the notice shown, if any.
struct UpkeepCase {
    // Also becomes the test's name once other characters are replaced, so two names must not
    // differ in punctuation alone.
    const char* name;
    // A word found here but not in after is dropped, and the entry's meaning is cut from that
    // word's row.
    const char* before;
    const char* after;
    // The meaning to cut, while english is the one to add. When the two differ, words that stay in
    // the text have the old meaning replaced by the new one.
    const char* englishBefore;
    const char* english;
    // A row given without a count gets one from its list: "oko|#1# farm #2# house" stands as 2
    // when nothing changes it.
    std::initializer_list<const char*> start;
    // In table order, not by word: the starting rows keep their places and new rows follow them.
    std::initializer_list<const char*> expected;
    // A case without a notice also asserts that no notice appeared.
    const char* notice = nullptr;
};

// A new meaning is numbered one above the larger of the stored count and the highest tag: "#1# a
// #5# b" with count 2 gives #6#, and "#1# a" with count 4 gives #5#. Cutting a meaning renumbers
// nothing and leaves the count, so "#1# farm #2# house" becomes "#1# farm" with count 2. A cut in
// the middle keeps the blanks on both sides, hence the double blank before #11#. A row is deleted
// once its list is empty, unless the same save adds a meaning to it.
const UpkeepCase kCases[] = {
    {"a new word gets a row", "", " <1.1> ile", "", "house", {}, {"ile|ile|#1# house|1| |3"}},
    {"a phrase keeps its blanks and is lower-cased",
     "",
     " <1.1> Oko  Nla",
     "",
     "Big Farm",
     {},
     {"oko  nla|oko  nla|#1# big farm|1| |8"}},
    {"an append to another entry's word is announced with the list as it was",
     "",
     " <1.1> ile",
     "",
     "home",
     {"ile|#1# house"},
     {"ile|ile|#1# house #2# home|2| |3"},
     kAppendedHome},
    {"a dropped alternative loses exactly the entry's meaning",
     " <1.1> ile <1.2> oko",
     " <1.1> ile",
     "house",
     "house",
     {"ile|#1# house", "oko|#1# farm #2# house"},
     {"ile|ile|#1# house|1| |3", "oko|oko|#1# farm|2| |3"}},
    {"two dropped alternatives in one save are both cut",
     " <1.1> ile <1.2> oko <1.3> ule",
     " <1.1> ile",
     "house",
     "house",
     {"ile|#1# house", "oko|#1# farm #2# house", "ule|#1# house #2# hut"},
     {"ile|ile|#1# house|1| |3", "oko|oko|#1# farm|2| |3", "ule|ule|#2# hut|2| |3"}},
    {"a row left without a meaning is deleted",
     " <1.1> ile <1.2> oko",
     " <1.1> ile",
     "house",
     "house",
     {"ile|#1# house", "oko|#1# house"},
     {"ile|ile|#1# house|1| |3"}},
    {"a meaning tagged from ten on is cut",
     " <1.1> w",
     "",
     "house",
     "house",
     {"w|#1# a #2# b #3# c #4# d #5# e #6# f #7# g #8# h #9# i #10# house #11# k"},
     {"w|w|#1# a #2# b #3# c #4# d #5# e #6# f #7# g #8# h #9# i  #11# k|11| |1"}},
    {"an append to eleven meanings is numbered twelve",
     "",
     " <1.1> w",
     "",
     "zebra",
     {"w|#1# a #2# b #3# c #4# d #5# e #6# f #7# g #8# h #9# i #10# j #11# k"},
     {"w|w|#1# a #2# b #3# c #4# d #5# e #6# f #7# g #8# h #9# i #10# j #11# k #12# zebra|12| |1"},
     "ENGLISH DATA:     zebra     :APPENDED to English Translation of the EXISTING Yoruba DATA:     w    :Current "
     "English Translated Data for the Existing Yoruba Data is:     #1# a #2# b #3# c #4# d #5# e #6# f #7# g #8# h #9# "
     "i #10# j #11# k"},
    {"a neighbouring meaning is never cut into",
     " <1.1> ologbo",
     "",
     "cat",
     "cat",
     {"ologbo|#1# scatter #2# cat"},
     {"ologbo|ologbo|#1# scatter|2| |6"}},
    {"a meaning inside a longer one is no meaning",
     "",
     " <1.1> ekaaro",
     "",
     "good",
     {"ekaaro|#1# good day"},
     {"ekaaro|ekaaro|#1# good day #2# good|2| |6"},
     "ENGLISH DATA:     good     :APPENDED to English Translation of the EXISTING Yoruba DATA:     ekaaro    :Current "
     "English Translated Data for the Existing Yoruba Data is:     #1# good day"},
    {"a longer meaning keeps its text when a shorter one is cut",
     " <1.1> ojo",
     "",
     "rain",
     "rain",
     {"ojo|#1# rainbow #2# rain"},
     {"ojo|ojo|#1# rainbow|2| |3"}},
    {"pattern characters in the English are plain text",
     "",
     " <1.1> c",
     "",
     "c++",
     {"c|#1# c"},
     {"c|c|#1# c #2# c++|2| |1"},
     "ENGLISH DATA:     c++     :APPENDED to English Translation of the EXISTING Yoruba DATA:     c    :Current "
     "English Translated Data for the Existing Yoruba Data is:     #1# c"},
    {"a dot in the English matches only a dot",
     "",
     " <1.1> ab",
     "",
     "a.b",
     {"ab|#1# axb"},
     {"ab|ab|#1# axb #2# a.b|2| |2"},
     "ENGLISH DATA:     a.b     :APPENDED to English Translation of the EXISTING Yoruba DATA:     ab    :Current "
     "English Translated Data for the Existing Yoruba Data is:     #1# axb"},
    {"an unbalanced bracket in the English is plain text",
     " <1.1> x",
     " <1.1> y",
     "(x",
     "(x",
     {"x|#1# (x #2# o"},
     {"x|x|#2# o|2| |1", "y|y|#1# (x|1| |1"}},
    {"a dropped word without a row does not end the walk",
     " <1.1> a <1.2> b <1.3> c <1.4> k",
     " <1.1> k",
     "house",
     "house",
     {"k|#1# house", "a|#1# house #2# x", "c|#1# y #2# house"},
     {"k|k|#1# house|1| |1", "a|a|#2# x|2| |1", "c|c|#1# y|2| |1"}},
    {"another entry's only meaning is left alone",
     " <1.1> ile <1.2> oko",
     " <1.1> ile",
     "house",
     "house",
     {"ile|#1# house", "oko|#1# farm"},
     {"ile|ile|#1# house|1| |3", "oko|oko|#1# farm|1| |3"}},
    {"a changed English takes the old one's place, numbered last",
     " <1.1> ile",
     " <1.1> ile",
     "home",
     "dwelling",
     {"ile|#1# house #2# home"},
     {"ile|ile|#1# house  #3# dwelling|3| |3"}},
    {"a changed English leaves the dropped words too",
     " <1.1> ile <1.2> oko",
     " <1.1> ile",
     "home",
     "dwelling",
     {"ile|#1# home", "oko|#1# farm #2# home"},
     {"ile|ile|#2# dwelling|2| |3", "oko|oko|#1# farm|2| |3"}},
    {"a meaning already listed is not added again",
     "",
     " <1.1> ile",
     "",
     "home",
     {"ile|#1# house #2# home #3# hut"},
     {"ile|ile|#1# house #2# home #3# hut|3| |3"}},
    {"numbers go on after gaps",
     "",
     " <1.1> lo",
     "",
     "to run",
     {"lo|#1# to go #3# to walk"},
     {"lo|lo|#1# to go #3# to walk #4# to run|4| |2"},
     "ENGLISH DATA:     to run     :APPENDED to English Translation of the EXISTING Yoruba DATA:     lo    :Current "
     "English Translated Data for the Existing Yoruba Data is:     #1# to go #3# to walk"},
    {"a count below the list's numbers never repeats a number",
     "",
     " <1.1> lo",
     "",
     "to run",
     {"lo|#1# a #5# b|2"},
     {"lo|lo|#1# a #5# b #6# to run|6| |2"},
     "ENGLISH DATA:     to run     :APPENDED to English Translation of the EXISTING Yoruba DATA:     lo    :Current "
     "English Translated Data for the Existing Yoruba Data is:     #1# a #5# b"},
    {"a count above the list's numbers, as removals leave it, is where numbering goes on",
     "",
     " <1.1> lo",
     "",
     "to run",
     {"lo|#1# a|4"},
     {"lo|lo|#1# a #5# to run|5| |2"},
     "ENGLISH DATA:     to run     :APPENDED to English Translation of the EXISTING Yoruba DATA:     lo    :Current "
     "English Translated Data for the Existing Yoruba Data is:     #1# a"},
    {"an unchanged entry changes nothing",
     " <1.1> ile <1.2> oko",
     " <1.1> ile <1.2> oko",
     "house",
     "house",
     {"ile|#1# house", "oko|#1# farm #2# house"},
     {"ile|ile|#1# house|1| |3", "oko|oko|#1# farm #2# house|2| |3"}},
    {"a delete drops every alternative",
     " <1.1> ile <1.2> oko",
     "",
     "house",
     "house",
     {"ile|#1# house", "oko|#1# farm #2# house"},
     {"oko|oko|#1# farm|2| |3"}},
};

// Builds on the fixture, so each case starts with a new database and no earlier notices.
class UpkeepTable : public ReverseFixture, public ::testing::WithParamInterface<UpkeepCase> {};

}  // namespace

TEST_P(UpkeepTable, RowsAndNoticesAfterTheSave) {
    const UpkeepCase& c = GetParam();
    putReverseRows(*conn, Lang::Yoruba, u8(c.start));
    EntryChange change;
    change.englishBefore = u8(c.englishBefore);
    change.english = u8(c.english);
    // The braces fill before and then after; swapping them would turn an added word into a dropped
    // one.
    change.yoruba = {u8(c.before), u8(c.after)};
    ReverseUpkeep upkeep(*conn, prompts, ui);
    Maintain_Yoruba_Reverse(upkeep, change);
    EXPECT_EQ(reverseRows(*conn, Lang::Yoruba), u8(c.expected));
    // The number of messages is asserted first, because first() on an empty list is not allowed.
    if (c.notice) {
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_EQ(prompts.messages().first(), u8(c.notice));
    } else {
        EXPECT_EQ(prompts.messages(), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, UpkeepTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<UpkeepCase>& param) {
                             QString n = QString::fromUtf8(param.param.name);
                             // Test names may hold only letters, digits and underscores, so "a new
                             // word gets a row" becomes a_new_word_gets_a_row.
                             for (QChar& ch : n)
                                 if (!ch.isLetterOrNumber()) ch = u'_';
                             return n.toStdString();
                         });

// The Igbo notice writes "APPENDED TO" where the Hausa one has "APPENDED to", and the texts are
// compared exactly. Both quote the English as typed, Tuber, while the table stores tuber.
TEST_F(ReverseFixture, TheAppendNoticeNamesTheLanguage) {
    putReverseRows(*conn, Lang::Ibo, {u8("ji|#1# yam")});
    putReverseRows(*conn, Lang::Hausa, {u8("doya|#1# yam")});
    EntryChange change;
    change.english = u8("Tuber");
    change.ibo.after = u8(" <1.1> ji");
    change.hausa.after = u8(" <1.1> doya");
    ReverseUpkeep upkeep(*conn, prompts, ui);
    // Yoruba has no text in this change, so two notices are expected, Igbo before Hausa.
    upkeep.maintainEntry(change);
    EXPECT_EQ(
        prompts.messages(),
        u8({"ENGLISH DATA:     Tuber     :APPENDED TO English Translation of the EXISTING Ibo DATA:     ji    "
            ":Current English Translated Data for the Existing Ibo Data is:     #1# yam",
            "ENGLISH DATA:     Tuber     :APPENDED to English Translation of the EXISTING Hausa DATA:     doya    "
            ":Current English Translated Data for the Existing Hausa Data is:     #1# yam"}));
    EXPECT_EQ(reverseRows(*conn, Lang::Ibo), u8({"ji|ji|#1# yam #2# tuber|2| |2"}));
}

// A list of plain "house" has no tag to match, yet it already says what the entry says. The row
// must stay untagged with count 1, and the user is told through a message box instead of a notice.
TEST_F(ReverseFixture, AListThatIsTheEnglishWithoutTagsGetsTheMatchingMessage) {
    putReverseRows(*conn, Lang::Yoruba, {u8("ile|house|1")});
    // Scripted before the upkeep runs, because the box is asked for in the middle of maintain.
    ui.msg(u8("Matching Yoruba: ile and ENGLISH DATA: house detected, NO DATA will be added"), mb::OK,
           QStringLiteral("Orvanti Teaching Tool"), 48);
    EntryChange change;
    change.english = u8("house");
    change.yoruba.after = u8(" <1.1> ile");
    ReverseUpkeep upkeep(*conn, prompts, ui);
    upkeep.maintain(Lang::Yoruba, change);
    EXPECT_EQ(reverseRows(*conn, Lang::Yoruba), u8({"ile|ile|house|1| |3"}));
    EXPECT_EQ(ui.asked().front().style, mb::Exclamation);
    EXPECT_EQ(ui.asked().front().title, u8("Orvanti Teaching Tool"));
}

// N'ile is stored as n'ile with the key nile, the same key as the word nile. A lookup by key alone
// would append "at home" to the wrong row, so the word itself has to decide.
TEST_F(ReverseFixture, WordsWithAnApostropheKeepToTheirOwnRow) {
    putReverseRows(*conn, Lang::Yoruba, {u8("nile|#1# all")});
    ReverseUpkeep upkeep(*conn, prompts, ui);
    EntryChange change;
    change.english = u8("at home");
    change.yoruba.after = u8(" <1.1> N'ile");
    upkeep.maintain(Lang::Yoruba, change);
    // The ptag is 5 for n'ile and 4 for nile: it counts the apostrophe that the key leaves out.
    EXPECT_EQ(reverseRows(*conn, Lang::Yoruba), u8({"nile|nile|#1# all|1| |4", "n'ile|nile|#1# at home|1| |5"}));

    // Saved again unchanged: the row is found by its key and kept.
    change.englishBefore = change.english;
    change.yoruba.before = change.yoruba.after;
    upkeep.maintain(Lang::Yoruba, change);
    EXPECT_EQ(reverseRows(*conn, Lang::Yoruba).size(), 2);

    // Dropped: its row goes, the word that shares its key stays.
    change.yoruba = {change.yoruba.after, u8(" <1.1> ile")};
    // This one call removes a word and adds another: "at home" was the only meaning of n'ile, so
    // its row is deleted, and ile gets a new row.
    upkeep.maintain(Lang::Yoruba, change);
    EXPECT_EQ(reverseRows(*conn, Lang::Yoruba), u8({"nile|nile|#1# all|1| |4", "ile|ile|#1# at home|1| |3"}));
    // Both words started rows of their own and nothing was appended to an existing list, so no
    // notice is due.
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(ReverseFixture, TheKeyWrittenIsTheKeyLookedUp) {
    // A dotted o with a tone mark, with and without an apostrophe: the second
    // entry finds the first one's row and appends.
    const QString words[] = {u8("ọ́mọ"), u8("ọ́'mọ")};
    // The rows of the first word are still in the table during the second pass, so finding exactly
    // one row also shows that the two spellings are kept apart.
    for (const QString& w : words) {
        // Built without prompts or a message-box interface; the append below must work without
        // them.
        ReverseUpkeep upkeep(*conn);
        EntryChange a;
        a.english = u8("child");
        a.yoruba.after = u8(" <1.1> ") + w;
        upkeep.maintain(Lang::Yoruba, a);
        // The copy keeps an empty before text and an empty englishBefore, so b is saved as another
        // new entry with the same word.
        EntryChange b = a;
        b.english = u8("offspring");
        upkeep.maintain(Lang::Yoruba, b);
        // The key routine gets a copy, so w stays as typed for the lookups that follow.
        QString copy = w;
        const QString key = text::No_Accent_Key(copy);
        EXPECT_EQ(reverseKey(w), key);
        const QList<ReverseRow> rows = ReverseTable(*conn, Lang::Yoruba).rowsOf(w);
        ASSERT_EQ(rows.size(), 1) << w.toStdString();
        EXPECT_EQ(rows.first().key, key);
        EXPECT_EQ(rows.first().english, u8("#1# child #2# offspring"));
    }
}

TEST_F(ReverseFixture, PtagCountsCombiningMarks) {
    // The single character é counts once, giving 3; e followed by a separate accent mark counts
    // twice, giving 4. Outer blanks are not counted.
    EXPECT_EQ(reversePtag(Lang::Yoruba, u8("ilé")), 3);
    EXPECT_EQ(reversePtag(Lang::Yoruba, u8("ile\u0301")), 4);
    EXPECT_EQ(reversePtag(Lang::Yoruba, u8(" ILE ")), 3);
    // The user language counts word characters of the key and blanks.
    EXPECT_EQ(reversePtag(Lang::MyLang, u8("l'eau")), 4);
    // Eight letters and the blank between the words make 9.
    EXPECT_EQ(reversePtag(Lang::MyLang, u8("café noir")), 9);
    // The hyphen is neither a word character nor a blank, so a and b alone are counted.
    EXPECT_EQ(reversePtag(Lang::MyLang, u8("a-b")), 2);
}

// The user language's alternatives carry tags such as <11> instead of <1.1>, and its append is
// announced by a message box, not by a notice. The box quotes Hello as typed while the row stores
// hello.
TEST_F(ReverseFixture, TheUserLanguageHasItsOwnRules) {
    // The row leau shares its key with the new word l'eau, so an append to it would show a lookup
    // by key.
    putReverseRows(*conn, Lang::MyLang, {u8("bonjour|#1# good day"), u8("leau|#1# flat")});
    ui.msg(u8("ENGLISH DATA:  Hello  : APPENDED TO EXISTING mylang DATA :  bonjour"), mb::OK,
           QStringLiteral("Orvanti Teaching Tool"), 48);
    EntryChange change;
    change.english = u8("Hello");
    change.mylang = TextChange{{}, u8(" <11> bonjour <12> l'eau <13> café noir")};
    ReverseUpkeep upkeep(*conn, prompts, ui);
    const SaveUpkeep done = upkeep.maintainEntry(change);
    // Looked up by the word itself; an append keeps ptag.
    EXPECT_EQ(reverseRows(*conn, Lang::MyLang),
              u8({"bonjour|bonjour|#1# good day #2# hello|2| |7", "leau|leau|#1# flat|1| |4",
                  "l'eau|leau|#1# hello|1| |4", "café noir|cafe noir|#1# hello|1| |9"}));
    EXPECT_EQ(ui.asked().front().style, mb::Exclamation);
    EXPECT_TRUE(prompts.messages().isEmpty());
    // The user language comes last in the list of languages handled.
    EXPECT_EQ(done.languages.last().lang, Lang::MyLang);

    // Without a user-language text the save leaves its table alone.
    EntryChange other;
    other.english = u8("Hello");
    other.yoruba.after = u8(" <1.1> bawo");
    upkeep.maintainEntry(other);
    // Bonjour, leau, l'eau and café noir: the second save neither adds nor removes a row here.
    EXPECT_EQ(reverseRows(*conn, Lang::MyLang).size(), 4);
}

// The user language's rows keep the ptag they were written with; the other
// languages' appends count it anew.
TEST_F(ReverseFixture, AnAppendKeepsTheUserLanguagePtag) {
    putReverseRows(*conn, Lang::MyLang, {u8("bonjour|#1# good day")});
    putReverseRows(*conn, Lang::Yoruba, {u8("bawo|#1# how")});
    // No real count for these words gives 99 (bonjour has 7, bawo 4), so a recount shows up at
    // once in the result.
    conn->exec(QStringLiteral("UPDATE Mylang_reverse SET ptag = 99"));
    conn->exec(QStringLiteral("UPDATE Yoruba_reverse SET ptag = 99"));
    ui.msg(u8("ENGLISH DATA:  hello  : APPENDED TO EXISTING mylang DATA :  bonjour"), mb::OK,
           QStringLiteral("Orvanti Teaching Tool"), 48);
    // Works on the rows directly, one word and meaning at a time, without the walk over an entry's
    // texts.
    ReverseRows rows(*conn, &prompts, &ui);
    EXPECT_EQ(rows.add(Lang::MyLang, u8("bonjour"), u8("hello")), AddOutcome::Appended);
    EXPECT_EQ(rows.add(Lang::Yoruba, u8("bawo"), u8("hello")), AddOutcome::Appended);
    EXPECT_EQ(reverseRows(*conn, Lang::MyLang), u8({"bonjour|bonjour|#1# good day #2# hello|2| |99"}));
    EXPECT_EQ(reverseRows(*conn, Lang::Yoruba), u8({"bawo|bawo|#1# how #2# hello|2| |4"}));
}

// The order matters to the user, since notices and message boxes appear as each language is
// handled. The clean-up covers the Yoruba and Hausa tables here even for rows this entry has
// nothing to do with.
TEST_F(ReverseFixture, TheSaveRunsIgboHausaYorubaThenCleansUp) {
    // A word that contains < and words with an empty list are the rows to be cleaned away.
    putReverseRows(*conn, Lang::Yoruba, {u8("<x|#1# y"), u8("w|")});
    putReverseRows(*conn, Lang::Hausa, {u8("v|")});
    putReverseRows(*conn, Lang::MyLang, {u8("u|")});
    EntryChange change;
    change.english = u8("house");
    change.yoruba.after = u8(" <1.1> ile");
    change.ibo.after = u8(" <1.1> ulo");
    change.hausa.after = u8(" <1.1> gida");
    ReverseUpkeep upkeep(*conn, prompts, ui);
    const SaveUpkeep done = upkeep.maintainEntry(change);
    ASSERT_EQ(done.languages.size(), 3);
    EXPECT_EQ(done.languages[0].lang, Lang::Ibo);
    EXPECT_EQ(done.languages[1].lang, Lang::Hausa);
    EXPECT_EQ(done.languages[2].lang, Lang::Yoruba);
    EXPECT_EQ(done.languages[2].inserted, u8({"ile"}));
    // The rows <x and w from Yoruba and v from Hausa.
    EXPECT_EQ(done.cleanedRows, 3);
    EXPECT_EQ(reverseRows(*conn, Lang::Yoruba), u8({"ile|ile|#1# house|1| |3"}));
    EXPECT_EQ(reverseRows(*conn, Lang::Hausa), u8({"gida|gida|#1# house|1| |4"}));
    // The row with an empty list stays, with count 0: this save has no user-language text, and its
    // clean-up leaves that table alone.
    EXPECT_EQ(reverseRows(*conn, Lang::MyLang), u8({"u|u||0| |1"}));
}

// The same error is treated differently by language: a bad statement is silent for Yoruba but
// shown for the user language, and an authorisation failure has a text of its own for Igbo. No
// database is needed, so this is a plain test and calls verifyDone itself.
TEST(ReportUpkeepError, ShowsTheUpkeepsMessageForEachError) {
    struct Case {
        Lang lang;
        long number;
        const char* description;
        const char* message;  // nullptr: nothing shown
        const char* title;
    } cases[] = {
        {Lang::Yoruba, err::Unspecified, "constraint",
         "Data already exist in Database, enter a different English word/Sentence/Phrase", "Orvanti Teaching Tool"},
        {Lang::Yoruba, 6, "Overflow", "Error Message: 6 ,  Overflow", "Error"},
        {Lang::MyLang, 6, "Overflow", "Err.Number6 ,  Overflow", "Error"},
        {Lang::Yoruba, err::BadStatement, "syntax", nullptr, nullptr},
        {Lang::MyLang, err::BadStatement, "syntax", "Err.Number-2147217900 ,  syntax", "Error"},
        {Lang::Hausa, err::NoCurrentRecord, "no row", nullptr, nullptr},
        {Lang::Hausa, 99, "Command text was not set", nullptr, nullptr},
        {Lang::Hausa, err::AuthFailed, "auth", "Error Message: -2147217843 ,  auth", "Error"},
        {Lang::Ibo, err::AuthFailed, "auth",
         "System in VovuRerez Information Data Update Mode, please Re-Start Application, Search for data and RUN "
         "UPDATE Command again to complete this process",
         "Orvanti Teaching Tool + RiziVoziz Idavazorovi Vuduroz"},
    };
    for (const Case& c : cases) {
        // A new interface per case keeps front() and verifyDone from seeing the boxes of earlier
        // cases.
        ScriptedUi ui;
        if (c.message) ui.msg(QString::fromUtf8(c.message), mb::OK, QString::fromUtf8(c.title), 48);
        // Starts empty for each case, because the Igbo message sets it and would then hold back a
        // later one.
        QString stop;
        const bool shown =
            reportUpkeepError(ui, c.lang, AppError(c.number, {}, QString::fromUtf8(c.description)), stop, true);
        // The return value tells whether a box was shown, so it must agree with the presence of a
        // message.
        EXPECT_EQ(shown, c.message != nullptr) << c.description;
        if (c.message) {
            EXPECT_EQ(ui.asked().front().title, QString::fromUtf8(c.title));
            EXPECT_EQ(ui.asked().front().style, mb::Exclamation);
        }
        ui.verifyDone();
    }
    // The Igbo message shows once per save.
    ScriptedUi ui;
    // One box is scripted for two calls; a second box would have nothing in the script to answer
    // it.
    ui.msg(QStringLiteral("System in VovuRerez Information Data Update Mode, please Re-Start Application, Search for "
                          "data and RUN UPDATE Command again to complete this process"),
           mb::OK, QStringLiteral("Orvanti Teaching Tool + RiziVoziz Idavazorovi Vuduroz"), 48);
    QString stop;
    const AppError auth(err::AuthFailed, {}, QStringLiteral("auth"));
    EXPECT_TRUE(reportUpkeepError(ui, Lang::Ibo, auth, stop, true));
    // The first call leaves NO in stop, and the second call reads it and shows nothing. A caller
    // therefore has to pass the same variable throughout a save and start a new one for the next.
    EXPECT_EQ(stop, QStringLiteral("NO"));
    EXPECT_FALSE(reportUpkeepError(ui, Lang::Ibo, auth, stop, true));
    ui.verifyDone();
}

// One ReverseUpkeep serves both saves, so an English or word list kept from the first would show
// in the second.
TEST_F(ReverseFixture, OneSaveLeavesNothingBehindForTheNext) {
    putReverseRows(*conn, Lang::Yoruba, {u8("ile|#1# house #2# home"), u8("oko|#1# farm #2# home")});
    ReverseUpkeep upkeep(*conn, prompts, ui);
    EntryChange first;
    first.englishBefore = u8("home");
    first.english = u8("dwelling");
    first.yoruba = {u8(" <1.1> ile"), u8(" <1.1> ile")};
    // Cuts home from ile and adds dwelling as #3#, since the count stood at 2. The row oko also
    // lists home but is not among this entry's words, so it must keep it.
    upkeep.maintain(Lang::Yoruba, first);
    // Another entry, saved unchanged: its own rows only, and nothing of the
    // first save's English reaches them.
    EntryChange second;
    // The English is the same before and after, as are the texts, so this save has nothing to cut
    // or add.
    second.englishBefore = second.english = u8("farm");
    second.yoruba = {u8(" <1.1> oko"), u8(" <1.1> oko")};
    upkeep.maintain(Lang::Yoruba, second);
    EXPECT_EQ(reverseRows(*conn, Lang::Yoruba),
              u8({"ile|ile|#1# house  #3# dwelling|3| |3", "oko|oko|#1# farm #2# home|2| |3"}));
    EXPECT_TRUE(prompts.messages().isEmpty());
}
