/*
 * Runs the save behind the entry window's Update and DELETE buttons against the fixture's
 * dictionary and compares the stored entry, the reverse rows and the boxes shown with what is
 * expected. A typical test makes an entry current with show(), scripts the boxes to come on `ui`,
 * opens the window and edits and saves inside the callback, because the window's context exists
 * only while it is open. Failures are provoked through the beforeWrite hook or a database trigger,
 * and a dump taken beforehand shows that nothing stayed behind. LockWatch and the two wrappers
 * that report to it find prompts shown while a write transaction is open. The prefix checks are
 * tested on their own, without a window.
 */
#include <QRegularExpression>

#include "../text/QStringPrinting.h"
#include "EditFixture.h"
#include "dictionary/WindowServices.h"
#include "editing/EntryAdd.h"
#include "editing/EntrySave.h"
#include "platform/AppError.h"
#include "support/ReverseTableRows.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <sqlite3.h>

using namespace orv;
using namespace orv::test;
using orv::editing::Ctl;

namespace {

// The prefix checks as a table: the text of a translation box, the
// description, and the message that refuses it (nullptr: it passes).
TEST(PrefixChecks, EachFormGetsItsMessage) {
    struct Case {
        const char* text;
        const char* refusal;
    };
    // The description has the marks 1 and 10, and the number before a tag's decimal point must be
    // one of them. So <1.12> and <10.1> pass, while <2.1> is refused because #2# is not there.
    const QString desc = QStringLiteral("#1# greeting #10# old");
    // The rows also fix which check wins when a tag breaks more than one rule. Length comes first:
    // "1." has two characters and gets the length message although its point is also misplaced,
    // while "12." has three, passes the length check and gets the BETWEEN message. A tag of the
    // right length without a point, such as <123>, is asked for a decimal indicator.
    const Case cases[] = {
        {"<1.1> ade", nullptr},
        {"<10.1> ade", nullptr},
        {"<1.1> ade <1.12> ola", nullptr},
        {"", nullptr},
        {"<1> a",
         "Please Ensure the length of the  NUMERIC data is either 3 or 4 digits including the decimal indicator for "
         "YORUBA data:  <1>"},
        {"<1.> a",
         "Please Ensure the length of the  NUMERIC data is either 3 or 4 digits including the decimal indicator for "
         "YORUBA data:  <1.>"},
        {"<12> a",
         "Please Ensure the length of the  NUMERIC data is either 3 or 4 digits including the decimal indicator for "
         "YORUBA data:  <12>"},
        {"<12345> a",
         "Please reduce the length of the  NUMERIC data to 4 digits including the decimal indicator for YORUBA data:  "
         "<12345>"},
        {"<123> a", "Please Enter a decimal indicator in the NUMERIC data e.g. 1.1 for YORUBA data:  <123>"},
        {"<1234> a", "Please Enter a decimal indicator in the NUMERIC data e.g. 1.1 for YORUBA data:  <1234>"},
        {"<.12> a", "Please Enter a decimal indicator BETWEEN the numerals e.g. 1.1 for YORUBA data:  <.12>"},
        {"<12.> a", "Please Enter a decimal indicator BETWEEN the numerals e.g. 1.1 for YORUBA data:  <12.>"},
        {"<a.b> a", "Please enter NUMERIC data between the <> brackets for YORUBA data:  <a.b>"},
        {"<1.1 ade", " PLEASE ADD/REMOVE extra < or > Bracket appropriately to YORUBA Data"},
        {"<1.1> ade <2.1> ola",
         "#2#  NOT FOUND in Eng_Desc/Comments Data, Please Enter a Valid Eng_Desc/Comments "
         "Number e.g. #1#, BEFORE THE DECIMAL for YORUBA data:  <2.1>"},
        {"<2.1> ola <1.1> ade",
         "#2#  NOT FOUND in Eng_Desc/Comments Data, Please Enter a Valid Eng_Desc/Comments Number e.g. #1#, BEFORE THE "
         "DECIMAL for YORUBA data:  <2.1>"},  // every tag is checked, not only the last
        {"ade <1.1>", "Please enter NUMERIC data between the <> brackets for YORUBA data:  <1.1>>"},
        {"> ade", "Generic Error Detected, Please Check use of Bracket <> and other Formats "},
    };
    for (const Case& c : cases) {
        // The result converts to false when the text passes; otherwise it holds the refusal, with
        // the language name given here worked into the message.
        const auto r = editing::checkTranslationPrefixes(QString::fromUtf8(c.text), desc, QStringLiteral("YORUBA"));
        if (!c.refusal) {
            EXPECT_FALSE(r) << c.text << " -> " << (r ? r->message.toStdString() : "");
            continue;
        }
        // An ASSERT, since the next line reads through the result; going on with an empty one
        // would be undefined.
        ASSERT_TRUE(r) << c.text;
        EXPECT_EQ(r->message, QString::fromUtf8(c.refusal)) << c.text;
    }
    // The delete layout only counts brackets.
    EXPECT_FALSE(editing::checkTranslationPrefixes(QStringLiteral("<9.9> x"), desc, QStringLiteral("IBO"), false));
}

// Counts the prompts shown while the dictionary connection has a write
// transaction open: a window waiting for the user there keeps every other
// copy of the program from saving.
struct LockWatch {
    // Adds up over a whole test. The tests that use it expect 0 at the end, so one badly placed
    // prompt is enough to fail them.
    int shownInTransaction = 0;
    void check() {
        // sqlite3_get_autocommit returns 0 between BEGIN and COMMIT or ROLLBACK, so zero means
        // that a transaction is open at this moment.
        if (!sqlite3_get_autocommit(app().data().connection().handle())) ++shownInTransaction;
    }
};

// Covers the notices that go through the prompts object, while WatchedUi covers the message boxes.
// Both report to the same LockWatch, so one counter speaks for both channels.
class WatchedPrompts : public ScriptedPrompts {
public:
    explicit WatchedPrompts(LockWatch& w) : watch_(w) {}
    // The check comes first, while the connection is in the state in which the user would see the
    // prompt. The base class then records the message, so prompts.messages() works as without the
    // watch.
    void info(const QString& message, const PromptAudio& audio = {}) override {
        watch_.check();
        ScriptedPrompts::info(message, audio);
    }

private:
    // Held by reference and not owned: the watch must outlive this object.
    LockWatch& watch_;
};

// Message boxes pass on to the Ui it wraps after the check.
class WatchedUi : public Ui {
public:
    // Takes ownership of the Ui it wraps until takeReal() hands it back.
    WatchedUi(LockWatch& w, std::unique_ptr<Ui> real) : watch_(w), real_(std::move(real)) {}
    // Leaves real_ null, so no box may go through this object afterwards. The scope's destructor
    // calls it just before the wrapper is destroyed.
    std::unique_ptr<Ui> takeReal() { return std::move(real_); }
    // Arguments and answer pass through unchanged, so the scripted boxes and the answers given to
    // the save are the same with and without the watch.
    int MsgBox(const QString& prompt, int style, const QString& title) override {
        watch_.check();
        return real_->MsgBox(prompt, style, title);
    }
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override {
        watch_.check();
        return real_->InputBox(prompt, title, defaultText);
    }
    FileChoice ShowOpen(const QString& title, const QString& filter) override {
        watch_.check();
        return real_->ShowOpen(title, filter);
    }
    // A modal window waits for the user as a message box does, so opening the editor itself inside
    // a transaction would be counted too.
    int showModal(QDialog& dialog) override {
        watch_.check();
        return real_->showModal(dialog);
    }
    // Not checked, because changing the pointer does not wait for the user and so cannot prolong a
    // lock.
    void setBusyPointer(bool busy) override { real_->setBusyPointer(busy); }

private:
    LockWatch& watch_;
    std::unique_ptr<Ui> real_;
};

// Puts a WatchedUi around the installed Ui for its scope.
class WatchedUiScope {
public:
    // The inner install(nullptr) runs first and hands over the Ui now in place; the wrapper takes
    // ownership of it and is then installed in its stead.
    explicit WatchedUiScope(LockWatch& w) { Ui::install(std::make_unique<WatchedUi>(w, Ui::install(nullptr))); }
    ~WatchedUiScope() {
        std::unique_ptr<Ui> mine = Ui::install(nullptr);
        // The cast relies on the installed Ui still being the one this scope put in. Code that
        // installs another Ui within the scope must take it out again first. The emptied wrapper
        // is destroyed with `mine` once the wrapped Ui is back.
        Ui::install(static_cast<WatchedUi*>(mine.get())->takeReal());
    }
};

// Adds reverse rows to the entries of EditFixture, so that a save has meanings to add, rename and
// remove, and gives the tests one way to press the button and one hook to make a chosen write
// fail.
class SaveTest : public EditFixture {
protected:
    // The base set-up has to come first, since the connection used here belongs to the application
    // it prepares. The Igbo row has a second meaning, "offspring", that is not the entry "child":
    // it shows whether a save removes just its own meaning or the whole row.
    void SetUp() override {
        EditFixture::SetUp();
        db::Connection& c = app().data().connection();
        putReverseRows(c, Lang::Yoruba, {QStringLiteral("ọmọ|#1# child"), QStringLiteral("omi|#1# water")});
        putReverseRows(c, Lang::Ibo, {QStringLiteral("nwa|#1# child #2# offspring")});
        putReverseRows(c, Lang::Hausa, {QStringLiteral("yaro|#1# child")});
        app().services().translationPrompts = &prompts;
    }
    // Presses "Update" (or "DELETE") in the open window.
    editing::EntrySave::Outcome save() {
        // A new EntrySave for each press, so whatever outlasts a save is kept outside it, such as
        // Stop_error in st(). The context comes from the open window, so this may only be called
        // inside the callback given to open().
        editing::EntrySave s(window().context(), &prompts);
        // Handed over on each call, so a hook set between two saves acts on the second one. An
        // empty function leaves the save undisturbed.
        s.beforeWrite = beforeWrite;
        return s.Command1_Click();
    }
    // Reads the table anew on each call. A row is one string with its fields divided by bars, the
    // word first, as in "omi|omi|#1# water|1| |3".
    QStringList yoruba() { return reverseRows(app().data().connection(), Lang::Yoruba); }
    QStringList ibo() { return reverseRows(app().data().connection(), Lang::Ibo); }

