/*
 * Drives the maintenance window over a three-entry test dictionary: opening it, adding,
 * cancelling, the keyboard pads and the media buttons. A typical test makes an entry current with
 * show(), scripts the coming answers on ui, and hands open() a lambda that checks the window while
 * it is up; checks after open() see what closing left behind. An answer has to be scripted before
 * the step that asks for it, and verifyDone() confirms that the script was used up. State is read
 * at three levels: the main window's copies in main(), the window's own variables and boxes in
 * st() and f(), and the stored rows, which dump(), stored() and entries() read over a connection
 * of their own and so see only what was really written.
 */
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "support/FakeWindowServices.h"
#include "editing/EditContext.h"
#include "editing/EntryAdd.h"
#include "editing/EditOpener.h"
#include "media/ImportChoice.h"
#include "platform/Schema.h"
#include "editing/UpdateMedia.h"
#include "support/AudioFakes.h"
#include "EditFixture.h"

using namespace orv;
using namespace orv::test;
using orv::editing::Ctl;

namespace {

class EditorTest : public EditFixture {};

// Each opener copies the shown entry exactly as stored and arms its layout;
// the window's activation then fills its working copy and defaults.
TEST_F(EditorTest, OpenersTakeTheSnapshotAndSetTheirLayout) {
    // What one layout must look like: save, add and loadCopy are the enabled states of Command1,
    // Command2 and Command10, caption is the text on Command1, and englishBox and noDesc are the
    // texts of English_dummy and No_Desc.
    struct Expect {
        EntryEditMode mode;
        bool save, add, loadCopy;
        const char* caption;
        const char* englishBox;
        const char* noDesc;
    };
    // Delete has to stay last. The check of Yoruba_cap after the loop sees what the final opening
    // left, and Update or Add in that place would have cleared it.
    const Expect cases[] = {
        {EntryEditMode::Update, true, false, true, "Update", "child", "1"},
        {EntryEditMode::Add, false, true, true, "Update", "", "0"},
        {EntryEditMode::Delete, true, false, false, "DELETE", "child", "1"},
    };
    for (const Expect& e : cases) {
        show(QStringLiteral("child"));
        st().Yoruba_cap = QStringLiteral("left over");
        // Set to YES before every opening so that the empty value expected further down proves a
        // reset by the opener, and not merely a variable nobody had touched.
        main().Rec_add_Indicator = QStringLiteral("YES");
        // The delete question comes before the window, so its answer must be scripted before
        // open(). The other two layouts ask nothing, and an answer scripted for them would be left
        // over at verifyDone().
        if (e.mode == EntryEditMode::Delete) ui->msg(QStringLiteral("Press YES to Delete Record"), mb::Yes);
        // The expectations below sit in a lambda that runs only if the window really opens.
        // Without this flag an opening that never happened would pass them all unseen.
        bool ran = false;
        open(e.mode, [&] {
            ran = true;
            EXPECT_EQ(f().enabled(Ctl::Command1), e.save);
            EXPECT_EQ(f().enabled(Ctl::Command2), e.add);
            EXPECT_EQ(f().enabled(Ctl::Command10), e.loadCopy);
            EXPECT_EQ(f().text(Ctl::Command1), QString::fromLatin1(e.caption));
            EXPECT_EQ(f().text(Ctl::English_dummy), QString::fromLatin1(e.englishBox));
            EXPECT_EQ(f().text(Ctl::No_Desc), QString::fromLatin1(e.noDesc));
            EXPECT_EQ(st().UPYoruba_words, u"<1.1> ọmọ");
            // The delete layout empties the boxes: the opener's copy stands in.
            EXPECT_EQ(st().MyLang_words, e.mode == EntryEditMode::Delete ? u"Kid" : u"kid");
            EXPECT_EQ(st().Lession_Category_words, u"family");
            EXPECT_EQ(st().catorder, u"3");
        });
        EXPECT_TRUE(ran);
        EXPECT_EQ(main().GVENG_TRIM, u"child");
        // The main window's copy keeps "Kid" as stored, while the window's working copy of the
        // same text was "kid" in the Update and Add layouts. The lowering must therefore not reach
        // back into the opener's copy.
        EXPECT_EQ(main().GVMyLang_words, u"Kid");  // copied unchanged
        EXPECT_EQ(main().GVCatorder, u"3");
        EXPECT_EQ(main().Rec_add_Indicator, u"");
        EXPECT_EQ(main().DELETE_PROCESS, u"NO");  // closing disarms a delete
        ui->verifyDone();
    }
    // Update and Add clear the pad copies; Delete leaves them.
    EXPECT_EQ(st().Yoruba_cap, u"left over");
}

TEST_F(EditorTest, AddLayoutShowsOnlyTheEnglishBox) {
    show(QStringLiteral("child"));
    open(EntryEditMode::Add, [&] {
        // The small size belongs to the layout before the add. Once an entry has been added the
        // same window is 8280 high, as the add test below checks.
        EXPECT_EQ(f().width, 9500);
        EXPECT_EQ(f().height, 4000);
        EXPECT_EQ(f()[Ctl::Command2].top, 3000);
        EXPECT_EQ(f()[Ctl::Command7].left, 8500);
        for (Ctl c : {Ctl::txtYoruba, Ctl::txtEnglish_desc, Ctl::Option1, Ctl::Option12, Ctl::Command13, Ctl::Label1})
            EXPECT_FALSE(f().visible(c)) << editing::ctlName(c).toStdString();
        EXPECT_TRUE(f().visible(Ctl::English_dummy));
    });
    // Load Copy is armed for the next opening once the Add window closed.
    EXPECT_EQ(main().GV_CopyADD, u"YES");
}

// The defaults live in the boxes only: for "book" the window shows no_category_setup and 1, while
// the opener's copies of the Null columns stay empty strings. Code that reads the copies must not
// expect the defaults there.
TEST_F(EditorTest, NullColumnsGiveEmptyCopiesAndTheDefaults) {
    show(QStringLiteral("book"));
    open(EntryEditMode::Update, [&] {
        EXPECT_EQ(f().text(Ctl::txtLession_Category), u"no_category_setup");
        EXPECT_EQ(f().text(Ctl::txtCat_order), u"1");
    });
    EXPECT_EQ(main().GVYoruba_words, u"");
    EXPECT_EQ(main().GVCatorder, u"");
}

TEST_F(EditorTest, DeleteAnsweredNoOpensNothing) {
    show(QStringLiteral("child"));
    const QStringList before = dump();
    ui->msg(QStringLiteral("Press YES to Delete Record or NO to Exit"), mb::No);
    openEntryEditor(EntryEditMode::Delete);
    EXPECT_FALSE(form<Update>().isLoaded());
    // Compared with "not YES" because only YES arms a delete; what else the variable holds after a
    // refusal is left open.
    EXPECT_NE(main().DELETE_PROCESS, u"YES");
    EXPECT_EQ(dump(), before);
    ui->verifyDone();
}

TEST_F(EditorTest, ResultWindowHandsOverThroughTheSameOpener) {
    installEntryEditor(app().services());
    show(QStringLiteral("water"));
    bool ran = false;
    // The modal run is scripted by hand here, since the fixture's open() would call
    // openEntryEditor itself and bypass the service that installEntryEditor put in place, which is
    // the thing under test.
    ui->modal(QStringLiteral("Update"), [&](QDialog&) {
        ran = true;
        EXPECT_EQ(f().text(Ctl::English_dummy), u"water");
        EXPECT_TRUE(f().enabled(Ctl::Command1));
        return 0;
    });
    app().services().showUpdateForUpdate(UpdateDataRequest{QStringLiteral("drinks")});
    EXPECT_TRUE(ran);
    EXPECT_EQ(st().catedata, u"drinks");
}

// ---- the add ---------------------------------------------------------------

class AddTest : public EditFixture {
protected:
    // Types `english` into the Add layout and presses Add.
    editing::EntryAdd::Result add(const QString& english) {
        f().setText(Ctl::English_dummy, english);
        return static_cast<QPushButton*>(window().widget(Ctl::Command2))->click(), lastResult();
    }
    editing::EntryAdd::Result lastResult() { return result; }
    // Runs the add on an EntryAdd built over the window's own context instead of clicking the
    // button, because the test needs the Result that Command2_Click returns. The window's copyAdd
    // flag is passed on, so the same helper adds with translations in Copy/Add and without them in
    // Add.
    editing::EntryAdd::Result press() {
        editing::EntryAdd a(window().context());
        a.copyTranslations = window().copyAdd;
        return result = a.Command2_Click();
    }
    editing::EntryAdd::Result result = editing::EntryAdd::Result::Refused;
};

TEST_F(AddTest, CreatesTheEntryWithItsPathsKeyAndAfterAddLayout) {
    show(QStringLiteral("child"));
    open(EntryEditMode::Add, [&] {
        // Capitals and punctuation are there to be removed: "Big, Dog!" becomes "big dog", and
        // that form is what the box, the description and the stored row must show afterwards.
        f().setText(Ctl::English_dummy, QStringLiteral("Big, Dog!"));
        ui->msg(QStringLiteral("Data Loaded Successfully"), mb::Yes);
        EXPECT_EQ(press(), editing::EntryAdd::Result::Added);
        EXPECT_EQ(f().text(Ctl::English_dummy), u"big dog");
        EXPECT_TRUE(f().enabled(Ctl::Command1));
        EXPECT_FALSE(f().enabled(Ctl::Command2));
        EXPECT_FALSE(f().enabled(Ctl::Command6));
        EXPECT_FALSE(f().enabled(Ctl::English_dummy));
        EXPECT_EQ(f().text(Ctl::txtEnglish_desc), u"#1# big dog");
        EXPECT_EQ(f().text(Ctl::txtLession_Category), u"no_category_setup");
        EXPECT_EQ(f().height, 8280);
        EXPECT_EQ(st().Add_Indicator_test, u"YES");
        EXPECT_EQ(st().Lifestyle_info, u"NO");
        // The window was opened over "child", whose Yoruba is filled in, so an empty working copy
        // shows that the add dropped the old entry's text and did not just find nothing.
        EXPECT_EQ(st().UPYoruba_words, u"");
        f().setText(Ctl::txtCat_order, QString());  // leave without saving
        window().Command6_Click();
    });
    // The new key is looked up by the cleaned English, as the database hands it out. A result of 0
    // would mean no such row, and the ASSERT stops the test before paths are compared with a wrong
    // key.
    const qint64 id = app()
                          .data()
                          .connection()
                          .scalar(QStringLiteral("SELECT EngID FROM ENGYOR WHERE English='big dog'"))
                          .toLongLong();
    ASSERT_GT(id, 0);
    const QString n = QString::number(id);
    // The sound paths carry the row's own key, so they can only be made once the key is known.
    // With EngID 4 the two columns checked here hold \Sound\Hausa\4Hausa.wav and
    // \Sound\Hausa\Dialog\4dHausa.wav.
    EXPECT_EQ(stored(id, QStringLiteral("Hausasound")),
              QStringLiteral("\\Sound\\Hausa\\") + n + QStringLiteral("Hausa.wav"));
    EXPECT_EQ(stored(id, QStringLiteral("dHausasound")),
              QStringLiteral("\\Sound\\Hausa\\Dialog\\") + n + QStringLiteral("dHausa.wav"));
    EXPECT_EQ(stored(id, QStringLiteral("English_desc")), u"#1# big dog");
    EXPECT_EQ(stored(id, QStringLiteral("eng_desc_count")), u"1");
    EXPECT_EQ(stored(id, QStringLiteral("ptag")), u"7");
    EXPECT_EQ(stored(id, QStringLiteral("English_search")), u"big dog   big dog");
    // A plain Add never stores the previous entry's translations.
    EXPECT_EQ(stored(id, QStringLiteral("Yoruba")), u"");
    EXPECT_EQ(main().Rec_add_Indicator, u"YES");
    // The list shows it and an English search finds it.
    db::Recordset& rs = app().data().rsCommand1();
    rs.MoveFirst();
    // The star at each end lets the pattern match inside the column, which holds the phrase twice
    // with three blanks between.
    rs.Find(u"English_search", db::Recordset::FindOp::Like, QStringLiteral("*big dog*"));
    EXPECT_TRUE(rs.hasCurrent());
}

TEST_F(AddTest, RefusalsWriteNothingAndKeepTheAddLayout) {
    QString combining;  // "e" with a combining acute: two UTF-16 units each
    // 127 pairs of two units make exactly 254, the longest English allowed. The first case below
    // adds "x" for 255 and is refused, and the bare string is accepted at the end, so both sides
    // of the limit are tested. Counting visible letters would give 127 and miss it.
    for (int i = 0; i < 127; ++i) combining += QStringLiteral("e\u0301");
    struct Case {
        QString english, order;
        const char* message;
    };
    // Each row breaks one rule only, so the message tells which check refused it. "WATER" is a
    // duplicate only after lowering, "child" is the entry the window was opened on and gets its
    // own message, "?!," has nothing left once punctuation is gone, and the "stone" rows have a
    // good English with a bad sort order: not a number, too large, or blank.
    const Case cases[] = {
        {combining + QStringLiteral("x"), QStringLiteral("1"),
         "English Data Length of 255 is longer than expected 254"},
        {QStringLiteral("WATER"), QStringLiteral("1"), "already exist in the database"},
        {QStringLiteral("child"), QStringLiteral("1"), "Enter a different English"},
        {QStringLiteral("?!,"), QStringLiteral("1"), "You MUST enter an English"},
        {QStringLiteral("stone"), QStringLiteral("abc"), "13 DESC Type mismatch"},
        {QStringLiteral("stone"), QStringLiteral("40000"), "6 DESC Overflow"},
        {QStringLiteral("stone"), QStringLiteral(" "), "Enter value for: Category Sort Order"},
    };
    show(QStringLiteral("child"));
    const QStringList before = dump();
    open(EntryEditMode::Add, [&] {
        // All rows go through one open window, so each refusal must leave it ready for the next
        // try: Add still enabled and the shared recordset still on "child", not on a half-begun
        // row.
        for (const Case& c : cases) {
            f().setText(Ctl::txtCat_order, c.order);
            f().setText(Ctl::English_dummy, c.english);
            ui->msg(QString::fromLatin1(c.message));
            EXPECT_NE(press(), editing::EntryAdd::Result::Added) << c.message;
            EXPECT_TRUE(f().enabled(Ctl::Command2)) << c.message;
            EXPECT_EQ(app().data().rsCommand1().text(u"English"), u"child") << c.message;
        }
        ui->verifyDone();
        // 254 units pass.
        f().setText(Ctl::txtCat_order, QStringLiteral("2"));
        f().setText(Ctl::English_dummy, combining);
        ui->msg(QStringLiteral("Data Loaded Successfully"), mb::No);
        EXPECT_EQ(press(), editing::EntryAdd::Result::Added);
        // Kept without translations: the three boxes take no input.
        EXPECT_FALSE(f().enabled(Ctl::txtYoruba));
        EXPECT_TRUE(f().enabled(Ctl::txtMylang));
        EXPECT_EQ(st().Lifestyle_info, u"YES");
        window().Command6_Click();
    });
    // dump() puts the table name and a colon before each row, so the filter counts the ENGYOR rows
    // alone. The fixture's three entries and the one accepted add make four.
    EXPECT_EQ(entries(), before.filter(QStringLiteral("ENGYOR:")).size() + 1);
    // Row 1 and the others are as they were.
    for (const QString& row : before) EXPECT_TRUE(dump().contains(row)) << row.toStdString();
}

// The question after the add, whole. "No" keeps the entry without
// translations: the Yoruba, Igbo and Hausa boxes take no input, MyLang does.
TEST_F(AddTest, TheQuestionAfterTheAddDecidesWhetherTranslationsCanBeTyped) {
    const ShownBox question{
        QStringLiteral("Data Loaded Successfully, Select YES for Language Translation Data Format or NO for "
                       "VovuRerez Information, CAUTION: NO implies all Yoruba, Igbo and Hausa data entry will not be "
                       "allowed. Multi-Media Data entry e.g. food recipe in word file or pictures and Video data are "
                       "always allowed either way."),
        QStringLiteral("Data Maintenance"), mb::YesNo | mb::Question};
    const struct {
        int answer;
        // Each pass adds a word of its own, because the entry from the first pass stays stored and
        // the same English again would be refused as a duplicate before any question is asked.
        const char* english;
    } cases[] = {{mb::Yes, "stone"}, {mb::No, "pebble"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        show(QStringLiteral("child"));
        // Remembers how many boxes were shown before this pass, so that the comparison below sees
        // only the question of this pass and not that of the one before.
        const size_t from = ui->asked().size();
        open(EntryEditMode::Add, [&] {
            // Real keys and a real click, where the other add tests write to the model and call
            // press(). This way the box, the button and their connection to the add are tested as
            // well.
            typeAtEnd(Ctl::English_dummy, QString::fromLatin1(c.english));
            ui->msg(question.text, c.answer);
            clickOn(Ctl::Command2);
            EXPECT_FALSE(f().enabled(Ctl::Command2));
            for (Ctl box : {Ctl::txtYoruba, Ctl::txtIbo, Ctl::txtHausa}) {
                EXPECT_EQ(window().widget(box)->isEnabled(), c.answer == mb::Yes) << editing::ctlName(box).toStdString();
            }
            EXPECT_TRUE(window().widget(Ctl::txtMylang)->isEnabled());
        });
        ui->verifyDone();
        EXPECT_EQ(boxesShown(*ui, from), std::vector<ShownBox>{question});
        // The flag runs opposite to the answer: Yes, translations wanted, gives NO, and No gives
        // YES.
        EXPECT_EQ(st().Lifestyle_info, c.answer == mb::Yes ? u"NO" : u"YES");
    }
}

// An add left without its save does not make the next opening treat its
// entry as new.
TEST_F(AddTest, AnUnsavedAddLeavesNoStaleFlags) {
    show(QStringLiteral("water"));
    open(EntryEditMode::Add, [&] {
        f().setText(Ctl::English_dummy, QStringLiteral("stone"));
        ui->msg(QStringLiteral("Data Loaded Successfully"), mb::Yes);
        // The lambda ends here without Command6_Click, so nothing has tidied up after the add, and
        // the flags it set are still standing when the window is unloaded.
        EXPECT_EQ(press(), editing::EntryAdd::Result::Added);
    });
    form<Update>().unload();  // the close box
    show(QStringLiteral("child"));
    open(EntryEditMode::Update, [&] {
        EXPECT_EQ(st().Add_Indicator_test, u"NO");
        // "child" has one description of its own. A stale add flag could make the window start
        // from the defaults of a new entry instead of this count.
        EXPECT_EQ(f().text(Ctl::No_Desc), u"1");
        window().Command6_Click();
    });
}

TEST_F(AddTest, FirstEntryOfAnEmptyDictionary) {
    app().data().connection().exec(QStringLiteral("DELETE FROM ENGYOR"));
    // The rows were deleted behind the recordset's back, so it has to read the table again before
    // the opener looks for a current entry. No show() follows because there is no entry to make
    // current.
    app().data().rsCommand1().Requery();
    open(EntryEditMode::Add, [&] {
        f().setText(Ctl::English_dummy, QStringLiteral("first"));
        ui->msg(QStringLiteral("Data Loaded Successfully"), mb::Yes);
        EXPECT_EQ(press(), editing::EntryAdd::Result::Added);
        window().Command6_Click();
    });
    EXPECT_EQ(entries(), 1);
}

// Copy/Add keeps the copied entry's translations, also when the main window
// moved to another entry while the window was open.
TEST_F(AddTest, CopyAddCopiesTheOpenedEntryWhateverTheListShows) {
    show(QStringLiteral("child"));
    open(EntryEditMode::CopyAdd, [&] {
        EXPECT_EQ(f().text(Ctl::English_dummy), u"child");
        EXPECT_FALSE(f().enabled(Ctl::Command10));
        // Moves the shared recordset while the window is open, which is possible because Copy/Add
        // is not modal. From here on, an add that read the translations from the current row would
        // take those of "water".
        show(QStringLiteral("water"));
        f().setText(Ctl::English_dummy, QStringLiteral("children"));
        ui->msg(QStringLiteral("Data Loaded Successfully"), mb::Yes);
        EXPECT_EQ(press(), editing::EntryAdd::Result::Added);
    });
    const qint64 id = st().editedEngID;
    EXPECT_EQ(stored(id, QStringLiteral("Yoruba")), u"<1.1> ọmọ");
    EXPECT_EQ(stored(id, QStringLiteral("Hausa")), u"<1.1> yaro");
    // Guards against the add writing over the row that happens to be current instead of making a
    // new one.
    EXPECT_EQ(stored(water, QStringLiteral("English")), u"water");
    // Load Copy now fills the new entry's boxes from the kept copy.
    window().Command10_Click();
    EXPECT_EQ(f().text(Ctl::txtIbo), u"<1.1> nwa");
    // "family" comes from "child"; "water", now the other candidate, would have given "drinks".
    EXPECT_EQ(f().text(Ctl::txtLession_Category), u"family");
}

TEST(AddEnglishRecord, BeginsARowForTheCallerToSaveOrDrop) {
    test::ScopedScriptedUi ui;
    QTemporaryDir dir;
    // Two connections share one file. This one creates the schema and later counts the rows from
    // outside, while the recordset edits through the other, so the count shows what reached the
    // table and not what is pending.
    db::Connection c =
        db::Connection::open(dir.path() + QStringLiteral("/d.db"), db::Connection::Mode::ReadWriteCreate);
    db::ensureSchema(c);
    auto conn = std::make_shared<db::Connection>(db::Connection::open(dir.path() + QStringLiteral("/d.db")));
    auto rs = db::Recordset::openTable(conn, QStringLiteral("ENGYOR"), QStringLiteral("English ASC"),
                                       QStringLiteral("EngID"));
    // Blanks alone are refused before a row is begun, so the caller has nothing to cancel.
    EXPECT_FALSE(editing::Add_English_Record(*rs, QStringLiteral("  ")));
    EXPECT_FALSE(rs->editPending());
    EXPECT_TRUE(editing::Add_English_Record(*rs, QStringLiteral("tree")));
    EXPECT_EQ(rs->text(u"English"), u"tree");
    // The function only begins the row. "tree" can already be read from the recordset, but it
    // needs the caller's update to be stored, and cancelling leaves the table at 0 rows.
    rs->CancelUpdate();
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT count(*) FROM ENGYOR")).toInt(), 0);
}

// ---- cancel, activation, pads ----------------------------------------------

TEST_F(EditorTest, CancelWritesNothingAndDisarmsADelete) {
    show(QStringLiteral("child"));
    const QStringList before = dump();
    open(EntryEditMode::Update, [&] {
        f().setText(Ctl::txtYoruba, QStringLiteral("<1.1> OMO TITUN"));
        f().setText(Ctl::txtEnglish_desc, QStringLiteral("changed"));
        // An empty category must not hold the user back: Cancel leaves without asking for the
        // missing value and without writing the two changes above.
        f().setText(Ctl::txtLession_Category, QString());
        window().Command6_Click();
    });
    EXPECT_EQ(dump(), before);

    ui->msg(QStringLiteral("Press YES to Delete Record"), mb::Yes);
    open(EntryEditMode::Delete, [&] {
        EXPECT_EQ(main().DELETE_PROCESS, u"YES");
        EXPECT_EQ(f().text(Ctl::txtYoruba), u"");
        window().Command6_Click();
        // Checked inside the lambda, while the window is still up, so it is Cancel itself that
        // disarms the delete and not only the closing afterwards.
        EXPECT_EQ(main().DELETE_PROCESS, u"NO");
    });
    EXPECT_EQ(dump(), before);
    // The next opening starts from what Cancel left.
    ASSERT_TRUE(st().cancelSettingsPending);
    open(EntryEditMode::Update, [&] {
        EXPECT_FALSE(f().visible(Ctl::Label2));    // the Update layout does not set it again
        EXPECT_TRUE(f().enabled(Ctl::Command13));  // it does set this one
        window().Command6_Click();
    });
}

// A pad of our own, shown modally over the maintenance window.
class TestPad : public QDialog {
    Q_OBJECT
public:
    void Form_Load() {}
};

TEST_F(EditorTest, ActivationRunsWhenOurWindowAboveClosesNotAfterAMessageBox) {
    show(QStringLiteral("child"));
    open(EntryEditMode::Update, [&] {
        // Serves as a marker: activation empties this variable. As long as it reads YES, no
        // activation has run since this line.
        st().Add_Indicator = QStringLiteral("YES");
        ui->msg(QStringLiteral("Please DELETE and then ADD DATA"));
        // An apostrophe in a changed English is refused in the Update layout, which is an easy way
        // to bring up a message box over the window.
        f().setText(Ctl::English_dummy, QStringLiteral("chi'ld"));
        EXPECT_EQ(st().Add_Indicator, u"YES");  // a message box is not a window of ours

        // The Yoruba keyboard: the pad writes back, and its closing
        // reactivates the window.
        FakePadOpener pads([&](const QString& pad) {
            EXPECT_EQ(pad, u"Keyboard9Y");
            ui->modal(QStringLiteral("TestPad"), [&](QDialog&) {
                // Plays the part of the user typing on the pad. The capital is on purpose: the
                // working copy checked after activation holds "ọmọde" in small letters, while
                // Yoruba_cap keeps "ọmọ", the text from before the pad.
                maintenanceForm()->setText(padTarget(pad), QStringLiteral("<1.1> Ọmọde"));
                return 0;
            });
            form<TestPad>().showModal();
        });
        app().services().pads = &pads;
        window().keyboardButtonClicked(Ctl::Command13);
        EXPECT_EQ(st().Add_Indicator, u"");
        EXPECT_EQ(st().Yoruba_words, u"<1.1> ọmọde");
        EXPECT_EQ(st().Yoruba_cap, u"<1.1> ọmọ");
        EXPECT_TRUE(st().padCopyTaken[0]);
        window().Command6_Click();
    });
    form<TestPad>().unload();
}

// The window reaches the main window's variables and the pads through what
// it is handed, not through the run.
TEST_F(EditorTest, TheWindowWorksOnWhatItIsHanded) {
    show(QStringLiteral("child"));
    // One object stands for both main-window parts the links ask for, so it is handed over twice
    // below.
    struct MainParts : ShownEntryCopy, ImportChoice {};
    MainParts handed;
    handed.DELETE_PROCESS = QStringLiteral("YES");
    // Both copies are armed, so that unloading shows which one the window works on: the handed one
    // turns to NO and the run's own must stay YES.
    main().DELETE_PROCESS = QStringLiteral("YES");
    QStringList pads;
    // Installed as the run's pad opener only to fail the test if the window goes there instead of
    // using the function it was given.
    test::FakePadOpener runPads([](const QString& pad) { ADD_FAILURE() << pad.toStdString(); });
    app().services().pads = &runPads;
    Update w(editing::UpdateLinks{handed, handed, app().data(), [] { return nullptr; },
                         [&](const QString& pad) { pads << pad; }});
    w.show();
    QTest::mouseClick(static_cast<QPushButton*>(w.widget(Ctl::Command4)), Qt::LeftButton);
    EXPECT_EQ(pads, QStringList{QStringLiteral("Keyboard9H")});
    w.Form_Unload();
    EXPECT_EQ(handed.DELETE_PROCESS, u"NO");
    EXPECT_EQ(main().DELETE_PROCESS, u"YES");
}

TEST(PadTargets, EachPadWritesItsField) {
    EXPECT_EQ(padTarget(QStringLiteral("Keyboard9Y")), Ctl::txtYoruba);
    EXPECT_EQ(padTarget(QStringLiteral("Keyboard9H")), Ctl::txtHausa);
    EXPECT_EQ(padTarget(QStringLiteral("Keyboard9O")), Ctl::txtMylang);
    EXPECT_EQ(padTarget(QStringLiteral("Keyboard9E")), Ctl::English_dummy);
    EXPECT_EQ(padTarget(QStringLiteral("Keyboard9E_Desc")), Ctl::txtEnglish_desc);
    // A name that is not known exactly gives Ctl::Count, which stands for no field. "Keyboard9Yb"
    // begins like the Yoruba pad, so this also shows that names are compared whole and not by
    // their beginning.
    EXPECT_EQ(padTarget(QStringLiteral("Keyboard9Yb")), Ctl::Count);
}

// ---- media buttons ---------------------------------------------------------

class MediaTest : public EditFixture {
protected:
    void SetUp() override {
        // The base SetUp goes first, as it creates the audio context's surroundings and the entry
        // whose key is put into n for the file names.
        EditFixture::SetUp();
        installFakeAudio(*ctx);
        writeWav(QStringLiteral("sound/myvoice.wav"), 1.0);
        n = QString::number(child);
    }
    QString n;
};

TEST_F(MediaTest, RecordWritesTheRowOnlyAfterItsFileIsThere) {
    show(QStringLiteral("child"));
    writeWav(QStringLiteral("Sound/Hausa/") + n + QStringLiteral("Hausa.wav"), 3.0);  // an earlier take
    open(EntryEditMode::Update, [&] {
        // No: nothing written.
        ui->msg(QStringLiteral("RECORD Ibo audio File?"), mb::No);
        window().mediaButtonClicked(Ctl::Option2);
        // A No must leave the path column empty, otherwise the entry would point to a sound that
        // was never recorded.
        EXPECT_EQ(stored(child, QStringLiteral("Ibosound")), u"");

        ui->msg(QStringLiteral("RECORD Ibo audio File?"), mb::Yes);
        // These checks run at the moment the recording window opens. File and row must both be in
        // place by then, before the user has recorded anything, so leaving that window at once
        // still gives a path with a file behind it.
        ui->modal(QStringLiteral("AUDIO"), [&](QDialog&) {
            // The recording window opens on a file that is already there.
            EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("/Sound/Ibo/") + n + QStringLiteral("Ibo.wav")));
            EXPECT_EQ(stored(child, QStringLiteral("Ibosound")),
                      QStringLiteral("\\Sound\\Ibo\\") + n + QStringLiteral("Ibo.wav"));
            EXPECT_EQ(stored(child, QStringLiteral("Ibo_Multi_Ind")), u"YES");
            return 0;
        });
        window().mediaButtonClicked(Ctl::Option2);

        // An existing take is kept, not replaced by the blank template.
        ui->msg(QStringLiteral("RECORD Hausa audio File?"), mb::Yes);
        ui->modal(QStringLiteral("AUDIO"), [](QDialog&) { return 0; });
        window().mediaButtonClicked(Ctl::Option3);
        // Size stands in for content: the earlier take was written with a length of 3.0, against
        // 1.0 for the wav from SetUp.
        EXPECT_GT(QFile(folder() + QStringLiteral("/Sound/Hausa/") + n + QStringLiteral("Hausa.wav")).size(), 100000);

        // An import copies the chosen file, then writes the path.
        const QString mask = writeFile(QStringLiteral("outside/mask.jpg"), "jpeg");
        ui->msg(QStringLiteral("IMPORT New Multimedia File?"), mb::Yes);
        ui->open(FileChoice{mask, QStringLiteral("mask.jpg")});
        media::EntryMedia media(media::MediaContext::fromRun());
        // Called directly rather than through the window's click handler, because the handler's
        // caller does not see the MediaResult that is checked here.
        EXPECT_EQ(editing::updateMediaButton(Ctl::Option10, window().mediaWindow(), media, orv::ui()), media::MediaResult::Imported);
        // An import keeps the chosen file's name behind the key and an underscore, so with key 2
        // mask.jpg is stored as 2_mask.jpg. Its indicator is mIbo_Multi_Ind, a separate column
        // from the Ibo_Multi_Ind set by the recording above.
        EXPECT_EQ(stored(child, QStringLiteral("Ibovideo")),
                  QStringLiteral("\\Video\\Ibo\\") + n + QStringLiteral("_mask.jpg"));
        EXPECT_EQ(stored(child, QStringLiteral("mIbo_Multi_Ind")), u"YES");
        EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("/Video/Ibo/") + n + QStringLiteral("_mask.jpg")));
        EXPECT_EQ(window().focusWidget(), window().widget(Ctl::Option4));
        window().Command6_Click();
    });
    ui->verifyDone();
}

