#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTest>

#include "app/ProgramFolder.h"
#include "dictionary/DataEnvironment.h"
#include "mainwindow/frmDataEnv.h"
#include "mainwindow/frmSplash.h"
#include "platform/Database.h"
#include "platform/PageCheck.h"
#include "support/Controls.h"
#include "support/AppFixture.h"

using namespace orv;
using namespace orv::test;

namespace {

// The check of the dictionary's pages, and the read of its entries, run
// while the splash window shows; when either fails, the run ends with the
// message before the main window (and with it the entry list) opens.
class SplashCheckTest : public SampleAppFixture {
protected:
    void TearDown() override {
        app().data().awaitPageCheck(nullptr);
        SampleAppFixture::TearDown();
    }

    // The user goes on from the splash: the start shows `message` under
    // the program's title as a critical message, and the run ends as a
    // failed start, without the main window.
    void expectTheRunToEndWith(const QString& message) {
        ui->msg(message, mb::OK, QStringLiteral("Orvanti Tutor and Translator"), 16);
        const SplashStart splash(app().data(), *processes);
        form<frmSplash>().show();
        QTest::mouseClick(control<QPushButton>(form<frmSplash>().loaded(), "Command1"), Qt::LeftButton);
        EXPECT_FALSE(form<frmDataEnv>().isLoaded());
        EXPECT_EQ(processes->quits, 1);
        EXPECT_TRUE(processes->startFailed());
        ui->verifyDone();
    }
};

TEST_F(SplashCheckTest, ADamagedFileEndsTheRunBeforeTheMainWindow) {
    QTemporaryDir other;
    ASSERT_TRUE(prepareProgramFolder(other.path()).ok);
    const QString damaged = other.path() + QStringLiteral("/Divi_2000.mdb");
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(2 * 4096);
        f.write(QByteArray(4096, char(0xA5)));
    }
    app().data().awaitPageCheck(std::make_shared<db::PageCheck>(damaged));
    expectTheRunToEndWith(
        QStringLiteral("The dictionary \"%1\" cannot be used: it is damaged (parts of the file cannot be read). "
                       "The file was left unchanged.")
            .arg(damaged));
}

// Another program or copy that takes the dictionary for itself after the
// page check passed, and before the run's first open for writing, keeps the
// entries from being read: the start says so in its own words and ends, as
// it does for a damaged file, and does not build the main window on nothing.
TEST_F(SplashCheckTest, ADictionaryHeldByAnotherProgramEndsTheRunBeforeTheMainWindow) {
    const FolderCheck c = prepareProgramFolder(folder());
    ASSERT_TRUE(c.ok) << c.message.toStdString();
    ASSERT_NE(c.pages, nullptr);  // the road of a current dictionary
    app().data().awaitPageCheck(c.pages);
    ASSERT_EQ(app().data().fileProblem(), u"");

    db::Connection holder = db::Connection::open(app().databasePath());
    holder.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
    holder.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    holder.exec(QStringLiteral("COMMIT"));  // the file stays locked until it closes

    expectTheRunToEndWith(
        QStringLiteral("The dictionary is in use by another program, or by another copy of this program; please "
                       "close that program and try again."));
}

}  // namespace