    // Declared before `prompts`, which keeps a reference to it: members are built in this order
    // and destroyed in the reverse one.
    LockWatch watch;
    WatchedPrompts prompts{watch};
    // Called with the number of the write about to happen; throwing from it stands for a failure
    // of that write. It stays set for later saves of the same test until it is replaced.
    std::function<void(int)> beforeWrite;
};

TEST_F(SaveTest, ChangingTheYorubaUpdatesTheEntryItsKeysAndTheReverseRows) {
    show(QStringLiteral("child"));
    open(EntryEditMode::Update, [&] {
        // Typed with a capital to show that the save stores the text in lower case.
        f().setText(Ctl::txtYoruba, QStringLiteral("<1.1> Ọmọdé"));
        ui->msg(kSaveQuestion.text, mb::Yes, kSaveQuestion.title, kSaveQuestion.style);
        EXPECT_EQ(save(), editing::EntrySave::Outcome::Closed);
    });
    EXPECT_EQ(stored(child, QStringLiteral("Yoruba")), u"<1.1> ọmọdé");
    // The search key holds the word without its marks, "omode" for "ọmọdé", which is what lets a
    // plainly typed search find it further down.
    EXPECT_TRUE(stored(child, QStringLiteral("Yoruba_search")).contains(u"omode"));
    EXPECT_TRUE(yoruba().filter(QStringLiteral("ọmọdé|")).first().contains(u"#1# child"));
    // The bar ends the word, so the filter for "ọmọ|" does not match the new row of "ọmọdé".
    EXPECT_TRUE(yoruba().filter(QStringLiteral("ọmọ|")).isEmpty());  // its only meaning went
    EXPECT_EQ(main().GVYoruba_words, u"<1.1> ọmọdé");
    EXPECT_EQ(main().DELETE_PROCESS, u"NO");
    EXPECT_EQ(st().Add_Indicator_test, u"NO");
    // A Yoruba search now finds the entry by the new word.
    db::Recordset& rs = app().data().rsCommand1();
    // The test calls no Requery after the save: the shared recordset has to find the new key
    // without one.
    rs.MoveFirst();
    rs.Find(u"Yoruba_search", db::Recordset::FindOp::Like, QStringLiteral("*omode*"));
    ASSERT_TRUE(rs.hasCurrent());
    EXPECT_EQ(rs.text(u"English"), u"child");
    ui->verifyDone();
}

// Every way a save can fail part-way: nothing of it is stored, the window
// stays open with the user's edits, and the user is told what happened.
TEST_F(SaveTest, AFailureAtAnyWriteRollsEverythingBack) {
    struct Case {
        int write;  // 1 row, 2 keys, 3-5 upkeep Igbo/Hausa/Yoruba, 6 clean-up, 7 media flags
        // The number carried by the thrown AppError. Together with the write it decides the text:
        // ErrorsOccurred reads "Error Message:" at write 4 but "Err.Number" at write 7.
        long number;
        const char* message;
        const char* title;
        int style;
        // Closed just for RowChanged, where the entry is gone and there is nothing left to retry;
        // the other failures leave the window open for another attempt.
        editing::EntrySave::Outcome outcome;
    };
    const Case cases[] = {
        {1, err::Unspecified, "Data already exist in Database, enter a different English word/Sentence/Phrase",
         "Orvanti Teaching Tool", 48, editing::EntrySave::Outcome::Open},
        {1, err::AuthFailed,
         "System in VovuRerez Information Data Update Mode, please Re-Start Application, Search for data and RUN "
         "UPDATE Command again to complete this process",
         "Orvanti Teaching Tool + RiziVoziz Idavazorovi Vuduroz", 48, editing::EntrySave::Outcome::Open},
        {2, 5, "Generic Error Detected, Please Check use of Bracket <> and other Formats ", "Error Information", 48,
         editing::EntrySave::Outcome::Open},
        {3, 3704, "Err.Number 3704 ,  broken", "Error", 48,
         editing::EntrySave::Outcome::Open},  // silent in the upkeep, told here
        {4, err::ErrorsOccurred, "Error Message: -2147217887 ,  broken", "Error", 48,
         editing::EntrySave::Outcome::Open},
        {5, err::Unspecified, "Data already exist in Database, enter a different English word/Sentence/Phrase",
         "Orvanti Teaching Tool", 48, editing::EntrySave::Outcome::Open},
        {6, 3704, "Err.Number 3704 ,  broken", "Error", 48, editing::EntrySave::Outcome::Open},
        {7, err::ErrorsOccurred, "Err.Number -2147217887 ,  broken", "Error", 48, editing::EntrySave::Outcome::Open},
        {2, err::RowChanged, "Data already DELETED and will NOT be displayed next time you Reload the database ",
         "Orvanti Teaching Tool", 48, editing::EntrySave::Outcome::Closed},
    };
    show(QStringLiteral("child"));
    // Taken once for the whole loop. Since each case must end in this same state, what one case
    // left behind would also show up in those after it.
    const QStringList before = dump();
    for (const Case& c : cases) {
        // The hook throws before write k, when the writes before it have been done in the
        // transaction. With write 7, six steps have to be undone for the dump to match. The case
        // is captured by copy because the hook is a member and outlives the loop variable.
        beforeWrite = [c](int k) {
            if (k == c.write) throw AppError(c.number, QStringLiteral("Test"), QStringLiteral("broken"));
        };
        open(EntryEditMode::Update, [&] {
            // Yoruba gains a word and Hausa has its word replaced, so the reverse tables have real
            // changes to roll back, not just the entry's row.
            f().setText(Ctl::txtYoruba, QStringLiteral("<1.1> ọmọ <1.2> ẹni"));
            f().setText(Ctl::txtHausa, QStringLiteral("<1.1> dan"));
            ui->msg(kSaveQuestion.text, mb::Yes, kSaveQuestion.title, kSaveQuestion.style);
            ui->msg(QString::fromLatin1(c.message), mb::OK, QString::fromLatin1(c.title), c.style);
            EXPECT_EQ(save(), c.outcome) << c.write << " " << c.number;
            EXPECT_EQ(dump(), before) << c.write << " " << c.number;
            if (c.outcome == editing::EntrySave::Outcome::Open) {
                EXPECT_EQ(f().text(Ctl::txtYoruba), u"<1.1> ọmọ <1.2> ẹni") << c.write;
            }
            window().Command6_Click();
        });
        ui->verifyDone();
    }
    // The VovuRerez-mode notice is shown once.
    EXPECT_EQ(st().Stop_error, u"NO");
}

// Refusals come before anything is written and keep the window open.
TEST_F(SaveTest, RefusalsKeepTheEditsAndWriteNothing) {
    QString combining;  // 255 UTF-16 units: 127 letters with a combining mark and one more
    // The letter and its combining mark are two UTF-16 units, so 127 rounds give 254. The first
    // case adds one x and is refused at 255, although a reader sees just 128 letters.
    for (int i = 0; i < 127; ++i) combining += QStringLiteral("a\u0300");
    struct Case {
        Ctl box;
        QString text;
        const char* message;
        const char* title;
        int style;
    };
    // Each case spoils a single box and leaves the others as the entry has them, so the message
    // can only come from that box.
    const Case cases[] = {
        {Ctl::English_dummy, combining + u'x', "English Data Length of 255 longer than 254. Please TRIM data",
         "Orvanti Teaching Tool", 48},
        {Ctl::txtYoruba, QStringLiteral("<2.1> ọmọ"),
         "#2#  NOT FOUND in Eng_Desc/Comments Data, Please Enter a Valid Eng_Desc/Comments Number e.g. #1#, BEFORE THE "
         "DECIMAL for YORUBA data:  <2.1>",
         "Orvanti Teaching Tool", 48},
        {Ctl::txtHausa, QStringLiteral("<1.1 yaro"),
         " PLEASE ADD/REMOVE extra < or > Bracket appropriately to HAUSA Data", "Orvanti Teaching Tool", 48},
        {Ctl::txtLession_Category, QStringLiteral(" "), "Enter value for: Current Category", "", 0},
        {Ctl::txtCat_order, QStringLiteral("ten"), "Err.Number 13 ,  Type mismatch", "Error", 48},
        // Beyond the column and beyond a whole number of 32 bits alike: an
        // overflow, as the add says.
        {Ctl::txtCat_order, QStringLiteral("40000"), "Err.Number 6 ,  Overflow", "Error", 48},
        {Ctl::txtCat_order, QStringLiteral("99999999999"), "Err.Number 6 ,  Overflow", "Error", 48},
    };
    show(QStringLiteral("child"));
    const QStringList before = dump();
    for (const Case& c : cases) {
        open(EntryEditMode::Update, [&] {
            f().setText(c.box, c.text);
            // The question comes before the checks: the user answers Yes first and is then told of
            // the refusal, so the two boxes must be scripted in this order.
            ui->msg(kSaveQuestion.text, mb::Yes, kSaveQuestion.title, kSaveQuestion.style);
            ui->msg(QString::fromLatin1(c.message), mb::OK, QString::fromLatin1(c.title), c.style);
            EXPECT_EQ(save(), editing::EntrySave::Outcome::Open) << c.message;
            EXPECT_EQ(dump(), before) << c.message;
            window().Command6_Click();
        });
        ui->verifyDone();
    }
    // 254 units pass.
    open(EntryEditMode::Update, [&] {
        // The same string without the extra x, exactly at the limit. Only the English changes
        // here, so this is a rename, and the reverse rows must take the new text.
        f().setText(Ctl::English_dummy, combining);
        ui->msg(kSaveQuestion.text, mb::Yes, kSaveQuestion.title, kSaveQuestion.style);
        EXPECT_EQ(save(), editing::EntrySave::Outcome::Closed);
    });
    EXPECT_EQ(stored(child, QStringLiteral("English")), combining);
    // The Igbo row keeps its other meaning and takes the new English.
    EXPECT_TRUE(ibo().first().contains(QStringLiteral("#2# offspring")));
    EXPECT_TRUE(ibo().first().contains(combining));
}

// An entry stored with an English longer than the limit can still be
// changed (and deleted).
TEST_F(SaveTest, AnOverlongStoredEnglishCanStillBeSaved) {
    // 300 units, well over the limit of 254. The English is left alone in the window, so the limit
    // must not be applied to a text the user did not change.
    const QString longEnglish(300, u'z');
    const qint64 id = addEntry({{"English", longEnglish}, {"Hausa", "<1.1> tsayi"}, {"English_desc", "#1# tall"}});
    // The entry was added behind the recordset's back, so it has to be read again before show()
    // can find the new row.
    app().data().rsCommand1().Requery();
    show(longEnglish);
    open(EntryEditMode::Update, [&] {
        f().setText(Ctl::txtHausa, QStringLiteral("<1.1> dogo"));
        ui->msg(kSaveQuestion.text, mb::Yes, kSaveQuestion.title, kSaveQuestion.style);
        EXPECT_EQ(save(), editing::EntrySave::Outcome::Closed);
    });
    EXPECT_EQ(stored(id, QStringLiteral("Hausa")), u"<1.1> dogo");
}

// Neither change is written; the wrap-up still gives the entry's empty
// media flags their "NO".
TEST_F(SaveTest, EnglishAndTranslationsTogetherAreRefusedAndNothingIsWritten) {
    show(QStringLiteral("child"));
    const QStringList before = dump();
    open(EntryEditMode::Update, [&] {
        f().setText(Ctl::English_dummy, QStringLiteral("kid"));
        f().setText(Ctl::txtYoruba, QStringLiteral("<1.1> ọmọdé"));
        ui->msg(kSaveQuestion.text, mb::Yes, kSaveQuestion.title, kSaveQuestion.style);
        ui->msg(QStringLiteral("You CAN NOT change ENGLISH DATA and the other part of the database at the SAME time "
                               "please CHANGE ONE AFTER THE OTHER"),
                mb::OK, QStringLiteral("Data Maintenance"), 48);
        // Unlike the refusals that keep the edits, this one ends with the window closed.
        EXPECT_EQ(save(), editing::EntrySave::Outcome::Closed);
    });
    // The dump cannot be compared whole, because the wrap-up writes the media flags into the
    // entry's row. The negative lookahead drops the lines that begin with "ENGYOR:" and keeps the
    // rest; the entry's own texts are checked one by one below.
    auto reverseOnly = [](QStringList rows) { return rows.filter(QRegularExpression(QStringLiteral("^(?!ENGYOR:)"))); };
    EXPECT_EQ(reverseOnly(dump()), reverseOnly(before));
    EXPECT_EQ(stored(child, QStringLiteral("English")), u"child");
    EXPECT_EQ(stored(child, QStringLiteral("Yoruba")), u"<1.1> ọmọ");
    for (const char* flag : {"Yoruba_Multi_Ind", "dIbo_Multi_Ind", "mHausa_Multi_Ind", "English_Multi_Ind"})
        EXPECT_EQ(stored(child, QString::fromLatin1(flag)), u"NO") << flag;
    ui->verifyDone();
}

// The English and any one translation changed together: the rule's message,
// whole, and neither change is stored.
TEST_F(SaveTest, EnglishWithAnyOneTranslationIsRefused) {
    const ShownBox oneAfterTheOther{
        QStringLiteral("You CAN NOT change ENGLISH DATA and the other part of the database at the SAME time please "
                       "CHANGE ONE AFTER THE OTHER"),
        QStringLiteral("Data Maintenance"), mb::Exclamation};
    const struct {
        Ctl box;
        const char* column;
    } cases[] = {{Ctl::txtYoruba, "Yoruba"}, {Ctl::txtIbo, "Ibo"}, {Ctl::txtHausa, "Hausa"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        show(QStringLiteral("child"));
        const QString before = stored(child, QString::fromLatin1(c.column));
        // Remembers how many boxes were shown before this round, so boxesShown() further down
        // returns this round's alone.
        const size_t from = ui->asked().size();
        open(EntryEditMode::Update, [&] {
            typeAtEnd(Ctl::English_dummy, QStringLiteral("hood"));
            // A well-formed second translation under mark 1. A malformed one would be refused by
            // the prefix checks and could hide the rule tested here.
            typeAtEnd(c.box, QStringLiteral(" <1.2> abc"));
            ui->msg(kSaveQuestion.text, mb::Yes, kSaveQuestion.title, kSaveQuestion.style);
            // Scripted by its text alone; title and style are compared through boxesShown() after
            // the window has closed.
            ui->msg(oneAfterTheOther.text);
            clickOn(Ctl::Command1);
            EXPECT_FALSE(form<Update>().isLoaded());
        });
        ui->verifyDone();
        EXPECT_EQ(boxesShown(*ui, from), (std::vector<ShownBox>{kSaveQuestion, oneAfterTheOther}));
        EXPECT_EQ(stored(child, QStringLiteral("English")), u"child");
        EXPECT_EQ(stored(child, QString::fromLatin1(c.column)), before);
    }
}

// Every save withdraws the Load Copy permission: one that stores the
// translations and one that drops them ("No" to the question).
TEST_F(SaveTest, EverySaveEmptiesTheCopyPermission) {
    // The Yes round runs first and leaves the longer Hausa text stored. The No round then starts
    // from that text and must still end with an empty column.
    for (const int answer : {mb::Yes, mb::No}) {
        SCOPED_TRACE(answer);
        // Set again in each round, since the save of the round before has emptied it.
        main().GV_CopyADD = QStringLiteral("YES");
        show(QStringLiteral("child"));
        open(EntryEditMode::Update, [&] {
            typeAtEnd(Ctl::txtHausa, QStringLiteral(" <1.2> dan"));
            ui->msg(kSaveQuestion.text, answer, kSaveQuestion.title, kSaveQuestion.style);
            clickOn(Ctl::Command1);
            EXPECT_FALSE(form<Update>().isLoaded());
        });
        ui->verifyDone();
        EXPECT_EQ(stored(child, QStringLiteral("Hausa")),
                  answer == mb::Yes ? QStringLiteral("<1.1> yaro <1.2> dan") : QString());
        EXPECT_EQ(main().GV_CopyADD, u"");
    }
}

// Delete: the entry and its meanings go, another entry's meaning stays, and
// the row is never rewritten with emptied texts first.
TEST_F(SaveTest, DeleteRemovesTheEntryAndItsMeanings) {
    show(QStringLiteral("child"));
    ui->msg(QStringLiteral("Press YES to Delete Record or NO to Exit"), mb::Yes, QStringLiteral("DELETE Word/Phrase"),
            36);
    open(EntryEditMode::Delete, [&] { EXPECT_EQ(save(), editing::EntrySave::Outcome::Closed); });
    // The fixture has three entries, so exactly one went.
    EXPECT_EQ(entries(), 2);
    EXPECT_TRUE(stored(child, QStringLiteral("English")).isEmpty());
    // The complete table: the row of "ọmọ" had "child" as its only meaning and went with it, while
    // the row of "omi" is untouched.
    EXPECT_EQ(yoruba(), QStringList{QStringLiteral("omi|omi|#1# water|1| |3")}) << yoruba().join(u'\n').toStdString();
    // An ASSERT, because first() on an empty list is not allowed.
    ASSERT_EQ(ibo().size(), 1);
    EXPECT_FALSE(ibo().first().contains(u"child"));
    EXPECT_TRUE(ibo().first().contains(u"offspring"));
    EXPECT_EQ(main().DELETE_PROCESS, u"NO");

    // A failed delete keeps everything.
    show(QStringLiteral("water"));
    const QStringList before = dump();
    // Set only now, so that the delete above ran without it.
    beforeWrite = [](int k) {
        // At this step AuthFailed gets the plain "Err.Number" box, not the longer notice it brings
        // at write 1 of an update.
        if (k == 5) throw AppError(err::AuthFailed, QStringLiteral("Test"), QStringLiteral("denied"));
    };
    ui->msg(QStringLiteral("Press YES to Delete Record or NO to Exit"), mb::Yes, QStringLiteral("DELETE Word/Phrase"),
            36);
    open(EntryEditMode::Delete, [&] {
        ui->msg(QStringLiteral("Err.Number -2147217843 ,  denied"), mb::OK, QStringLiteral("Error"), 48);
        EXPECT_EQ(save(), editing::EntrySave::Outcome::Open);
        window().Command6_Click();
    });
    EXPECT_EQ(dump(), before);
}

// No to the question: the translations go, and so do their meanings in the
// reverse dictionaries.
TEST_F(SaveTest, KeepingNoTranslationsRemovesTheirMeanings) {
    show(QStringLiteral("child"));
    open(EntryEditMode::Update, [&] {
        f().setText(Ctl::English_dummy, QStringLiteral("kid"));  // not carried into the row
        ui->msg(kSaveQuestion.text, mb::No, kSaveQuestion.title, kSaveQuestion.style);
        EXPECT_EQ(save(), editing::EntrySave::Outcome::Closed);
    });
    EXPECT_EQ(stored(child, QStringLiteral("English")), u"child");
    EXPECT_EQ(stored(child, QStringLiteral("Yoruba")), u"");
    EXPECT_EQ(stored(child, QStringLiteral("MyLang")), u"Kid");  // as the box shows it
    // Searches for the meaning and not the word: no Yoruba row may still lead to "child", whatever
    // its word is.
    EXPECT_TRUE(yoruba().filter(QStringLiteral("child")).isEmpty());
    // "yaro" had no other meaning and was the only Hausa row, so the table ends up empty.
    EXPECT_TRUE(reverseRows(app().data().connection(), Lang::Hausa).isEmpty());
    EXPECT_EQ(st().Lifestyle_info, u"YES");
}

// After an add the save completes the entry: its keys, its reverse rows and
// "NO" in the empty media flags of the languages it has.
TEST_F(SaveTest, SaveAfterAddCompletesTheNewEntry) {
    // Another entry already has "YES" in this column; the new entry must still get its own "NO"
    // below.
    addEntry({{"English", "zebra"}, {"Yoruba_Multi_Ind", "YES"}});
    app().data().rsCommand1().Requery();
    show(QStringLiteral("water"));
    qint64 id = 0;
    open(EntryEditMode::Add, [&] {
        f().setText(Ctl::English_dummy, QStringLiteral("river"));
        ui->msg(kLoadedQuestion, mb::Yes, QStringLiteral("Data Maintenance"), 36);
        // A failed ASSERT leaves just this callback, not the test: the checks after open() would
        // still run, with the id at 0.
        ASSERT_EQ(editing::EntryAdd(window().context()).Command2_Click(), editing::EntryAdd::Result::Added);
        // The add leaves the new entry's id here. It is copied out because the checks after the
        // window has closed need it.
        id = st().editedEngID;
        f().setText(Ctl::txtYoruba, QStringLiteral("odo"));
        // The box itself puts the first tag before a text that has none. The blank in front of it
        // is gone in the stored text, "<1.1> odo".
        EXPECT_EQ(f().text(Ctl::txtYoruba), u" <1.1> odo");
        ui->msg(kSaveQuestion.text, mb::Yes, kSaveQuestion.title, kSaveQuestion.style);
        EXPECT_EQ(save(), editing::EntrySave::Outcome::Closed);
    });
    EXPECT_EQ(stored(id, QStringLiteral("Yoruba")), u"<1.1> odo");
    EXPECT_EQ(stored(id, QStringLiteral("Lession_Category")), u"no_category_setup");
    for (const char* flag : {"Yoruba_Multi_Ind", "dYoruba_Multi_Ind", "mYoruba_Multi_Ind", "English_Multi_Ind"})
        EXPECT_EQ(stored(id, QString::fromLatin1(flag)), u"NO") << flag;
    EXPECT_EQ(stored(id, QStringLiteral("Hausa_Multi_Ind")), u"");  // no Hausa text
    EXPECT_TRUE(yoruba().filter(QStringLiteral("odo|")).first().contains(u"#1# river"));
    ui->verifyDone();
}

// The upkeep's notices wait until the save has committed, and come in the
// order the upkeep gave them.
TEST_F(SaveTest, NoticesAreShownAfterTheSaveHasCommitted) {
    db::Connection& c = app().data().connection();
    // "enfant" exists with one meaning, so the save must append "child" to it as #2# and tell the
    // user, instead of adding a new row.
    putReverseRows(c, Lang::MyLang, {QStringLiteral("enfant|#1# infant")});
    show(QStringLiteral("child"));
    // Installed before the window opens, so the opening of the window and the boxes shown from
    // within it pass through the watch.
    WatchedUiScope watched(watch);
    open(EntryEditMode::Update, [&] {
        // "omi" already means "water", so adding it here gives an append notice. The Yoruba notice
        // goes through `prompts` and the mylang one through a message box, which exercises both
        // watched channels.
        f().setText(Ctl::txtYoruba, QStringLiteral("<1.1> ọmọ <1.2> omi"));
        f().setText(Ctl::txtMylang, QStringLiteral("enfant"));
        ui->msg(kSaveQuestion.text, mb::Yes, kSaveQuestion.title, kSaveQuestion.style);
        ui->msg(QStringLiteral("ENGLISH DATA:  child  : APPENDED TO EXISTING mylang DATA :  enfant"), mb::OK,
                QStringLiteral("Orvanti Teaching Tool"), 48);
        EXPECT_EQ(save(), editing::EntrySave::Outcome::Closed);
    });
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("ENGLISH DATA:     child     :APPENDED to English Translation of the EXISTING "
                                         "Yoruba DATA:     omi    :Current English Translated Data for the Existing "
                                         "Yoruba Data is:     #1# water")});
    // Zero shows that neither the question before the writes nor the notices after them kept the
    // dictionary locked while waiting for an answer.
    EXPECT_EQ(watch.shownInTransaction, 0);
    EXPECT_TRUE(reverseRows(c, Lang::MyLang).first().contains(u"#2# child"));
    ui->verifyDone();
}