// The fourteen buttons show a picture and say in their tool tip what they
// record or import, and a real click asks the question of that recording.
TEST_F(MediaTest, ButtonsShowAPictureAndTheirToolTip) {
    // The ten recording buttons each ask a question of their own, but the four import buttons
    // share one text, so for those only the tool tip tells the languages apart.
    const struct {
        Ctl button;
        const char* tip;
        const char* question;
    } buttons[] = {
        {Ctl::Option1, "Add/Update Yoruba audio file", "RECORD Yoruba audio File?"},
        {Ctl::Option2, "Add/Update Ibo audio file", "RECORD Ibo audio File?"},
        {Ctl::Option3, "Add/Update Hausa audio file", "RECORD Hausa audio File?"},
        {Ctl::Option13, "Add/Update English audio file", "RECORD English Audio File?"},
        {Ctl::Option6, "Add/Update Yoruba Dialogue audio file", "RECORD Yoruba Dialogue Audio File?"},
        {Ctl::Option7, "Add/Update Ibo Dialogue audio file", "RECORD Ibo Dialogue Audio File?"},
        {Ctl::Option8, "Add/Update Hausa Dialogue audio file", "RECORD Hausa Dialogue Audio File?"},
        {Ctl::Option15, "Add/Update English Dialogue audio file", "RECORD English Dialogue Audio File?"},
        {Ctl::Option5, "Add/Update Other lang audio file", "RECORD Other_Lang audio File?"},
        {Ctl::Option9, "Add/Update Other Lang Dialogue audio file", "RECORD Other_Lang Dialogue Audio File?"},
        {Ctl::Option14, "Play/Import Multimedia File for Yoruba", "IMPORT New Multimedia File?"},
        {Ctl::Option10, "Play/Import Multimedia File for Ibo", "IMPORT New Multimedia File?"},
        {Ctl::Option11, "Play/Import Multimedia File for Hausa", "IMPORT New Multimedia File?"},
        {Ctl::Option12, "Play/Import Multimedia File for English", "IMPORT New Multimedia File?"},
    };
    show(QStringLiteral("child"));
    open(EntryEditMode::Update, [&] {
        window().activateWindow();
        QApplication::setActiveWindow(&window());
        for (const auto& b : buttons) {
            auto* w = qobject_cast<QToolButton*>(window().widget(b.button));
            // An ASSERT in a lambda leaves only the lambda. On a wrong widget type the remaining
            // buttons and the cancel at the end are skipped, and the test goes on after open().
            ASSERT_NE(w, nullptr);
            SCOPED_TRACE(w->objectName().toStdString());
            EXPECT_TRUE(w->text().isEmpty());
            EXPECT_FALSE(w->icon().isNull());
            EXPECT_EQ(w->toolTip(), QString::fromLatin1(b.tip));
            EXPECT_TRUE(w->isVisible());
            // Answered No so that the click ends with the question; a Yes would go on to a
            // recording window or a file choice that is not scripted here.
            ui->msg(QString::fromLatin1(b.question), mb::No);
            QTest::mouseClick(w, Qt::LeftButton);
            // Checked after each click, so that a missing question is reported under the name of
            // the button that failed to ask it.
            ui->verifyDone();
        }
        window().Command6_Click();
    });
    ui->verifyDone();
}

}  // namespace

#include "EditorTest.moc"
