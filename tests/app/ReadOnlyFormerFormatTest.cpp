#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <unistd.h>

#include "app/FileBytes.h"
#include "app/FormerFormat.h"
#include "app/ProgramFolder.h"
#include "dictionary/DataEnvironment.h"
#include "mainwindow/TranslationButtonTexts.h"
#include "mainwindow/frmDataEnv.h"
#include "mainwindow/frmSplash.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/Schema.h"
#include "support/AppFixture.h"
#include "support/ChildProcess.h"
#include "support/Controls.h"
#include "support/ScriptedPrompts.h"
#include "text/QStringPrinting.h"

using namespace orv;
using namespace orv::test;

namespace {

int formatOf(const QString& file) {
    return db::Connection::open(file, db::Connection::Mode::Inspect)
        .scalar(QStringLiteral("PRAGMA user_version"))
        .toInt();
}

bool hasIndex(const QString& file, const QString& name) {
    return db::Connection::open(file, db::Connection::Mode::Inspect)
               .scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = ?"), {name})
               .toInt() == 1;
}

// Every entry of the folder, hidden ones too, with its size.
QStringList listing(const QString& folder) {
    QStringList out;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        out << QStringLiteral("%1 %2").arg(f.fileName()).arg(f.isDir() ? 0 : f.size());
    out.sort();
    return out;
}

// A dictionary of an earlier version, read-only (mode 0444) in a folder its
// user may write, started by another user than its owner: the user named
// by AsAnotherUser, who owns the file, may not change it while its mode
// says so, and may once it is made writable.
class ReadOnlyFormerFormat : public SampleAppFixture {
protected:
    void SetUp() override {
        SampleAppFixture::SetUp();
        QFile::setPermissions(folder(), QFileDevice::Permissions(0x7777));
        // Its folders, made by the tests' own user, are open to that user.
        QDirIterator it(folder(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) QFile::setPermissions(it.next(), QFileDevice::Permissions(0x7777));
    }
    QString file() const { return folder() + QStringLiteral("/Divi_2000.mdb"); }
    void setMode(QFile::Permissions mode) {
        ASSERT_EQ(::chown(QFile::encodeName(file()).constData(), anotherUserId(), gid_t(-1)), 0);
        QFile::setPermissions(file(), mode);
    }
    static constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    static constexpr QFile::Permissions kWritable = kReadOnly | QFile::WriteOwner;

    // The user makes the file writable and starts again: the upgrade runs.
    void expectUpgradedAtTheNextStartThatMayWrite() {
        ctx.reset();  // the run ends, and closes the file
        setMode(kWritable);
        {
            const AsAnotherUser user;
            ASSERT_TRUE(user.ok());
            const FolderCheck c = prepareProgramFolder(folder());
            EXPECT_TRUE(c.ok) << c.message.toStdString();
            EXPECT_FALSE(c.readOnly);
        }
        EXPECT_EQ(formatOf(file()), db::kSchemaVersion);
        EXPECT_TRUE(hasIndex(file(), u"ENGYOR_blanks"_qs));
        EXPECT_TRUE(hasIndex(file(), u"Yoruba_reverse_marked"_qs));
    }
};

// Formats 4 and 5 lack only indexes that speed look-ups up: such a file is
// read as it stands, with the read-only notice, and the window searches
// and translates on it; not a byte of it changes.
class ReadAsItIs : public ReadOnlyFormerFormat, public ::testing::WithParamInterface<int> {};

TEST_P(ReadAsItIs, WithTheNoticeTheWindowSearchesAndTranslatesAndTheFileStaysAsItWas) {
    const int format = GetParam();
    makeItFormat(file(), format);
    setMode(kReadOnly);
    const QByteArray before = readAll(file());
    {
        const AsAnotherUser user;
        ASSERT_TRUE(user.ok());
        const FolderCheck c = prepareProgramFolder(folder());
        ASSERT_TRUE(c.ok) << c.message.toStdString();
        EXPECT_TRUE(c.readOnly);
        EXPECT_EQ(c.notice.toStdString(),
                  QStringLiteral("The dictionary \"%1\" cannot be written: the file is read-only, or you may not "
                                 "change it. You can look words up, translate and listen, but changes to entries "
                                 "cannot be saved. To save changes, make the file writable and start the program "
                                 "again.")
                      .arg(file())
                      .toStdString());
        app().data().awaitPageCheck(c.pages);

        // The splash opens the main window on it.
        ScriptedPrompts prompts;
        app().services().translationPrompts = &prompts;
        const SplashStart start(app().data(), *processes);
        form<frmSplash>().show();
        QTest::mouseClick(control<QPushButton>(form<frmSplash>().loaded(), "Command1"), Qt::LeftButton);
        frmDataEnv* w = form<frmDataEnv>().loaded();
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(processes->startFailed());

        // A Yoruba search typed without accents finds the child.
        QStringList shown;
        ui->modal(QStringLiteral("play_all_searches"), [&](QDialog& d) {
            shown << app().data().rsCommand1().text(u"English");
            control<QPushButton>(d, "Command7")->click();  // Exit
            return 0;
        });
        control<QLineEdit>(w, "Text3")->setText(QStringLiteral("omo"));
        control<QPushButton>(w, "Command9")->click();
        EXPECT_EQ(shown, QStringList{u"child"_qs});

        // A sentence from English into Yoruba.
        control<QLineEdit>(w, "Text1")->setText(QStringLiteral("Good morning my child."));
        userFocusOut(control<QLineEdit>(w, "Text1"));
        ui->msg(kMethod, mb::No, QStringLiteral("Translation Method"), 35);
        control<QPushButton>(w, "Command3")->click();
        EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), u"ẹ kú àárọ̀ *my ọmọ. ");
        ui->verifyDone();
    }
    EXPECT_EQ(readAll(file()), before);
    EXPECT_EQ(formatOf(file()), format);
    expectUpgradedAtTheNextStartThatMayWrite();
}

INSTANTIATE_TEST_SUITE_P(Formats, ReadAsItIs, ::testing::Values(5, 4));

// Format 3 compares every text column with the program's own collation,
// which the look-ups are not written for: it is read only once brought up
// to date. On a file that may not be changed the start says so, and leaves
// the file, and its folder, as they were.
TEST_F(ReadOnlyFormerFormat, AnOlderFileIsRefusedUntilOpenedByAUserWhoMayChangeIt) {
    makeItFormat(file(), 3);
    setMode(kReadOnly);
    const QByteArray before = readAll(file());
    const QStringList folderBefore = listing(folder());
    {
        const AsAnotherUser user;
        ASSERT_TRUE(user.ok());
        const FolderCheck c = prepareProgramFolder(folder());
        EXPECT_FALSE(c.ok);
        EXPECT_EQ(c.message.toStdString(),
                  QStringLiteral("The dictionary \"%1\" cannot be used: it was written by an earlier version of this "
                                 "program (format 3) and must be brought up to date before this version can read it, "
                                 "but the file is read-only, or you may not change it. Start the program once as a "
                                 "user who may change the file; after that it can be opened read-only too. The file "
                                 "was left unchanged.")
                      .arg(file())
                      .toStdString());
    }
    EXPECT_EQ(readAll(file()), before);
    EXPECT_EQ(listing(folder()).join(u'\n').toStdString(), folderBefore.join(u'\n').toStdString());
    expectUpgradedAtTheNextStartThatMayWrite();
}

}  // namespace