// The Igbo adds set Stop_error back to "YES", so the VovuRerez-mode message
// is shown again at the next such failure.
TEST_F(SaveTest, AnIgboInsertRearmsTheVovuRerezMessage) {
    // Starts at "NO", so the "YES" checked after the save can only have come from the save.
    st().Stop_error = QStringLiteral("NO");
    show(QStringLiteral("child"));
    open(EntryEditMode::Update, [&] {
        // "nwata" has no row yet, so the upkeep has to insert one; that insertion is what sets
        // Stop_error back.
        f().setText(Ctl::txtIbo, QStringLiteral("<1.1> nwa <1.2> nwata"));
        ui->msg(kSaveQuestion.text, mb::Yes, kSaveQuestion.title, kSaveQuestion.style);
        EXPECT_EQ(save(), editing::EntrySave::Outcome::Closed);
    });
    EXPECT_EQ(st().Stop_error, u"YES");
    beforeWrite = [](int k) {
        if (k == 1) throw AppError(err::AuthFailed, QStringLiteral("Test"), QStringLiteral("denied"));
    };
    // Opened again without show(), since the entry is still the current one. The notice expected
    // now would stay away if Stop_error were still "NO".
    open(EntryEditMode::Update, [&] {
        f().setText(Ctl::txtIbo, QStringLiteral("<1.1> nwa"));
        ui->msg(kSaveQuestion.text, mb::Yes, kSaveQuestion.title, kSaveQuestion.style);
        ui->msg(QStringLiteral("System in VovuRerez Information Data Update Mode, please Re-Start Application, Search "
                               "for data and RUN UPDATE Command again to complete this process"),
                mb::OK, QStringLiteral("Orvanti Teaching Tool + RiziVoziz Idavazorovi Vuduroz"), 48);
        EXPECT_EQ(save(), editing::EntrySave::Outcome::Open);
        window().Command6_Click();
    });
    ui->verifyDone();
}

