#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>

#include "dictionary/DataEnvironment.h"
#include "mainwindow/frmDataEnv.h"
#include "media/PictureBox.h"
#include "platform/Recordset.h"
#include "support/AppFixture.h"

using namespace orv;
using namespace orv::test;

namespace {

// The main window's picture box: what Picture1_Click shows for each value of
// Multimedia99, the entry's pictures standing in for a folder, and the
// double click.
class PictureTest : public AppFixture {
protected:
    void SetUp() override { AppFixture::SetUp(); }

    // Saves an image of one solid colour, so a single pixel is enough to tell later which file is
    // shown. The format is passed on its own, independent of the extension in the name, and
    // missing folders are made first because saving does not create them.
    void picture(const QString& relative, const char* format, QColor color, QSize size = {12, 9}) {
        QDir().mkpath(QFileInfo(folder() + u'/' + relative).absolutePath());
        QImage img(size, QImage::Format_RGB32);
        img.fill(color);
        ASSERT_TRUE(img.save(folder() + u'/' + relative, format));
    }
    // Shows the main window and puts its recordset on the entry with this English. Moving to the
    // first row beforehand keeps the search independent of the row the recordset stood on. A
    // failed assertion here leaves only this helper, not the test that called it.
    void open(const QString& english) {
        form<frmDataEnv>().show();
        main = form<frmDataEnv>().loaded();
        db::Recordset& rs = app().data().rsCommand1();
        rs.MoveFirst();
        rs.Find(u"English", db::Recordset::FindOp::Equal, english);
        ASSERT_TRUE(rs.hasCurrent());
    }
    // Calls the handler directly, so the outcome depends on Multimedia99 and the current entry and
    // not on mouse events.
    void show(const QString& m99) {
        app().state<MainState>().Multimedia99 = m99;
        main->Picture1_Click();
    }
    QColor shown() const { return main->Picture1->picture().pixelColor(0, 0); }

