/*
 * Drives the start, the word list and the quiz step of the main window against fake message,
 * process and quiz objects, and compares what the fields, check boxes and shared state hold
 * afterwards. The start tests go from the splash to the main window and out again; the list tests
 * put three entries and two media files in place before the window is shown, then click entries by
 * their English text. An expected message is announced to the fake before the click that raises
 * it, and verifyDone afterwards settles the account. The last two tests leave the clicks out and
 * call the availability functions directly.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "dictionary/Availability.h"
#include "dictionary/DataEnvironment.h"
#include "support/FakeWindowServices.h"
#include "mainwindow/frmDataEnv.h"
#include "mainwindow/frmSplash.h"
#include "media/PictureBox.h"
#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "support/AppFixture.h"
#include "support/Controls.h"

using namespace orv;
using namespace orv::test;

namespace {

class StartupFlowTest : public SampleAppFixture {};

TEST_F(StartupFlowTest, SplashButtonShowsTheMainWindowAndClosesTheSplash) {
    const SplashStart start(app().data(), *processes);
    form<frmSplash>().show();
    frmSplash* splash = form<frmSplash>().loaded();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->budget(), 5000);
    EXPECT_TRUE(control<QTimer>(splash, "Timer1")->isActive());

    QTest::mouseClick(control<QPushButton>(splash, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(form<frmSplash>().isLoaded());
    frmDataEnv* main = form<frmDataEnv>().loaded();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), u"Orvanti Tutor and Translator (DALU - TELLORA) + Rizivoziz Idavazorovi Vuduroz ");
    EXPECT_FALSE(ui->busyShown());
    // A lower bound and not an exact count, so entries can be added to the sample without breaking
    // this test.
    EXPECT_GE(control<QListView>(main, "DataList1")->model()->rowCount(), 60);
    // The field must agree with the recordset's current record, whichever entry that is.
    EXPECT_EQ(control<QLineEdit>(main, "txtEnglish")->text(), app().data().rsCommand1().text(u"English"));
    ui->verifyDone();
}

// The handler is called directly, so the test does not wait for the timer to run out.
TEST_F(StartupFlowTest, TimerTickShowsTheMainWindowOnce) {
    const SplashStart start(app().data(), *processes);
    form<frmSplash>().show();
    form<frmSplash>().loaded()->Timer1_Timer();
    EXPECT_TRUE(form<frmDataEnv>().isLoaded());
    EXPECT_FALSE(form<frmSplash>().isLoaded());
}

// The fake process object counts the calls, so the quit that the menu item asks for does not end
// the test program.
TEST_F(StartupFlowTest, ExitQuitsAndEndsTheOtherCopies) {
    form<frmDataEnv>().show();
    control<QAction>(form<frmDataEnv>().loaded(), "ExitMenu")->trigger();
    EXPECT_FALSE(form<frmDataEnv>().isLoaded());
    EXPECT_EQ(processes->terminated, 1);
    EXPECT_EQ(processes->quits, 1);
}

class EntryListTest : public AppFixture {
protected:
    // The base SetUp has to come first, because the entries and files go into what it prepares.
    // The window is shown last, when all three entries and both files are there to be found.
    void SetUp() override {
        AppFixture::SetUp();
        // The stored paths use backslashes, and the picture's path differs in letter case from the
        // file saved below: \video\english\1_child.JPG against Video/English/1_child.jpg. The
        // entry therefore also tests how a stored path is matched to a file on disk.
        child = addEntry({{"English", "child"},
                          {"Yoruba", "<1.1> ọmọ"},
                          {"Ibo", "<1.1> nwa"},
                          {"Hausa", "<1.1> yaro"},
                          {"Lession_Category", "family"},
                          {"Cat_order", 3},
                          {"English_desc", "#1# a young person"},
                          {"Yorubasound", "\\Sound\\Yoruba\\1Yoruba.wav"},
                          {"Englishvideo", "\\video\\english\\1_child.JPG"}});
        // The opposite of the first entry: a Null description, no sound, and a document where the
        // other has a picture. Clicking it after "child" shows whether anything of the earlier
        // entry stays behind.
        water = addEntry({{"English", "water"},
                          {"Yoruba", "<1.1> omi"},
                          {"English_desc", QVariant()},
                          {"Englishvideo", "\\Video\\English\\2_notes.doc"}});
        addEntry({{"English", "don't go"}, {"Yoruba", "<1.1> má lọ"}});
        writeWav(QStringLiteral("Sound/Yoruba/1Yoruba.wav"));
        // QImage::save makes no folders, so Video/English must already exist in the program folder
        // at this point.
        QImage img(8, 6, QImage::Format_RGB32);
        img.fill(Qt::red);
        img.save(folder() + QStringLiteral("/Video/English/1_child.jpg"), "JPG");
        form<frmDataEnv>().show();
        main = form<frmDataEnv>().loaded();
    }
    // Clicks the list row whose text is exactly `english`. Making the row current first scrolls it
    // into view, so the centre of its rectangle is a point the mouse can hit; the click goes to
    // the viewport because visualRect is in viewport coordinates. If no row matches, FAIL ends
    // this helper alone and the calling test runs on with the failure recorded.
    void click(const QString& english) {
        for (int r = 0; r < control<QListView>(main, "DataList1")->model()->rowCount(); ++r) {
            const QModelIndex idx = control<QListView>(main, "DataList1")->model()->index(r, 0);
            if (idx.data().toString() == english) {
                control<QListView>(main, "DataList1")->setCurrentIndex(idx);
                const QRect rect = control<QListView>(main, "DataList1")->visualRect(idx);
                QTest::mouseClick(control<QListView>(main, "DataList1")->viewport(), Qt::LeftButton, {}, rect.center());
                return;
            }
        }
        FAIL() << "no entry " << english.toStdString();
    }
    // The EngID values addEntry returned, for finding or deleting the records later.
    qint64 child = 0, water = 0;
    frmDataEnv* main = nullptr;
};

TEST_F(EntryListTest, ClickShowsTheEntryItsMediaAndPicture) {
    click(QStringLiteral("child"));
    db::Recordset& rs = app().data().rsCommand1();
    EXPECT_EQ(rs.value(u"EngID").toLongLong(), child);
    EXPECT_EQ(control<QLineEdit>(main, "txtEnglish")->text(), u"child");
    EXPECT_EQ(control<QLineEdit>(main, "txtYoruba")->text(), u"<1.1> ọmọ");
    EXPECT_EQ(control<QLineEdit>(main, "txtLession_Category3")->text(), u"family");
    EXPECT_EQ(control<QLineEdit>(main, "txtCat_order")->text(), u"3");
    EXPECT_TRUE(control<QCheckBox>(main, "CheckBox7")->isChecked());  // Yoruba pronunciation on disk
    EXPECT_FALSE(control<QCheckBox>(main, "CheckBox1")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(main, "CheckBox3")->isChecked());  // picture found despite the folder's case
    EXPECT_TRUE(control<PictureBox>(main, "Picture1")->hasPicture());
    // The variable keeps the path as the entry stores it, backslashes and letter case included,
    // although the file found on disk is spelled differently.
    EXPECT_EQ(main->vars().Multimedia99, folder() + QStringLiteral("\\video\\english\\1_child.JPG"));

    click(QStringLiteral("water"));
    // A Null description is shown as an empty text.
    EXPECT_EQ(control<QLineEdit>(main, "txtEnglish_desc")->text(), u"");
    EXPECT_FALSE(control<QCheckBox>(main, "CheckBox7")->isChecked());
    EXPECT_FALSE(control<PictureBox>(main, "Picture1")->hasPicture());  // a document clears the picture
    ui->verifyDone();
}

// An apostrophe would end a quoted text early if the English word were pasted into a search
// expression. The right translation and the absence of messages show that it is taken as plain
// text.
TEST_F(EntryListTest, AnApostropheIsLookedUpLikeAnyText) {
    click(QStringLiteral("don't go"));
    EXPECT_EQ(control<QLineEdit>(main, "txtYoruba")->text(), u"<1.1> má lọ");
    EXPECT_TRUE(ui->messages().isEmpty());
}

TEST_F(EntryListTest, AnEntryDeletedElsewhereIsReported) {
    // Deletes the record behind the window's back: the list and the recordset were filled earlier
    // and still hold "water", so its row can still be clicked.
    app().data().execute(QStringLiteral("DELETE FROM ENGYOR WHERE EngID = ?"), {water});
    ui->msg(QStringLiteral("Data already DELETED and will NOT be displayed next time you Reload the database "), mb::OK,
            QStringLiteral("Orvanti Teaching Tool"), 48);
    click(QStringLiteral("water"));
    ui->verifyDone();
    EXPECT_EQ(ui->asked().back().title, u"Orvanti Teaching Tool");
    EXPECT_EQ(control<QLineEdit>(main, "txtEnglish")->text(), u"water");  // still held by the snapshot
}

TEST_F(EntryListTest, QuizHidesTheTranslationsWhileItsWindowIsShown) {
    QStringList seen;
    // The callback runs while the quiz window is up and notes two things: the Yoruba field, which
    // must be blank by then, and the state variable that holds the hidden translation meanwhile.
    FakeQuizWindow quiz([&] { seen << control<QLineEdit>(main, "txtYoruba")->text() << app().state<MainState>().Quiz_mode_Yoruba; });
    // The services hold a pointer to this local object, so the click has to happen while it is in
    // scope.
    app().services().quiz = &quiz;
    main->vars().Quiz_mode = QStringLiteral("YES");
    click(QStringLiteral("child"));
    EXPECT_EQ(seen, (QStringList{u""_qs, u"<1.1> ọmọ"_qs}));
    EXPECT_EQ(control<QLineEdit>(main, "txtYoruba")->text(), u"<1.1> ọmọ");
    // Blanking and refilling the field must not leave an edit open on the record, or a later save
    // could write it.
    EXPECT_FALSE(app().data().rsCommand1().editPending());
}

// A quiz window that fails must not leave the entry's translations blank.
TEST_F(EntryListTest, AFailingQuizWindowLeavesTheTranslationsShown) {
    FakeQuizWindow quiz([] { throw AppError(err::Unspecified, QStringLiteral("QUIZ_FORM"), QStringLiteral("failed")); });
    app().services().quiz = &quiz;
    main->vars().Quiz_mode = QStringLiteral("YES");
    click(QStringLiteral("child"));
    EXPECT_EQ(control<QLineEdit>(main, "txtYoruba")->text(), u"<1.1> ọmọ");
    EXPECT_EQ(control<QLineEdit>(main, "txtIbo")->text(), u"<1.1> nwa");
    EXPECT_EQ(control<QLineEdit>(main, "txtHausa")->text(), u"<1.1> yaro");
    EXPECT_TRUE(control<QCheckBox>(main, "CheckBox7")->isChecked());  // the click went on with the entry's media
    EXPECT_TRUE(control<PictureBox>(main, "Picture1")->hasPicture());
    ui->verifyDone();
}

// The picture step runs for the tag "english" in exactly this letter case. For "water", whose file
// is a document, it sets Do_not_display_pic to Yes and empties Multimedia99.
TEST_F(EntryListTest, AvailabilityPictureStepFollowsTheLanguageTag) {
    db::Recordset& rs = app().data().rsCommand1();
    MainState& v = app().state<MainState>();
    rs.Find(u"English", db::Recordset::FindOp::Equal, u"water"_qs);

    v.exttest = QStringLiteral("english");
    refreshAllAvailability();
    EXPECT_EQ(v.Do_not_display_pic, u"Yes");
    EXPECT_EQ(v.Multimedia99, u"");

    // Both variables get values the picture step would change, so finding them untouched proves
    // that it was skipped.
    v.Do_not_display_pic.clear();
    v.exttest = QStringLiteral("English");  // other letter case: no picture step
    v.Multimedia99 = QStringLiteral("keep");
    refreshAllAvailability();
    EXPECT_EQ(v.Multimedia99, u"keep");
    EXPECT_EQ(v.Do_not_display_pic, u"");

    rs.Find(u"English", db::Recordset::FindOp::Equal, u"don't go"_qs);  // Null Englishvideo
    // Starting again from the first record makes the search independent of where the one above
    // ended.
    rs.MoveFirst();
    rs.Find(u"English", db::Recordset::FindOp::Equal, u"don't go"_qs);
    v.exttest = QStringLiteral("english");
    refreshAllAvailability();
    // With a Null path nothing is added to the program folder, so the folder alone remains.
    EXPECT_EQ(v.Multimedia99, app().programFolder());
}

// The test works on the text of the path, and no such files are made. Letter case does not matter,
// "a.bmp.wav" counts as a wav, and a dot in a folder name, as in "\Video.jpg\x", does not give the
// file an extension.
TEST(AvailabilityTest, PictureTestLooksAtTheLastExtension) {
    EXPECT_TRUE(isPicturePath(u"\\Video\\Yoruba\\1_a.JPG"_qs));
    EXPECT_TRUE(isPicturePath(u"a.b.gif"_qs));
    EXPECT_TRUE(isPicturePath(u"x.jpeg"_qs));
    EXPECT_FALSE(isPicturePath(u"a.bmp.wav"_qs));
    EXPECT_FALSE(isPicturePath(u"notes.doc"_qs));
    EXPECT_FALSE(isPicturePath(u""_qs));
    EXPECT_FALSE(isPicturePath(u"\\Video.jpg\\x"_qs));
}

}  // namespace
