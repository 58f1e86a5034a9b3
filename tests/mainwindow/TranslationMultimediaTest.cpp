/*
 * Clicks the Yoruba multimedia button of the information window against files in the test's
 * program folder. Each test adds entries whose `Yorubavideo` column names a file, clicks through
 * the `click` helper, then checks the picture box, the documents passed to the shell fake, the row
 * and the shared state. The window and its prompts are queued before `info` runs, so a script has
 * to follow the order in which they come up. The first test covers files that exist, the second
 * missing ones and their import.
 */
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "media/PictureBox.h"
#include "TranslationWindowFixture.h"

using namespace orv;
using namespace orv::test;

namespace {

using Info = Language_Translation_info_only;

const QString kImport = QStringLiteral("No Multimedia File Found, IMPORT Multimedia or Any File?");

class MultimediaTest : public TranslationWindowTest {
protected:
    // `writeFile` is called for the path it returns; `save` then replaces the empty content. A
    // failed assertion leaves only this helper, and the calling test goes on.
    void picture(const QString& relative, const char* format) {
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::green);
        ASSERT_TRUE(img.save(writeFile(relative, {}), format));
    }

    // Clicks the Yoruba multimedia button of the information window over
    // entry `english`, with `scripted` prompts expected during the click.
    void click(const char* english, const std::function<void()>& scripted = {}) {
        moveTo(english);
        // This only queues the action; the window opens when `info` runs below. The picture state
        // is read before Command2 closes the window.
        whileShown<Info>([this](Info& w) {
            control<QToolButton>(w, "Option13")->click();
            pictureShown = control<PictureBox>(w, "Picture1")->hasPicture();
            control<QPushButton>(w, "Command2")->click();
        });
        if (scripted) scripted();
        prompts->info(QStringLiteral("x"));
        // No event loop runs between clicks, so the deferred deletion of the closed window is
        // carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool pictureShown = false;
};

struct Shown {
    const char* english;
    const char* exttest;
    bool picture;  // shown in the window; otherwise handed to the desktop
};

TEST_F(MultimediaTest, AnAttachedFileIsShownAsAPictureOrOpenedByTheDesktop) {
    picture(QStringLiteral("Video/Yoruba/12_Lake.JPG"), "JPG");
    // With two dots in the name, the expected extension is "jpg", not "photo.jpg".
    picture(QStringLiteral("Video/Yoruba/12_my.photo.jpg"), "JPG");
    writeFile(QStringLiteral("Video/Yoruba/12_song.mp3"), "ID3");
    add("lake", {{"Yorubavideo", "\\Video\\Yoruba\\12_Lake.JPG"}});
    // The stored folders are in lower case while the file lies in Video/Yoruba, so finding it must
    // not depend on letter case.
    add("photo", {{"Yorubavideo", "\\video\\yoruba\\12_my.photo.jpg"}});
    add("song", {{"Yorubavideo", "\\Video\\Yoruba\\12_song.mp3"}});
    const Shown cases[] = {
        {"lake", "jpg", true},
        {"photo", "jpg", true},  // the last extension decides, in any letter case
        {"song", "mp3", false},
    };
    for (const Shown& c : cases) {
        SCOPED_TRACE(c.english);
        shell->documents.clear();
        click(c.english);
        const QString stored = rs().text(u"Yorubavideo");
        EXPECT_EQ(vars().exttest, QString::fromLatin1(c.exttest));
        EXPECT_EQ(pictureShown, c.picture);
        if (c.picture) {
            EXPECT_EQ(vars().Multimedia99, folder() + stored);
            EXPECT_TRUE(shell->documents.isEmpty());
        } else {
            // The "photo" case before this one left a path here, so the empty value shows that it
            // is reset.
            EXPECT_EQ(vars().Multimedia99, u"");
            EXPECT_EQ(shell->documents, QStringList{real(QStringLiteral("Video/Yoruba/12_song.mp3"))});
        }
    }
    ui->verifyDone();
}

TEST_F(MultimediaTest, AMissingFileIsOfferedForImportAndCopiedInOnlyWhenChosen) {
    // The id is kept because the imported copy carries it in its name.
    const qint64 id = add("lake", {{"Yorubavideo", ""}});
    add("gone", {{"Yorubavideo", "\\Video\\Yoruba\\7_gone.png"}});
    add("folder", {{"Yorubavideo", "\\Video\\Yoruba"}});  // names a folder, no file
    ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("Video/Yoruba")));
    QTemporaryDir outside;
    const QString chosen = outside.path() + QStringLiteral("/lake.png");
    {
        QImage img(10, 10, QImage::Format_RGB32);
        img.fill(Qt::blue);
        ASSERT_TRUE(img.save(chosen, "PNG"));
    }

    // No to the offer, and a cancelled dialog, change nothing.
    click("gone", [&] { ui->msg(kImport, mb::No, QStringLiteral("Play Multimedia or Any File"), 36); });
    click("folder", [&] { ui->msg(kImport, mb::No, QStringLiteral("Play Multimedia or Any File"), 36); });
    EXPECT_EQ(rs().text(u"Yorubavideo"), u"\\Video\\Yoruba");
    click("lake", [&] { ui->msg(kImport, mb::Yes, QStringLiteral("Play Multimedia or Any File"), 36).open({}); });
    EXPECT_EQ(rs().text(u"Yorubavideo"), u"");
    EXPECT_EQ(vars().English_Vfile, u"");
    EXPECT_EQ(vars().English_Vpath_name, u"");
    EXPECT_TRUE(QDir(real(QStringLiteral("Video/Yoruba"))).isEmpty());

    // Importing copies the file in and names it in the row; nothing is opened.
    click("lake", [&] {
        ui->msg(kImport, mb::Yes, QStringLiteral("Play Multimedia or Any File"), 36)
            .open({chosen, QStringLiteral("lake.png")});
    });
    // For id 1 this gives \Video\Yoruba\1_lake.png.
    const QString stored = QStringLiteral("\\Video\\Yoruba\\%1_lake.png").arg(id);
    EXPECT_EQ(rs().text(u"Yorubavideo"), stored);
    EXPECT_EQ(rs().text(u"mYoruba_Multi_Ind"), u"YES");
    // The new path is already saved, not left in a pending edit.
    EXPECT_FALSE(rs().editPending());
    EXPECT_EQ(bytes(QStringLiteral("Video/Yoruba/%1_lake.png").arg(id)), [&] {
        QFile f(chosen);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }());
    EXPECT_TRUE(shell->documents.isEmpty());
    // The state keeps the name as the dialog gave it, without the id prefix.
    EXPECT_EQ(vars().English_Vfile, u"lake.png");

    // The next click shows it.
    click("lake");
    EXPECT_TRUE(pictureShown);
    ui->verifyDone();
}

}  // namespace