    // Null until open() has run.
    frmDataEnv* main = nullptr;
};

TEST_F(PictureTest, EachPictureKindIsShownAndEmptyClears) {
    addEntry({{"English", "sun"}});
    picture(QStringLiteral("Video/English/1_a.jpg"), "JPG", Qt::red);
    picture(QStringLiteral("Video/English/1_b.BMP"), "BMP", Qt::green);
    picture(QStringLiteral("Video/English/1_c.png"), "PNG", Qt::blue);
    open(QStringLiteral("sun"));
    // The folder names are in lower case here while the disk has "Video/English", so showing the
    // picture also needs a lookup blind to case.
    show(folder() + QStringLiteral("\\video\\english\\1_a.jpg"));
    ASSERT_TRUE(main->Picture1->hasPicture());
    // JPEG is lossy and may shift the colour slightly, hence a threshold; the BMP and PNG below
    // must match exactly.
    EXPECT_GT(shown().red(), 200);
    show(folder() + QStringLiteral("\\Video\\English\\1_b.BMP"));
    EXPECT_EQ(shown(), QColor(Qt::green));
    show(folder() + QStringLiteral("\\Video\\English\\1_c.png"));
    EXPECT_EQ(shown(), QColor(Qt::blue));
    show(QString());
    EXPECT_FALSE(main->Picture1->hasPicture());
}

TEST_F(PictureTest, ANameThatFindsNoFileKeepsThePictureWithoutAMessage) {
    addEntry({{"English", "sun"}, {"Hausavideo", "\\Video\\Hausa\\1_h.png"}});
    picture(QStringLiteral("Video/English/1_a.png"), "PNG", Qt::red);
    picture(QStringLiteral("Video/Hausa/1_h.png"), "PNG", Qt::yellow);
    writeFile(QStringLiteral("Video/English/1_text.jpg"), "no picture");
    open(QStringLiteral("sun"));
    show(folder() + QStringLiteral("\\Video\\English\\1_a.png"));
    for (const QString& name : {folder() + QStringLiteral("\\Video\\English\\1_gone.png"), QStringLiteral("ibo"),
                                folder() + QStringLiteral("\\Video\\Nowhere\\1_gone.png"),
                                folder() + QStringLiteral("\\Video\\English\\1_text.jpg")}) {
        show(name);
        EXPECT_EQ(shown(), QColor(Qt::red)) << name.toStdString();
        // The name stays in Multimedia99 even though it led to nothing.
        EXPECT_EQ(app().state<MainState>().Multimedia99, name);
    }
    EXPECT_TRUE(ui->asked().empty());
}

TEST_F(PictureTest, AFolderLetsTheFirstPictureColumnOfTheEntryStandIn) {
    // English names a picture, Yoruba is empty, Hausa names another picture:
    // the English one is shown and named in Multimedia99.
    addEntry({{"English", "sun"},
              {"Englishvideo", "\\Video\\English\\1_e.PNG"},
              {"Yorubavideo", ""},
              {"Ibovideo", "\\Video\\Ibo\\1_notes.doc"},
              {"Hausavideo", "\\Video\\Hausa\\1_h.png"}});
    // Here the English and Yoruba columns are left out and the Ibo one names a document, so the
    // search has to pass over them and reach the Hausa picture, which is cyan.
    addEntry(
        {{"English", "moon"}, {"Ibovideo", "\\Video\\Ibo\\2_notes.doc"}, {"Hausavideo", "\\Video\\Hausa\\2_h.png"}});
    addEntry({{"English", "star"}, {"Yorubavideo", "\\Video\\Yoruba\\3_x.doc"}});
    picture(QStringLiteral("Video/English/1_e.PNG"), "PNG", Qt::red);
    picture(QStringLiteral("Video/Hausa/1_h.png"), "PNG", Qt::yellow);
    picture(QStringLiteral("Video/Hausa/2_h.png"), "PNG", Qt::cyan);
    open(QStringLiteral("sun"));
    show(app().programFolder());  // what a Null column gives
    EXPECT_EQ(shown(), QColor(Qt::red));
    EXPECT_EQ(app().state<MainState>().Multimedia99, folder() + QStringLiteral("\\Video\\English\\1_e.PNG"));

    app().data().rsCommand1().MoveFirst();
    app().data().rsCommand1().Find(u"English", db::Recordset::FindOp::Equal, u"moon"_qs);
    // A media folder below the program folder has the same effect as the program folder itself:
    // the entry's own columns decide.
    show(folder() + QStringLiteral("\\Video\\Hausa"));  // a folder
    EXPECT_EQ(shown(), QColor(Qt::cyan));

    // No picture at all: the box ends up empty.
    app().data().rsCommand1().MoveFirst();
    app().data().rsCommand1().Find(u"English", db::Recordset::FindOp::Equal, u"star"_qs);
    show(app().programFolder());
    EXPECT_FALSE(main->Picture1->hasPicture());
    EXPECT_TRUE(ui->asked().empty());
}

TEST_F(PictureTest, AClickOnAFileThatIsNoPictureKeepsTheBoxWithoutAMessage) {
    // An entry whose multimedia file is a video, or a broken picture: the
    // click leaves what the box showed and asks nothing.
    addEntry({{"English", "sun"}});
    picture(QStringLiteral("Video/English/1_a.png"), "PNG", Qt::red);
    writeFile(QStringLiteral("Video/English/1_text.jpg"), "no picture");
    writeFile(QStringLiteral("Video/English/1_film.mp4"), "no picture either");
    open(QStringLiteral("sun"));
    show(folder() + QStringLiteral("\\Video\\English\\1_a.png"));
    for (const char* file : {"1_text.jpg", "1_film.mp4"}) {
        // The name is set without calling the handler, because the real mouse click that follows
        // has to reach it through the widget.
        app().state<MainState>().Multimedia99 = folder() + QStringLiteral("\\Video\\English\\") + file;
        QTest::mouseClick(main->Picture1, Qt::LeftButton);
        EXPECT_EQ(shown(), QColor(Qt::red)) << file;
    }
    EXPECT_TRUE(ui->asked().empty());
}

TEST_F(PictureTest, ADoubleClickOpensOnlyAFileOfTheProgramFolder) {
    addEntry({{"English", "sun"}});
    picture(QStringLiteral("Video/English/1_a.png"), "PNG", Qt::red);
    writeFile(QStringLiteral("run.sh"), "#!/bin/sh\n");
    open(QStringLiteral("sun"));
    MainState& v = app().state<MainState>();
    // None of these names a file in the program folder: an empty value, a bare word, the folder
    // itself, a path that climbs out of it and an absolute path elsewhere. The shell's list of
    // opened documents must stay empty after the whole loop.
    for (const QString& m99 : {QString(), QStringLiteral("ibo"), app().programFolder(),
                               folder() + QStringLiteral("\\..\\elsewhere.png"), QStringLiteral("/etc/passwd")}) {
        v.Multimedia99 = m99;
        main->Picture1_DblClick();
    }
    EXPECT_TRUE(shell->documents.isEmpty());
    v.Multimedia99 = folder() + QStringLiteral("\\video\\english\\1_a.png");
    main->Picture1_DblClick();
    // The shell gets the path with forward slashes and the spelling on disk, not the lower case
    // text held in Multimedia99.
    EXPECT_EQ(shell->documents, QStringList{folder() + QStringLiteral("/Video/English/1_a.png")});

    // A script is never opened, and the user is told why.
    v.Multimedia99 = folder() + QStringLiteral("\\run.sh");
    // The expected message is scripted before the double click that brings it up.
    ui->msg(QStringLiteral("is a program or script"), mb::OK);
    main->Picture1_DblClick();
    ui->verifyDone();
    // The count is still the one from the PNG above, so the script added nothing.
    EXPECT_EQ(shell->documents.size(), 1);
}

}  // namespace
