/*
 * Clicks the main window's picture box and checks what it shows, against image files that each
 * test writes into its own folder. A test adds entries, creates files, calls open() to load the
 * window and select an entry, then calls show(), which sets Multimedia99 and clicks. Each file is
 * filled with one colour, so a single pixel tells which one is on display. Expected messages are
 * queued with ui->msg before the action, and ui->asked() shows whether any appeared. The fitting
 * rule is tested on its own, without a window.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QtEndian>

#include "dictionary/DataEnvironment.h"
#include "mainwindow/frmDataEnv.h"
#include "media/EntryPicture.h"
#include "media/PictureBox.h"
#include "platform/AppError.h"
#include "platform/Recordset.h"
#include "support/AppFixture.h"
#include "support/Controls.h"

using namespace orv;
using namespace orv::test;

namespace {

// The main window's picture box: what Picture1_Click shows for each value of
// Multimedia99, the entry's pictures standing in for a folder, and the
// double click.
class PictureTest : public AppFixture {
protected:
    void SetUp() override { AppFixture::SetUp(); }

    // Writes a picture of one colour below the test folder and creates missing directories on the
    // way. The format is passed explicitly, so the spelling of the extension, such as ".BMP", does
    // not decide how the file is encoded. A failed save marks the test as failed, but the
    // assertion leaves only this helper.
    void picture(const QString& relative, const char* format, QColor color, QSize size = {12, 9}) {
        QDir().mkpath(QFileInfo(folder() + u'/' + relative).absolutePath());
        QImage img(size, QImage::Format_RGB32);
        img.fill(color);
        ASSERT_TRUE(img.save(folder() + u'/' + relative, format));
    }
    // Loads the window and makes the entry with this English text the current record, which the
    // folder tests depend on. The search starts from the first record, so the outcome does not
    // hang on where the recordset stood.
    void open(const QString& english) {
        form<frmDataEnv>().show();
        main = form<frmDataEnv>().loaded();
        db::Recordset& rs = app().data().rsCommand1();
        rs.MoveFirst();
        rs.Find(u"English", db::Recordset::FindOp::Equal, english);
        ASSERT_TRUE(rs.hasCurrent());
    }
    // Multimedia99 is the click's input, so it is set first. The real mouse event takes the same
    // way through the widget as the user's click. Needs main, so open() must have run.
    void show(const QString& m99) {
        app().state<MainState>().Multimedia99 = m99;
        QTest::mouseClick(control<PictureBox>(main, "Picture1"), Qt::LeftButton);
    }
    // The top left pixel stands for the whole picture, as the files are of one colour. Ask only
    // when the box has a picture.
    QColor shown() const { return control<PictureBox>(main, "Picture1")->picture().pixelColor(0, 0); }

    // Null until open() has run; show() and shown() use it unchecked.
    frmDataEnv* main = nullptr;
};

TEST_F(PictureTest, EachPictureKindIsShownAndEmptyClears) {
    addEntry({{"English", "sun"}});
    picture(QStringLiteral("Video/English/1_a.jpg"), "JPG", Qt::red);
    picture(QStringLiteral("Video/English/1_b.BMP"), "BMP", Qt::green);
    picture(QStringLiteral("Video/English/1_c.png"), "PNG", Qt::blue);
    open(QStringLiteral("sun"));
    // The path differs from the file on disk in the case of its folders and uses backslashes, yet
    // the file must be found, also on a case-sensitive file system.
    show(folder() + QStringLiteral("\\video\\english\\1_a.jpg"));
    ASSERT_TRUE(control<PictureBox>(main, "Picture1")->hasPicture());
    // JPEG is lossy, so red is only required to be strong; the BMP and PNG below must match
    // exactly.
    EXPECT_GT(shown().red(), 200);
    show(folder() + QStringLiteral("\\Video\\English\\1_b.BMP"));
    EXPECT_EQ(shown(), QColor(Qt::green));
    show(folder() + QStringLiteral("\\Video\\English\\1_c.png"));
    EXPECT_EQ(shown(), QColor(Qt::blue));
    show(QString());
    EXPECT_FALSE(control<PictureBox>(main, "Picture1")->hasPicture());
}

TEST_F(PictureTest, ANameThatFindsNoFileKeepsThePictureWithoutAMessage) {
    // The entry has a Hausa picture that exists, but it may stand in only for a folder. If it were
    // used for a bad name, yellow would appear instead of red.
    addEntry({{"English", "sun"}, {"Hausavideo", "\\Video\\Hausa\\1_h.png"}});
    picture(QStringLiteral("Video/English/1_a.png"), "PNG", Qt::red);
    picture(QStringLiteral("Video/Hausa/1_h.png"), "PNG", Qt::yellow);
    // This file exists and has a picture's extension, but its content cannot be decoded.
    writeFile(QStringLiteral("Video/English/1_text.jpg"), "no picture");
    open(QStringLiteral("sun"));
    show(folder() + QStringLiteral("\\Video\\English\\1_a.png"));
    // Four ways to fail: no such file, a bare word without a path, no such folder, and a file that
    // is not a picture.
    for (const QString& name : {folder() + QStringLiteral("\\Video\\English\\1_gone.png"), QStringLiteral("ibo"),
                                folder() + QStringLiteral("\\Video\\Nowhere\\1_gone.png"),
                                folder() + QStringLiteral("\\Video\\English\\1_text.jpg")}) {
        show(name);
        EXPECT_EQ(shown(), QColor(Qt::red)) << name.toStdString();
        // The name stays as it was set, even though nothing could be shown for it.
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
    // The document in the Igbo column is not a picture, so the search must pass over it and reach
    // the Hausa one.
    addEntry(
        {{"English", "moon"}, {"Ibovideo", "\\Video\\Ibo\\2_notes.doc"}, {"Hausavideo", "\\Video\\Hausa\\2_h.png"}});
    addEntry({{"English", "star"}, {"Yorubavideo", "\\Video\\Yoruba\\3_x.doc"}});
    picture(QStringLiteral("Video/English/1_e.PNG"), "PNG", Qt::red);
    picture(QStringLiteral("Video/Hausa/1_h.png"), "PNG", Qt::yellow);
    picture(QStringLiteral("Video/Hausa/2_h.png"), "PNG", Qt::cyan);
    open(QStringLiteral("sun"));
    show(app().programFolder());  // what a Null column gives
    EXPECT_EQ(shown(), QColor(Qt::red));
    // The column holds a path that starts with a backslash; the program folder is put in front and
    // the full name replaces the folder in Multimedia99.
    EXPECT_EQ(app().state<MainState>().Multimedia99, folder() + QStringLiteral("\\Video\\English\\1_e.PNG"));

    app().data().rsCommand1().MoveFirst();
    app().data().rsCommand1().Find(u"English", db::Recordset::FindOp::Equal, u"moon"_qs);
    show(folder() + QStringLiteral("\\Video\\Hausa"));  // a folder
    // The named folder holds both 1_h.png (yellow) and 2_h.png (cyan). Cyan proves that the
    // entry's column decides, not the first file in the folder.
    EXPECT_EQ(shown(), QColor(Qt::cyan));

    // No picture at all: the box ends up empty.
    app().data().rsCommand1().MoveFirst();
    app().data().rsCommand1().Find(u"English", db::Recordset::FindOp::Equal, u"star"_qs);
    show(app().programFolder());
    EXPECT_FALSE(control<PictureBox>(main, "Picture1")->hasPicture());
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
        app().state<MainState>().Multimedia99 = folder() + QStringLiteral("\\Video\\English\\") + file;
        QTest::mouseClick(control<PictureBox>(main, "Picture1"), Qt::LeftButton);
        EXPECT_EQ(shown(), QColor(Qt::red)) << file;
    }
    EXPECT_TRUE(ui->asked().empty());
}

TEST_F(PictureTest, ADoubleClickOpensOnlyAFileOfTheProgramFolder) {
    addEntry({{"English", "sun"}});
    picture(QStringLiteral("Video/English/1_a.png"), "PNG", Qt::red);
    // Placed inside the program folder, so that its refusal further down can only come from its
    // kind, not from its place.
    writeFile(QStringLiteral("run.sh"), "#!/bin/sh\n");
    open(QStringLiteral("sun"));
    MainState& v = app().state<MainState>();
    // None of these may be opened: empty, a bare word, the folder itself, a path that climbs out
    // with "..", and an absolute path elsewhere.
    for (const QString& m99 : {QString(), QStringLiteral("ibo"), app().programFolder(),
                               folder() + QStringLiteral("\\..\\elsewhere.png"), QStringLiteral("/etc/passwd")}) {
        v.Multimedia99 = m99;
        main->Picture1_DblClick();
    }
    EXPECT_TRUE(shell->documents.isEmpty());
    v.Multimedia99 = folder() + QStringLiteral("\\video\\english\\1_a.png");
    main->Picture1_DblClick();
    // The name handed over has forward slashes and the case found on disk: "\video\english" became
    // "/Video/English".
    EXPECT_EQ(shell->documents, QStringList{folder() + QStringLiteral("/Video/English/1_a.png")});

    // A script is never opened, and the user is told why.
    v.Multimedia99 = folder() + QStringLiteral("\\run.sh");
    ui->msg(QStringLiteral("\"run.sh\" is a program or script and is not opened."), mb::OK, QString(), 48);
    main->Picture1_DblClick();
    ui->verifyDone();
    // Still only the PNG opened before.
    EXPECT_EQ(shell->documents.size(), 1);
}

}  // namespace

namespace {

// The header of a BMP picture of the given size, without its pixels: enough
// for a reader to learn how large the picture claims to be.
QByteArray bmpHeader(qint32 width, qint32 height) {
    // 54 bytes are the 14-byte file header and the 40-byte info header. The helpers below write
    // little-endian, as BMP demands, whatever the byte order of the machine.
    QByteArray h(54, '\0');
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, h.data() + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, h.data() + at); };
    h[0] = 'B';
    h[1] = 'M';
    // The file size agrees with what is returned: 54 + 1024 = 1078 bytes.
    put32(2, 54 + 1024);
    put32(10, 54);
    put32(14, 40);
    put32(18, quint32(width));
    put32(22, quint32(height));
    put16(26, 1);
    put16(28, 24);
    // The 1024 zero bytes are far less than the header claims. At 24 bits, 15000 x 15000 pixels
    // would need 675,000,000 bytes.
    return h + QByteArray(1024, '\0');
}

TEST_F(PictureTest, APictureTooLargeToShowIsToldAndLargeOnesAreDecodedAtTheShownSize) {
    addEntry({{"English", "sun"}});
    picture(QStringLiteral("Video/English/1_a.png"), "PNG", Qt::red);
    picture(QStringLiteral("Video/English/1_big.jpg"), "JPG", Qt::green, {3000, 2000});
    writeFile(QStringLiteral("Video/English/1_huge.bmp"), bmpHeader(15000, 15000));
    open(QStringLiteral("sun"));
    show(folder() + QStringLiteral("\\Video\\English\\1_a.png"));

    ui->msg(QStringLiteral("The picture \"1_huge.bmp\" is too large to show."), mb::OK, QStringLiteral("Picture"), 48);
    show(folder() + QStringLiteral("\\Video\\English\\1_huge.bmp"));
    ui->verifyDone();
    EXPECT_EQ(shown(), QColor(Qt::red));  // the box keeps what it showed

    show(folder() + QStringLiteral("\\Video\\English\\1_big.jpg"));
    // The larger of actual and minimum size is taken for each side, so the limit also holds if the
    // box is still smaller than its minimum.
    const QSize box =
        control<PictureBox>(main, "Picture1")->size().expandedTo(control<PictureBox>(main, "Picture1")->minimumSize());
    EXPECT_GT(shown().green(), 200);
    // The picture is measured in device pixels and the widget in logical ones, so the limit is
    // scaled by the ratio: a 200 wide box at ratio 2 allows 400, still far below the file's 3000.
    EXPECT_LE(control<PictureBox>(main, "Picture1")->picture().width(),
              box.width() * control<PictureBox>(main, "Picture1")->devicePixelRatioF());
    EXPECT_LE(control<PictureBox>(main, "Picture1")->picture().height(),
              box.height() * control<PictureBox>(main, "Picture1")->devicePixelRatioF());
}

// Where SizeImage puts a picture: as large as the container allows with its
// aspect kept, centred on the other axis, halves rounded to even.
TEST(FitPictureTest, KeepsTheAspectAndCentres) {
    struct Case {
        QSizeF picture, container;
        QRect placed;
    };
    // The smaller of the two ratios sets the scale. In the third row, 300 / 50 = 6 and 100 / 50 =
    // 2, so the picture becomes 100 x 100 and its left edge (300 - 100) / 2 = 100.
    const Case cases[] = {
        {{200, 100}, {400, 400}, {0, 100, 400, 200}},  // wider than the container: full width
        {{100, 200}, {400, 400}, {100, 0, 200, 400}},  // taller: full height
        {{50, 50}, {300, 100}, {100, 0, 100, 100}},
        {{3, 1}, {5, 5}, {0, 2, 5, 2}},  // 5 / 3 = 1.67 -> 2; top (5 - 2) / 2 = 1.5 -> 2
        {{1, 1}, {5, 4}, {0, 0, 4, 4}},  // left (5 - 4) / 2 = 0.5 -> 0
        {{1, 1}, {7, 4}, {2, 0, 4, 4}},  // left 1.5 -> 2
        {{1, 0}, {100, 100}, {}},        // no height: nothing to place
    };
    for (const Case& c : cases) EXPECT_EQ(media::picture::fitInto(c.picture, c.container), c.placed) << c.placed.x();
}

TEST_F(PictureTest, SizeImageFitsAPictureIntoItsControl) {
    addEntry({{"English", "sun"}});
    picture(QStringLiteral("Video/English/1_wide.png"), "PNG", Qt::blue, {40, 20});
    open(QStringLiteral("sun"));
    QWidget container;
    container.resize(200, 200);
    // The label's parent is the only link to the container, so SizeImage has to take the available
    // space from there. The parent also deletes the label.
    auto* image = new QLabel(&container);
    main->SizeImage(image, folder() + QStringLiteral("\\Video\\English\\1_wide.png"));
    // 40 x 20 grows five times to 200 x 100, and (200 - 100) / 2 = 50 is left above it.
    EXPECT_EQ(image->geometry(), QRect(0, 50, 200, 100));
    EXPECT_TRUE(image->hasScaledContents());
    // The container is never shown, so isVisible() would be false whatever SizeImage did;
    // isHidden() asks about the label itself.
    EXPECT_FALSE(image->isHidden());

    // Unlike a click on the picture box, which passes over a missing file silently, SizeImage
    // throws, so its callers have to be ready for the error.
    try {
        main->SizeImage(image, folder() + QStringLiteral("\\Video\\English\\none.png"));
        ADD_FAILURE() << "a missing picture was sized";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), err::FileNotFound);
    }
}

}  // namespace