// An adder's own failure is told in its own box, after the rollback.
TEST_F(SaveTest, AnAdderFailureShowsTheAddersMessageAndKeepsNothing) {
    db::Connection& c = app().data().connection();
    // SQLite accepts the trigger although nope() does not exist and fails at the first INSERT into
    // the table. The error thus arises inside the adder itself, which the beforeWrite hook cannot
    // bring about.
    c.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Hausa_reverse BEGIN SELECT nope(); END"));
    show(QStringLiteral("child"));
    const QStringList before = dump();
    WatchedUiScope watched(watch);
    open(EntryEditMode::Update, [&] {
        // "dan" is a new Hausa word, so the save must insert a row and so sets off the trigger.
        f().setText(Ctl::txtHausa, QStringLiteral("<1.1> yaro <1.2> dan"));
        ui->msg(kSaveQuestion.text, mb::Yes, kSaveQuestion.title, kSaveQuestion.style);
        ui->msg(QStringLiteral("Error Message:   -2147217900  no such function: nope"), mb::OK, QString(), 0);
        EXPECT_EQ(save(), editing::EntrySave::Outcome::Open);
        EXPECT_EQ(ui->asked().back().style, mb::OKOnly);
        window().Command6_Click();
    });
    EXPECT_EQ(dump(), before);
    // The adder's message belongs after the rollback: shown where the error arises, it would wait
    // for the user with the transaction open.
    EXPECT_EQ(watch.shownInTransaction, 0);
    ui->verifyDone();
}

