/*
 * Triggers the main window's menu items and matching buttons and checks what reaches the fake
 * shell, the fake message box, the clipboard and the program folder. Documents and web addresses
 * are recorded by the shell object as lists, which the tests compare whole, so an extra opening
 * fails as surely as a missing one. One test fills a fresh program folder instead and looks for
 * the documents the menus need. The last two load a selection window by hand: its install function
 * and the shared state come first, then the window is loaded, its button clicked and the state
 * read back.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "app/ProgramFolder.h"
#include "mainwindow/Documents.h"
#include "mainwindow/frmDataEnv.h"
#include "media/DIALOG_FORM.h"
#include "platform/Settings.h"
#include "support/AppFixture.h"
#include "support/Controls.h"
#include "translation/DESC_SELECTOR.h"
#include "support/Controls.h"

using namespace orv;
using namespace orv::test;

namespace {

class MenusTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        form<frmDataEnv>().show();
        main = form<frmDataEnv>().loaded();
    }
    // The full path in the form the shell is expected to receive, with a forward slash after the
    // program folder.
    QString real(const QString& name) const { return folder() + u'/' + name; }
    frmDataEnv* main = nullptr;
};

TEST_F(MenusTest, EveryDocumentItemOpensItsDocumentOfTheProgramFolder) {
    // Item and file names are paired by hand because one does not follow from the other: DALU_Add
    // opens DALU_ADD.html, and QUIZ_MODE_TUT a file with blanks in its name.
    const struct {
        const char* item;
        QString file;
    } cases[] = {
        {"DALU_Searching", u"DALU_Searching.html"_qs},
        {"DALU_UPDATE", u"DALU_UPDATE.html"_qs},
        {"DALU_Add", u"DALU_ADD.html"_qs},
        {"DALU_Translation", u"DALU_TRANSLATION.html"_qs},
        {"QUIZ_MODE_TUT", u"DALU Tellora QUIZ DATA7.html"_qs},
        {"DALU_Lifestyle", u"DALU_LIFESTYLE.html"_qs},
        {"Help", u"help.html"_qs},
        {"UserManual", u"User_Manual.html"_qs},
    };
    // The files must exist before the items are triggered, since a missing document brings up a
    // message instead of being opened.
    for (const auto& c : cases) writeFile(c.file, "<html></html>");
    for (const auto& c : cases) {
        // Emptied for each item, so the comparison below sees the openings of this item alone.
        shell->documents.clear();
        control<QAction>(main, c.item)->trigger();
        EXPECT_EQ(shell->documents, QStringList{real(c.file)}) << c.file.toStdString();
    }
    shell->documents.clear();
    control<QPushButton>(main, "CommandButton1")->click();
    EXPECT_EQ(shell->documents, QStringList{real(u"User_Manual.html"_qs)});
    EXPECT_EQ(control<QAction>(main, "Help")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(control<QAction>(main, "HelpAboutmenu")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    EXPECT_EQ(control<QMenu>(main, "DALU_Video")->title(), u"&Video-Tutorials");
    EXPECT_TRUE(ui->asked().empty());
}

// No file is written here, so the item must name the missing document and the folder in its
// message and pass nothing to the shell.
TEST_F(MenusTest, AMissingDocumentIsTold) {
    ui->msg(QStringLiteral("The document \"DALU_ADD.html\" was not found in the program folder \"%1\".").arg(folder()),
            mb::OK, QString(), 48);
    control<QAction>(main, "DALU_Add")->trigger();
    ui->verifyDone();
    EXPECT_TRUE(shell->documents.isEmpty());
}

// The first use makes an empty memo; later uses must open it as it stands. Text is added between
// the two, so a second use that made the file anew would lose it and readAll would come back
// empty.
TEST_F(MenusTest, TheMemoIsMadeOnceAndOpenedAsADocument) {
    control<QAction>(main, "MemoKey99")->trigger();
    QFile memo(real(u"Memo of activities.doc"_qs));
    ASSERT_TRUE(memo.exists());
    EXPECT_EQ(memo.size(), 0);
    ASSERT_TRUE(memo.open(QIODevice::Append));
    memo.write("my progress");
    // Closing writes the text to disk before the button is clicked, and lets the same QFile be
    // opened again for reading.
    memo.close();
    control<QPushButton>(main, "MemoKey")->click();  // the button does the same
    ASSERT_TRUE(memo.open(QIODevice::ReadOnly));
    EXPECT_EQ(memo.readAll(), "my progress");
    EXPECT_EQ(shell->documents, (QStringList{real(u"Memo of activities.doc"_qs), real(u"Memo of activities.doc"_qs)}));
    EXPECT_FALSE(QFile::exists(real(u"Memo_File.bat"_qs)));
}

TEST_F(MenusTest, TheWebSiteItemsOpenTheConfiguredAddress) {
    ui->msg(QStringLiteral("The web site's address is not set. Add Web_Site_Host to the settings file \"%1\".")
                .arg(Settings::defaultPath()),
            mb::OK, QString(), 48);
    control<QAction>(main, "Velmorax_website")->trigger();
    ui->verifyDone();
    EXPECT_TRUE(shell->urls.isEmpty());
    // Set while the window is already open: the address is read when an item is triggered, so no
    // restart is needed.
    app().settings().Web_Site_Host = QStringLiteral("www.example.org/tutorials");
    control<QAction>(main, "Velmorax_website")->trigger();
    control<QAction>(main, "Velmorax_website2")->trigger();
    EXPECT_EQ(shell->urls,
              (QStringList{u"https://www.example.org/tutorials"_qs, u"https://www.example.org/tutorials"_qs}));
}

TEST_F(MenusTest, HelpAboutShowsTheProductMessage) {
    ui->msg(QStringLiteral(
                "Press F1 to display detailed help file. For quick help information, move your mouse slowly over any "
                "field to display relevant help information.\n\nOrvanti Tutor and Translator (DALU - TELLORA) with "
                "Rizivoziz Idavazorovi Vuduroz is a dictionary, translator and tutor for English, Yoruba, Igbo and "
                "Hausa, made by Velmorax. Tutorial videos and updates are on the Velmorax web site. Many thanks to "
                "everyone who contributed words, translations, recordings and corrections to this application."),
            mb::OK, QStringLiteral("Orvanti Tutor and Translator (DALU - TELLORA) + Rizivoziz Idavazorovi Vuduroz"), 0);
    control<QAction>(main, "HelpAboutmenu")->trigger();
    ui->verifyDone();
    EXPECT_EQ(ui->asked()[0].title, u"Orvanti Tutor and Translator (DALU - TELLORA) + Rizivoziz Idavazorovi Vuduroz");
    EXPECT_EQ(ui->asked()[0].style, mb::OKOnly);
}

TEST_F(MenusTest, PasteReplacesTheSelectionOrInsertsAtTheCaret) {
    QLineEdit box;
    // This letter with its dot and tone mark takes more than one code unit, so the test also shows
    // that paste keeps such a sequence together.
    QApplication::clipboard()->setText(QStringLiteral("ẹ̀"));
    box.setText(QStringLiteral("abcd"));
    // Selects two characters from position 1, the "bc" of "abcd", so the paste leaves "a" and "d"
    // around the new text.
    box.setSelection(1, 2);
    mainwindow::pasteInto(&box);
    EXPECT_EQ(box.text(), u"aẹ̀d");
    box.setCursorPosition(0);
    mainwindow::pasteInto(&box);
    EXPECT_EQ(box.text(), u"ẹ̀aẹ̀d");
    // A read-only field must keep its text even though the call sets it from code and not from the
    // keyboard.
    box.setReadOnly(true);
    mainwindow::pasteInto(&box);
    EXPECT_EQ(box.text(), u"ẹ̀aẹ̀d");
    QPushButton button;
    mainwindow::pasteInto(&button);  // nothing to paste into

    // The field has to be writable again for the rest of the test. Copying the first three letters
    // of "water" then replaces the clipboard text used above.
    box.setReadOnly(false);
    box.setText(QStringLiteral("water"));
    box.setSelection(0, 3);
    mainwindow::copySelection(&box);
    EXPECT_EQ(QApplication::clipboard()->text(), u"wat");
}

TEST(SeedTest, TheProgramFolderHoldsEveryDocumentTheMenusOpen) {
    QTemporaryDir dir;
    ASSERT_TRUE(prepareProgramFolder(dir.path()).ok);
    // The names come from the lists the program itself uses, so a page added to tutorialPages
    // without a file in the program folder fails here.
    for (const QString& f : mainwindow::tutorialPages() + QStringList{mainwindow::kHelp, mainwindow::kUserManual})
        EXPECT_TRUE(QFile::exists(dir.path() + u'/' + f)) << f.toStdString();
}

// ---- the two selection windows that nothing opens yet ---------------------------------------

TEST_F(MenusTest, TheFileSelectionWindowHandsTheChosenFileToTheImportVariables) {
    // One file lies in the folder and one a level below, so the count of 2 after ScanFolders
    // proves that subfolders are searched.
    writeFile(QStringLiteral("pick/one.png"), "png");
    writeFile(QStringLiteral("pick/deeper/two.png"), "png");
    // The working directory belongs to the whole process, so it is put back at the end for the
    // tests that follow.
    const QString cwd = QDir::currentPath();
    // Must precede loading the window, which is expected to start in the program folder given
    // here.
    installFileSelectionWindow(app().state<MainState>(), app().programFolder());
    DIALOG_FORM& d = form<DIALOG_FORM>().ensureLoaded();
    EXPECT_EQ(d.windowTitle(), u"FIle Selection Dialog");
    EXPECT_EQ(d.dir1Path(), folder());
    d.setDir1Path(folder() + QStringLiteral("/pick"));
    d.Dir1_Change();
    d.ScanFolders();
    EXPECT_EQ(d.fileCount(), 2);
    // Goes back from the scan's result to the plain listing of "pick", so that row 0 is one.png.
    d.setDir1Path(folder() + QStringLiteral("/pick"));
    d.Dir1_Change();
    control<QListWidget>(d, "File1")->setCurrentRow(0);
    control<QPushButton>(d, "Command1")->click();
    MainState& v = app().state<MainState>();
    EXPECT_EQ(v.English_Vfile, u"one.png");
    EXPECT_EQ(v.English_Vpath_name, folder() + QStringLiteral("/pick/one.png"));

    // Loaded again, the window starts in the program folder and no longer in "pick". With no row
    // selected the file name is empty, and the path is that folder and its slash with nothing
    // after it.
    DIALOG_FORM& again = form<DIALOG_FORM>().ensureLoaded();
    control<QPushButton>(again, "Command1")->click();  // nothing selected
    EXPECT_EQ(v.English_Vfile, u"");
    EXPECT_EQ(v.English_Vpath_name, folder() + u'/');
    QDir::setCurrent(cwd);
}

TEST_F(MenusTest, TheDescriptionSelectorHandsTheTranslationBack) {
    MainState& v = app().state<MainState>();
    // The state is filled before the window is loaded, because the window takes its fields from
    // it.
    v.txtEnglishSEL = QStringLiteral("child");
    v.txtEnglish_DESC_SEL = QStringLiteral("#1# a young person");
    v.txtEnglishLANG = QStringLiteral("<1.1> ọmọ");
    installDescriptionSelector(v, app().data());
    DESC_SELECTOR& d = form<DESC_SELECTOR>().ensureLoaded();
    EXPECT_EQ(control<QLineEdit>(d, "txtEnglish")->text(), u"child");
    EXPECT_EQ(control<QLineEdit>(d, "txtEnglish_desc")->text(), u"#1# a young person");
    control<QLineEdit>(d, "txtTransLang")->setText(QStringLiteral("<1.2> ọmọdé"));
    control<QPushButton>(d, "Command7")->click();
    // The edited translation comes back through DescSelectorState, a state apart from the
    // MainState the window was given its input in.
    EXPECT_EQ(app().state<DescSelectorState>().txtTransLangG, u"<1.2> ọmọdé");
}

}  // namespace
