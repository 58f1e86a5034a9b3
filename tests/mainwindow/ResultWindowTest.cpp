#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "dictionary/Availability.h"
#include "dictionary/EntryListModel.h"
#include "media/PictureBox.h"
#include "platform/AudioMci.h"
#include "ResultFixture.h"
#include "media/EntryPicture.h"
#include "entryview/EntryFields.h"
#include "support/Controls.h"
#include "support/FakeWindowServices.h"

using namespace orv;
using namespace orv::test;

namespace {

// ---- the hand-back ------------------------------------------------------------------

struct Exit {
    const char* name;
    std::function<void(play_all_searches&)> act;
    const char* handBack;
};

// Every way out of the window, with what it hands back.
const std::vector<Exit>& exits() {
    static const std::vector<Exit> all = {
        {"Find Next", [](play_all_searches& w) { control<QPushButton>(w, "Command4")->click(); }, "YES"},
        {"Find Previous", [](play_all_searches& w) { control<QPushButton>(w, "Command3")->click(); }, "YES"},
        {"Previous", [](play_all_searches& w) { control<QPushButton>(w, "Command5")->click(); }, "YES"},
        {"Exit", [](play_all_searches& w) { control<QPushButton>(w, "Command7")->click(); }, "END"},
        {"second Exit", [](play_all_searches& w) { control<QPushButton>(w, "Command1")->click(); }, "END"},
        {"close box", [](play_all_searches& w) { w.close(); }, "END"},
        {"Esc", [](play_all_searches& w) { w.reject(); }, "END"},
        {"Cancel, then the caller closes",
         [](play_all_searches& w) { control<QPushButton>(w, "Command2")->click(); }, "END"},
    };
    return all;
}

TEST_F(ResultsTest, EveryWayOutHandsBackYesOrEnd) {
    for (const Exit& e : exits()) {
        SCOPED_TRACE(e.name);
        moveTo("come");
        bool wasShowing = false;
        showResult([&](play_all_searches& w) {
            wasShowing = w.isVisible();
            EXPECT_EQ(vars().FindNext, u"NO");
            e.act(w);
        });
        EXPECT_TRUE(wasShowing);
        EXPECT_EQ(vars().FindNext, QString::fromLatin1(e.handBack));
        // The next showing starts from a new window and its load steps.
        EXPECT_FALSE(form<play_all_searches>().isLoaded());
        EXPECT_EQ(busyOf<play_all_searches>().value(), 0);
    }
    ui->verifyDone();
}

// The opener gets the hand-back as a value from the window itself: what the
// stored FindNext text says meanwhile does not change it, and a window loaded
// afresh for the showing hands back its own.
TEST_F(ResultsTest, TheOpenerGetsTheWindowsHandBackAsAValue) {
    for (const bool unloadFirst : {false, true}) {
        for (const Exit& e : exits()) {
            SCOPED_TRACE(std::string(e.name) + (unloadFirst ? ", loaded afresh" : ""));
            moveTo("come");
            if (unloadFirst) form<play_all_searches>().ensureLoaded();
            ui->modal(QStringLiteral("play_all_searches"), [&](QDialog& d) {
                vars().FindNext = u"YES"_qs == QString::fromLatin1(e.handBack) ? u"END"_qs : u"YES"_qs;
                e.act(static_cast<play_all_searches&>(d));
                return 0;
            });
            const HandBack back = showResultWindowModally(unloadFirst);
            EXPECT_EQ(back, u"YES"_qs == QString::fromLatin1(e.handBack) ? HandBack::Next : HandBack::End);
            EXPECT_EQ(vars().FindNext, QString::fromLatin1(e.handBack));
        }
    }
    // A window closed with no showing hands nothing to the last opener.
    form<play_all_searches>().ensureLoaded();
    closeResultWindow();
    ui->verifyDone();
}

TEST_F(ResultsTest, FindPreviousGoesOnLikeFindNextAndSaysSo) {
    moveTo("come");
    showResult([](play_all_searches& w) { control<QPushButton>(w, "Command3")->click(); });
    EXPECT_EQ(vars().prev_data_indicator, u"YES");
    EXPECT_EQ(vars().FindNext, u"YES");
    EXPECT_EQ(current(), u"come");
}

TEST_F(ResultsTest, PreviousLetsTheCallerStartAgainAtTheFirstRow) {
    moveTo("comet");
    showResult([](play_all_searches& w) { control<QPushButton>(w, "Command5")->click(); });
    EXPECT_EQ(vars().FindNext, u"YES");
    // The caller steps to the next row and finds from there: the first entry
    // is examined too.
    rs().MoveNext();
    EXPECT_EQ(current(), u"apple");
    EXPECT_FALSE(ui->busyShown());
}

TEST_F(ResultsTest, UpdateDataLeavesTheHandBackAndTheWindowAlone) {
    moveTo("apple");
    UpdateDataRequest seen;
    int opened = 0;
    bool openWhileUpdating = false;
    FakeEntryEditor editor;
    editor.onUpdateData = [&](const UpdateDataRequest& r) {
        seen = r;
        ++opened;
        openWhileUpdating = form<play_all_searches>().isLoaded();
    };
    app().services().entryEditor = &editor;
    vars().category_data = QStringLiteral("fruit");
    vars().Rec_add_Indicator = QStringLiteral("YES");
    vars().GVMyLang_words = QStringLiteral("old");
    showResult([&](play_all_searches& w) {
        control<QPushButton>(w, "Command6")->click();
        EXPECT_EQ(vars().FindNext, u"NO");
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(openWhileUpdating);
    EXPECT_EQ(seen.catedata, u"fruit");
    EXPECT_EQ(vars().Rec_add_Indicator, u"");
    EXPECT_EQ(vars().GVENG_TRIM, u"apple");
    EXPECT_EQ(vars().GVYoruba_words, u"<1.1> apu");
    EXPECT_EQ(vars().GVMyLang_words, u"");  // Null column
    EXPECT_EQ(vars().GVLess_Category, u"fruit");
    EXPECT_EQ(vars().GVEng_desc, u"#1# a fruit");
    EXPECT_EQ(vars().GVCatorder, u"2");
    EXPECT_EQ(vars().FindNext, u"END");  // closed by the caller afterwards
}

TEST_F(ResultsTest, UpdateDataWithoutAnEntrySaysSoAndOpensNothing) {
    int opened = 0;
    FakeEntryEditor editor;
    editor.onUpdateData = [&](const UpdateDataRequest&) { ++opened; };
    app().services().entryEditor = &editor;
    rs().MoveLast();
    rs().MoveNext();  // after the last row
    expectResult([](play_all_searches& w) { control<QPushButton>(w, "Command6")->click(); });
    ui->msg(QStringLiteral("No entry is shown, so there is nothing to update."), mb::OK, QStringLiteral("Update Data"),
            48);
    runResult();
    EXPECT_EQ(opened, 0);
    ui->verifyDone();
}

// ---- the close steps and the main window's picture -------------------------------------

TEST_F(ResultsTest, ClosingPaintsTheMainPictureFromTheClosingEntry) {
    moveTo("apple");
    vars().exttest = QStringLiteral("english");
    showResult([](play_all_searches& w) {
        EXPECT_TRUE(control<PictureBox>(w, "Picture1")->hasPicture());
        control<QPushButton>(w, "Command7")->click();
    });
    EXPECT_TRUE(control<PictureBox>(main, "Picture1")->hasPicture());
    EXPECT_TRUE(near(control<PictureBox>(main, "Picture1")->picture().pixelColor(10, 10), Qt::red));

    // An entry without an English multimedia file empties it, even though
    // another language has a picture.
    moveTo("comet");
    vars().Multimedia99 = app().programFolder() + QStringLiteral("\\Video\\Yoruba\\comet.gif");
    closeResultWindow();
    EXPECT_FALSE(control<PictureBox>(main, "Picture1")->hasPicture());
}

TEST_F(ResultsTest, ClosingWhileNotShowingEndsTheSearchAndNeverKeepsAStalePicture) {
    moveTo("apple");
    vars().Multimedia99 = app().programFolder() + QStringLiteral("\\video\\english\\apple.JPG");
    vars().FindNext = QStringLiteral("NO");
    closeResultWindow();
    EXPECT_EQ(vars().FindNext, u"END");
    EXPECT_TRUE(control<PictureBox>(main, "Picture1")->hasPicture());

    // The name in Multimedia99 is gone: the box is emptied rather than left
    // showing the earlier picture.
    vars().Multimedia99 = app().programFolder() + QStringLiteral("\\video\\english\\gone.jpg");
    closeResultWindow();
    EXPECT_FALSE(control<PictureBox>(main, "Picture1")->hasPicture());

    // "YES" is never undone by a close.
    vars().FindNext = QStringLiteral("YES");
    closeResultWindow();
    EXPECT_EQ(vars().FindNext, u"YES");
    EXPECT_FALSE(form<play_all_searches>().isLoaded());
}

// ---- what the window shows --------------------------------------------------------------

TEST_F(ResultsTest, TheWindowShowsTheEntryAndTheSameAvailabilityAsTheMainWindow) {
    moveTo("water");
    showResult([&](play_all_searches& w) {
        EXPECT_EQ(w.windowTitle(), u"Search Result Data Display");
        EXPECT_EQ(control<QLineEdit>(w, "TextBox1")->text(), u"water");
        EXPECT_EQ(control<QLineEdit>(w, "TextBox6")->text(), u"drink");
        EXPECT_TRUE(control<QLineEdit>(w, "TextBox1")->isReadOnly());
        EXPECT_TRUE(control<QLineEdit>(w, "txtEngID")->isReadOnly());
        EXPECT_EQ(control<QLineEdit>(w, "txtEngID")->text(), QString::number(ids["water"]));
        for (int b : AvailabilityModel::boxes()) {
            SCOPED_TRACE(b);
            EXPECT_EQ(checkBox(w, b)->isChecked(), control<QCheckBox>(main, QStringLiteral("CheckBox%1").arg(b))->isChecked());
            EXPECT_EQ(checkBox(w, b)->isChecked(), app().state<AvailabilityModel>().value(b));
        }
        EXPECT_TRUE(checkBox(w, 7)->isChecked());   // Yoruba recording
        EXPECT_FALSE(checkBox(w, 3)->isChecked());  // English path names a folder
        EXPECT_TRUE(checkBox(w, 15)->isChecked());  // Hausa picture
        EXPECT_EQ(checkBox(w, 7)->toolTip(), u"Indicates Availability of audio File for Yoruba");
        const std::pair<int, const char*> tips[] = {
            {13, "Play/Record English Audio File"},
            {15, "Play/Record English Dialogue File"},
            {14, "Play/Import Multimedia File for English"},
            {22, "Play/Record Yoruba Translated Audio File"},
            {19, "Play/Record Yoruba Translated Dialogue File"},
            {16, "Play/Import Multimedia File for Yoruba"},
            {21, "Play/Record Ibo Translated Audio File"},
            {18, "Play/Record Ibo Translated Dialogue File"},
            {11, "Play/Import Multimedia File for Ibo"},
            {20, "Play/Record Hausa Translated Audio File"},
            {17, "Play/Record Hausa Translated Dialogue File"},
            {12, "Play/Import Multimedia File for Hausa"},
        };
        for (const auto& [option, tip] : tips)
            EXPECT_EQ(control<QToolButton>(w, QStringLiteral("Option%1").arg(option))->toolTip(), QString::fromUtf8(tip))
                << "Option" << option;

        // A change of the model shows on both windows at once.
        app().state<AvailabilityModel>().set(1, true);
        EXPECT_TRUE(checkBox(w, 1)->isChecked());
        EXPECT_TRUE(control<QCheckBox>(main, "CheckBox1")->isChecked());
        control<QPushButton>(w, "Command7")->click();
    });
}

TEST_F(ResultsTest, FindNextRefreshesTheBoxesWithWhatWasRecordedMeanwhile) {
    moveTo("come");
    showResult([&](play_all_searches& w) {
        EXPECT_FALSE(control<QCheckBox>(main, "CheckBox7")->isChecked());
        writeWav(QStringLiteral("Sound/Yoruba/gone.wav"));
        control<QPushButton>(w, "Command4")->click();
    });
    EXPECT_TRUE(control<QCheckBox>(main, "CheckBox7")->isChecked());
    EXPECT_EQ(busyOf<play_all_searches>().value(), 0);
}

TEST_F(ResultsTest, ListClickShowsTheClickedEntryWithItsMedia) {
    moveTo("come back");
    showResult([&](play_all_searches& w) {
        EXPECT_FALSE(checkBox(w, 7)->isChecked());
        // The list lies beyond the design area: the user widens the window.
        w.resize(play_all_searches::kDesignWidth + play_all_searches::kExtraWidth + 300, 700);
        QCoreApplication::processEvents();
        auto* list = control<QListView>(w, "DataList1");
        const QModelIndex idx = list->model()->index(0, 0);  // apple
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(idx).center());
        EXPECT_EQ(control<QLineEdit>(w, "TextBox1")->text(), u"apple");
        EXPECT_TRUE(checkBox(w, 7)->isChecked());
        EXPECT_TRUE(checkBox(w, 3)->isChecked());
        control<QPushButton>(w, "Command7")->click();
    });
    EXPECT_EQ(current(), u"apple");
}

// The search language's picture: its tag in Multimedia99 or exttest leads
// to that language's file; a file that is no picture shows nothing.
TEST_F(ResultsTest, LoadShowsThePictureOfTheSearchLanguage) {
    struct Case {
        const char* entry;
        const char* exttest;
        const char* multimedia99;
        bool picture;
        QColor colour;
    } cases[] = {
        {"apple", "english", "", true, Qt::red},        {"apple", "", "english", true, Qt::red},
        {"comet", "yoruba", "yoruba", true, Qt::green}, {"come back", "english", "english", false, {}},
        {"water", "", "hausa", true, Qt::blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + c.exttest + " " + c.multimedia99);
        moveTo(c.entry);
        vars().exttest = QString::fromLatin1(c.exttest);
        vars().Multimedia99 = QString::fromLatin1(c.multimedia99);
        vars().Do_not_display_pic = QStringLiteral("Yes");  // left over from an earlier entry
        showResult([&](play_all_searches& w) {
            EXPECT_EQ(control<PictureBox>(w, "Picture1")->hasPicture(), c.picture);
            if (c.picture) {
                EXPECT_TRUE(near(control<PictureBox>(w, "Picture1")->picture().pixelColor(5, 5), c.colour));
            }
            EXPECT_EQ(vars().Do_not_display_pic, u"");
            control<QPushButton>(w, "Command7")->click();
        });
    }
}

// ---- the picture box ----------------------------------------------------------------------

TEST_F(ResultsTest, PictureClickShowsMultimedia99OrFallsBackOnTheEntry) {
    moveTo("comet");
    showResult([&](play_all_searches& w) {
        PictureBox& box = *control<PictureBox>(w, "Picture1");
        auto click = [&] { QTest::mouseClick(&box, Qt::LeftButton); };
        const QString root = app().programFolder();

        vars().Multimedia99 = root + QStringLiteral("\\Video\\Hausa\\w.GIF");
        click();
        ASSERT_TRUE(box.hasPicture());
        EXPECT_EQ(box.picture().size(), QSize(100, 50));  // painted stretched over the box
        EXPECT_EQ(box.picture().pixelColor(1, 1), QColor(Qt::blue));

        // No such file, no path at all, a file that is no picture: the box
        // keeps what it showed, quietly.
        for (const QString& bad : {root + QStringLiteral("\\Video\\Hausa\\none.gif"), QStringLiteral("yoruba"),
                                   root + QStringLiteral("\\Video\\English\\notes.doc")}) {
            vars().Multimedia99 = bad;
            click();
            EXPECT_EQ(box.picture().pixelColor(1, 1), QColor(Qt::blue)) << bad.toStdString();
            EXPECT_EQ(vars().Multimedia99, bad);
        }

        vars().Multimedia99.clear();
        click();
        EXPECT_FALSE(box.hasPicture());
        EXPECT_TRUE(box.isVisible());

        // The program folder alone: the entry's first picture is shown and
        // named, and the empty English column does not clear it again.
        vars().Multimedia99 = root;
        click();
        ASSERT_TRUE(box.hasPicture());
        EXPECT_EQ(box.picture().pixelColor(1, 1), QColor(Qt::green));
        EXPECT_EQ(vars().Multimedia99, root + QStringLiteral("\\Video\\Yoruba\\comet.gif"));
        control<QPushButton>(w, "Command7")->click();
    });
    ui->verifyDone();
}

TEST_F(ResultsTest, PictureFallbackWithoutAnyPicture) {
    const QString root = app().programFolder();
    PictureBox box;
    box.setPicture(QImage(4, 4, QImage::Format_RGB32));

    moveTo("come back");  // a document and three empty columns
    vars().Multimedia99 = root;
    media::picture::showWithFallback(box, vars().Multimedia99, rs());
    EXPECT_FALSE(box.hasPicture());
    EXPECT_EQ(vars().Multimedia99, root);

    app().data().execute(
        QStringLiteral("UPDATE ENGYOR SET Yorubavideo = ?, Ibovideo = ?, Hausavideo = ? WHERE EngID = ?"),
        {QStringLiteral("\\Video\\Yoruba\\a.doc"), QStringLiteral("\\Video\\Ibo\\b.jpeg.txt"),
         QStringLiteral("\\Video\\Hausa\\c.mp4"), ids["come back"]});
    rs().Requery();
    moveTo("come back");
    box.setPicture(QImage(4, 4, QImage::Format_RGB32));
    media::picture::showWithFallback(box, vars().Multimedia99, rs());
    EXPECT_TRUE(box.hasPicture());  // nothing to show: the box keeps its picture
    EXPECT_EQ(vars().Multimedia99, root);
}

TEST_F(ResultsTest, PictureDoubleClickOpensOnlyARealFile) {
    moveTo("apple");
    showResult([&](play_all_searches& w) {
        vars().Multimedia99 = app().programFolder() + QStringLiteral("\\video\\english\\apple.JPG");
        doubleClick(*control<PictureBox>(w, "Picture1"));
        vars().Multimedia99.clear();
        doubleClick(*control<PictureBox>(w, "Picture1"));
        vars().Multimedia99 = app().programFolder();
        doubleClick(*control<PictureBox>(w, "Picture1"));
        control<QPushButton>(w, "Command7")->click();
    });
    ASSERT_EQ(shell->documents.size(), 1);
    EXPECT_TRUE(shell->documents[0].endsWith(u"Video/English/apple.JPG"));
}

}  // namespace

namespace {

// The further controls stand beyond the design area: out of view at the
// window's design size, in view and usable once the user makes it wider,
// and out of view again when it is made narrow.
TEST_F(ResultsTest, EnlargingTheWindowBringsTheFurtherControlsIntoView) {
    moveTo("come");
    showResult([&](play_all_searches& w) {
        auto further = [&] {
            return std::vector<QWidget*>{control<QPushButton>(w, "Command3"), control<QPushButton>(w, "Command1"),
                                         control<QPushButton>(w, "Command2"), option(w, 5),
                                         option(w, 6), option(w, 7), option(w, 8), control<QListView>(w, "DataList1")};
        };
        for (QWidget* c : further()) EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
        EXPECT_TRUE(control<QPushButton>(w, "Command4")->isVisible());

        w.resize(play_all_searches::kDesignWidth + play_all_searches::kExtraWidth + 300, 700);
        QCoreApplication::processEvents();
        for (QWidget* c : further()) EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
        // The design area keeps its controls in view beside them.
        EXPECT_TRUE(control<QPushButton>(w, "Command4")->isVisible());
        EXPECT_TRUE(control<PictureBox>(w, "Picture1")->isVisible());

        w.resize(play_all_searches::kDesignWidth, play_all_searches::kDesignHeight);
        QCoreApplication::processEvents();
        EXPECT_FALSE(control<QPushButton>(w, "Command3")->isVisible());

        // Enlarged again, Find Previous is clicked as a user clicks it.
        w.resize(play_all_searches::kDesignWidth + play_all_searches::kExtraWidth + 300, 700);
        QCoreApplication::processEvents();
        QTest::mouseClick(control<QPushButton>(w, "Command3"), Qt::LeftButton);
    });
    EXPECT_EQ(vars().FindNext, u"YES");
    EXPECT_EQ(vars().prev_data_indicator, u"YES");
    ui->verifyDone();
}

}  // namespace