// Enter in a box of the window gives "Update" the focus.
TEST_F(SaveTest, EnterInABoxMovesTheFocusToUpdate) {
    show(QStringLiteral("child"));
    // Uses the dialog directly instead of open(), because the test needs the real widgets. The
    // handler is registered first, as openEntryEditor() below shows the window and runs it.
    ui->modal(QStringLiteral("Update"), [](QDialog& d) {
        d.activateWindow();
        // hasFocus() is true only for a widget in the active window, so without this step the
        // checks would fail even when the focus moves as it should.
        QApplication::setActiveWindow(&d);
        auto* update = d.findChild<QPushButton*>(QStringLiteral("Command1"));
        for (const char* name : {"txtYoruba", "txtEnglish_desc", "English_dummy"}) {
            auto* box = d.findChild<QLineEdit*>(QString::fromLatin1(name));
            box->setFocus(Qt::OtherFocusReason);
            EXPECT_TRUE(box->hasFocus()) << name;
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_TRUE(update->hasFocus()) << name;
        }
        return 0;
    });
    openEntryEditor(EntryEditMode::Update);
    ui->verifyDone();
}

// A description gets the first mark: an empty one becomes the mark and the
// English, one without it at its start gets it in front. Each notice whole,
// the second with its two trailing blanks.
TEST_F(SaveTest, AnEmptyDescriptionGetsTheFirstMark) {
    // The order matters: both cases use the entry "book", and the first needs its description
    // still empty. The second replaces the "#1# book" stored by the first with a text that has no
    // mark.
    const struct {
        const char* typed;  // nullptr: the box left as the entry has it (empty)
        const char* notice;
        const char* stored;
    } cases[] = {
        {nullptr, "#1# APPENDED to English data and Inserted into Eng_Desc DATA as required by the SYSTEM", "#1# book"},
        {"  A bound work ", "#1# APPENDED to Eng_Desc DATA as required by the SYSTEM  ", "#1# a bound work"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        show(QStringLiteral("book"));
        open(EntryEditMode::Update, [&] {
            if (c.typed) f().setText(Ctl::txtEnglish_desc, QString::fromLatin1(c.typed));
            ui->msg(QString::fromLatin1(c.notice), mb::OK, QStringLiteral("UPDATE/ADD Data"), 48);
            EXPECT_EQ(save(), editing::EntrySave::Outcome::Closed);
        });
        // Trimmed and in lower case: "  A bound work " becomes "a bound work" behind the mark.
        EXPECT_EQ(stored(book, QStringLiteral("English_desc")), QString::fromLatin1(c.stored));
        // One mark in the description, so the count is 1.
        EXPECT_EQ(stored(book, QStringLiteral("eng_desc_count")), u"1");
        ui->verifyDone();
    }
}

// A delete withdraws the Load Copy permission, as every save does.
TEST_F(SaveTest, ADeleteEmptiesTheCopyPermission) {
    main().GV_CopyADD = QStringLiteral("YES");
    show(QStringLiteral("child"));
    ui->msg(QStringLiteral("Press YES to Delete Record or NO to Exit"), mb::Yes, QStringLiteral("DELETE Word/Phrase"),
            36);
    open(EntryEditMode::Delete, [&] { EXPECT_EQ(save(), editing::EntrySave::Outcome::Closed); });
    EXPECT_EQ(main().GV_CopyADD, u"");
    ui->verifyDone();
}

// The English the window was opened with must be there.
TEST_F(SaveTest, ASaveWithoutTheOpeningEnglishIsRefused) {
    show(QStringLiteral("child"));
    const QStringList before = dump();
    open(EntryEditMode::Update, [&] {
        // Cleared after the window has opened, which fills it. The English box still shows
        // "child", so the refusal must come from the remembered text and not from the box.
        st().Eng_Sentence_words.clear();
        f().setText(Ctl::txtYoruba, QStringLiteral("<1.1> ọmọdé"));
        ui->msg(kSaveQuestion.text, mb::Yes, kSaveQuestion.title, kSaveQuestion.style);
        ui->msg(QStringLiteral("You MUST enter an English word/Sentence/Phrase"), mb::OK,
                QStringLiteral("UPDATE/ADD Data"), 48);
        EXPECT_EQ(save(), editing::EntrySave::Outcome::Open);
        window().Command6_Click();
    });
    EXPECT_EQ(dump(), before);
    ui->verifyDone();
}

// Renaming and deleting an entry keeps the user language's reverse table in
// step, as the other three.
TEST_F(SaveTest, TheUserLanguageTableFollowsRenamesAndDeletes) {
    db::Connection& c = app().data().connection();
    // "kid" matches the entry's own MyLang text, so this row is the one the rename and the delete
    // have to follow.
    putReverseRows(c, Lang::MyLang, {QStringLiteral("kid|#1# child")});
    show(QStringLiteral("child"));
    open(EntryEditMode::Update, [&] {
        // Blanks on both sides and capitals, to show that the entry and the reverse row get the
        // cleaned text.
        f().setText(Ctl::English_dummy, QStringLiteral("  Good Morning "));
        ui->msg(kSaveQuestion.text, mb::Yes, kSaveQuestion.title, kSaveQuestion.style);
        EXPECT_EQ(save(), editing::EntrySave::Outcome::Closed);
    });
    // The entry stores the English trimmed and lower-cased, its phrase
    // length counted without the blanks around it.
    EXPECT_EQ(stored(child, QStringLiteral("English")), u"good morning");
    // "good morning" has 4 + 1 + 7 = 12 characters; the text as typed, with its three outer
    // blanks, would give 15.
    EXPECT_EQ(stored(child, QStringLiteral("ptag")), QStringLiteral("12"));
    const QStringList renamed = reverseRows(c, Lang::MyLang);
    ASSERT_EQ(renamed.size(), 1);
    EXPECT_TRUE(renamed.first().contains(u"good morning")) << renamed.first().toStdString();
    EXPECT_FALSE(renamed.first().contains(u"child")) << renamed.first().toStdString();
    // Looked up by the new name, since the old one is no longer stored.
    show(QStringLiteral("good morning"));
    ui->msg(QStringLiteral("Press YES to Delete Record or NO to Exit"), mb::Yes, QStringLiteral("DELETE Word/Phrase"),
            36);
    open(EntryEditMode::Delete, [&] { EXPECT_EQ(save(), editing::EntrySave::Outcome::Closed); });
    // The row had the renamed entry as its only meaning. It can go only if the delete looks for
    // "good morning", not for the former "child".
    EXPECT_TRUE(reverseRows(c, Lang::MyLang).isEmpty());
    ui->verifyDone();
}

}  // namespace
