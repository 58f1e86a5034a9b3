/*
 * Tests the update check made at program start, using a local FTP server and prompts whose answers
 * are queued beforehand. New_Version_Check compares the installed-version file with the
 * latest-version file already in the program folder, and a download it begins in the background
 * serves the following check. A test therefore either writes that second file itself or runs
 * earlierStart first, and waits for the download before it looks at the folder. The last tests use
 * a listening socket that does not answer, to show that neither the main window nor the event loop
 * is held up by the wait.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

#include "dictionary/Forms.h"
#include "mainwindow/frmDataEnv.h"
#include "platform/AppError.h"
#include "support/AppFixture.h"
#include "support/FtpServer.h"
#include "update/FtpDownload.h"
#include "update/UpdateCheck.h"
#include "update/VersionCheck.h"
#include "update/VersionDownload.h"

using namespace orv;
using namespace orv::test;

namespace {

// The same name is used on the server and in the program folder: the download stores the file
// under it, and the next check reads it from there.
const QString kLatest = QStringLiteral("Current_Dalu_Tellora_Version.txt");
// Besides holding the installed version, this file acts as the switch for the notifications: once
// it is gone, the check asks nothing and fetches nothing.
const QString kInstalled = QStringLiteral("VerLog.txt");
const QString kWebSite = QStringLiteral("www.velmorax.example");

class UpdateCheckTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // server that did not start.
        ASSERT_TRUE(server.start()) << server.error().toStdString();
        Settings& s = ctx->settings();
        s.Update_Server_Host = QStringLiteral("127.0.0.1");
        // Read after start(), so the settings carry the port of the server that is now running.
        s.Update_Server_Port = server.port();
        s.Update_Server_Account = QString::fromUtf8(FtpServer::kUser);
        s.Update_Server_Password = QString::fromUtf8(FtpServer::kPassword);
        s.Web_Site_Host = kWebSite;
        s.Update_Check_Enabled = true;
    }
    void TearDown() override {
        // Some tests call New_Version_Check without waiting for its download. The wait comes first
        // here so that no background transfer is still using the server or the folder while they
        // are taken down.
        update::waitForVersionDownload();
        server.stop();
        AppFixture::TearDown();
    }

    // What an earlier start did: its check, which asks nothing here, and the
    // download it began.
    void earlierStart() {
        New_Version_Check();
        update::waitForVersionDownload();
        // A fatal assertion inside a helper returns from the helper only; the test goes on with
        // the failure recorded.
        ASSERT_TRUE(ui->asked().empty());
    }
    // The check, then the end of the download it began.
    QString checkAndDownload() {
        // Taken before the wait, so the result tells of the file that was already in the folder.
        // With 9.0 in the folder and 9.9 on the server, the result is 9.0.
        const QString latest = New_Version_Check();
        update::waitForVersionDownload();
        return latest;
    }

    bool has(const QString& name) const { return QFile::exists(folder() + u'/' + name); }
    // A missing file and an empty one both give an empty array; use has() where the difference
    // matters.
    QByteArray contents(const QString& name) const {
        QFile f(folder() + u'/' + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The prompts asked so far, each checked for the upgrade title and the
    // Yes/No question style.
    void expectUpgradeQuestions(int count) {
        // The count covers the whole test so far, not the last check: two refused rounds of two
        // questions each make 4.
        ASSERT_EQ(int(ui->asked().size()), count);
        for (const auto& p : ui->asked()) {
            EXPECT_EQ(p.kind, u"msg");
            EXPECT_EQ(p.title, u"Dalu Tellora Upgrade Program");
            EXPECT_EQ(p.style, mb::YesNo | mb::Question);
        }
    }

    FtpServer server;
};

// Compared for equality, so the run of three spaces and the trailing space are part of the
// expected text.
const QString kFirstQuestion = QStringLiteral(
    "A New Version of Dalu Tellora is Available for your Update,   Select Yes to Proceed or No to Cancel ");
const QString kSecondQuestion = QStringLiteral(
    "Select Yes NOT TO GET PATCH UPDATE notification to your version of Dalu, Note: you have to perform Patch "
    "Update by downloading from www.velmorax.example website,   Select Yes to Proceed or No to Cancel ");

// Two starts in a row: the first finds no latest file and fetches 4, the second compares 4 with
// the installed 3 and asks.
TEST_F(UpdateCheckTest, AcceptedUpdateOpensTheWebSiteAndReturnsTheMarker) {
    writeFile(kInstalled, "3\r\n");
    server.putFile(kLatest, "4\r\n");
    earlierStart();
    EXPECT_EQ(contents(kLatest), "4\r\n");
    ui->msg(kFirstQuestion, mb::Yes, QStringLiteral("Dalu Tellora Upgrade Program"), 36);

    EXPECT_EQ(checkAndDownload(), kUpdateMarker);

    ui->verifyDone();
    expectUpgradeQuestions(1);
    EXPECT_EQ(ui->asked()[0].text, kFirstQuestion);
    EXPECT_EQ(shell->urls, QStringList{kWebSite});
    EXPECT_TRUE(shell->programs.isEmpty());  // nothing is run
    EXPECT_TRUE(shell->documents.isEmpty());
    // The server still offers the file, so its absence after the wait shows that an accepted
    // update leaves no fresh copy behind. The installed-version file is not touched by the
    // acceptance.
    EXPECT_FALSE(has(kLatest));
    EXPECT_TRUE(has(kInstalled));
}

TEST_F(UpdateCheckTest, RefusedUpdateOffersToTurnTheNotificationsOff) {
    // No has to come before Yes: the Yes round removes the installed-version file, and the steps
    // after the loop depend on that state. Each round writes both files anew, so the first does
    // not influence the second.
    for (const int second : {mb::No, mb::Yes}) {
        SCOPED_TRACE(second == mb::Yes ? "Yes" : "No");
        writeFile(kInstalled, "4.0.5.2");
        server.putFile(kLatest, "4.0.5.3");
        writeFile(kLatest, "4.0.5.3");  // downloaded by an earlier start
        ui->msg(kFirstQuestion, mb::No, QStringLiteral("Dalu Tellora Upgrade Program"), 36)
            .msg(kSecondQuestion, second, QStringLiteral("Dalu Tellora Upgrade Program"), 36);

        // A refused version is still returned as text; only acceptance gives the marker.
        EXPECT_EQ(checkAndDownload(), QStringLiteral("4.0.5.3"));

        ui->verifyDone();
        EXPECT_EQ(ui->asked().back().text, kSecondQuestion);
        EXPECT_TRUE(shell->urls.isEmpty());
        // Kept notifications fetch the file again for the next start.
        EXPECT_EQ(has(kLatest), second == mb::No);
        // This removal is how the second Yes turns the notifications off.
        EXPECT_EQ(has(kInstalled), second == mb::No);
    }
    expectUpgradeQuestions(4);

    // Turned off: the next start asks nothing and does not fetch the file.
    EXPECT_EQ(checkAndDownload(), QString());
    EXPECT_FALSE(has(kLatest));
    expectUpgradeQuestions(4);
}

TEST_F(UpdateCheckTest, SameVersionCleansUpWithoutAQuestion) {
    writeFile(kInstalled, "4.0.5.2\r\n");
    writeFile(kLatest, "\"4.0.5.2\"\r\n");

    EXPECT_EQ(New_Version_Check(), QStringLiteral("4.0.5.2"));

    EXPECT_TRUE(ui->asked().empty());
    EXPECT_FALSE(has(kLatest));  // no server file to fetch again
    EXPECT_TRUE(has(kInstalled));
}

// Versions are compared part by part: 1 equals 1, then 10 is greater than 9. As text, 1.10 would
// sort before 1.9 and the update would be missed.
TEST_F(UpdateCheckTest, VersionsCompareAsNumbers) {
    // 1.10 comes after 1.9, though it is the smaller text.
    writeFile(kInstalled, "1.9");
    writeFile(kLatest, "1.10");
    ui->msg(kFirstQuestion, mb::Yes, QStringLiteral("Dalu Tellora Upgrade Program"), 36);
    EXPECT_EQ(checkAndDownload(), kUpdateMarker);
    ui->verifyDone();

    // An older version is not offered; its file stays.
    writeFile(kInstalled, "1.10");
    writeFile(kLatest, "1.9");
    // No answer is queued for this check, and the count of 1 below is still the question from the
    // first half.
    EXPECT_EQ(checkAndDownload(), QStringLiteral("1.9"));
    expectUpgradeQuestions(1);
    EXPECT_EQ(contents(kLatest), "1.9");
    EXPECT_TRUE(has(kInstalled));
}

// Without the installed-version file the check still returns the 9.0 it found, but removes that
// file and does not fetch the 9.9 from the server.
TEST_F(UpdateCheckTest, MissingInstalledVersionFileTurnsTheNotificationsOff) {
    server.putFile(kLatest, "9.9");
    writeFile(kLatest, "9.0");  // left by an earlier start

    EXPECT_EQ(checkAndDownload(), QStringLiteral("9.0"));

    EXPECT_TRUE(ui->asked().empty());
    EXPECT_FALSE(has(kLatest));
    EXPECT_TRUE(shell->urls.isEmpty());
}

// The installed-version file exists here but holds nothing. No version can be compared, so 9.9 is
// returned without a question and its file is removed.
TEST_F(UpdateCheckTest, EmptyInstalledVersionFileAsksNothing) {
    writeFile(kInstalled, "");
    writeFile(kLatest, "9.9");

    EXPECT_EQ(New_Version_Check(), QStringLiteral("9.9"));

    EXPECT_TRUE(ui->asked().empty());
    EXPECT_FALSE(has(kLatest));
}

TEST_F(UpdateCheckTest, EmptyOrGarbageVersionOnTheServerIsNoNewerVersion) {
    // The array with the explicit length 4 begins with a zero byte; built from the literal alone
    // it would end there and be empty.
    const QByteArray bodies[] = {
        "",     "\r\n",    "   ", "not a version", "<html><body>404</body></html>", QByteArray("\x00\x01\xff\xfe", 4),
        "4..0", "4.0-beta"};
    writeFile(kInstalled, "3");
    for (const QByteArray& body : bodies) {
        SCOPED_TRACE(body.toStdString());
        server.putFile(kLatest, body);
        // This check still compares what the previous round left in the folder; the new body
        // arrives only with the download at its end. That is why a second check is needed for the
        // body to be read as a version.
        EXPECT_NO_THROW(checkAndDownload());  // fetches the body
        EXPECT_NO_THROW(checkAndDownload());  // compares it
        EXPECT_TRUE(ui->asked().empty());
        EXPECT_TRUE(has(kInstalled));
    }
}

// The unreadable side is the installed one this time: with no number to compare against, 4 does
// not count as newer.
TEST_F(UpdateCheckTest, GarbageInstalledVersionAsksNothing) {
    writeFile(kInstalled, "installed today");
    writeFile(kLatest, "4");
    EXPECT_EQ(New_Version_Check(), QStringLiteral("4"));
    EXPECT_TRUE(ui->asked().empty());
}

TEST_F(UpdateCheckTest, ServerDownAsksNothingAndLeavesTheFolderAlone) {
    writeFile(kInstalled, "3");
    ctx->settings().Update_Server_Port = FtpServer::closedPort();

    EXPECT_EQ(checkAndDownload(), QString());

    EXPECT_TRUE(ui->asked().empty());
    EXPECT_FALSE(has(kLatest));
    EXPECT_TRUE(has(kInstalled));
}

// The server runs and accepts the login, but putFile was not called, so the transfer itself is
// what fails.
TEST_F(UpdateCheckTest, MissingFileOnTheServerAsksNothing) {
    writeFile(kInstalled, "3");
    EXPECT_EQ(checkAndDownload(), QString());
    EXPECT_TRUE(ui->asked().empty());
    EXPECT_FALSE(has(kLatest));
}

// The file is on the server, so only the refused login can keep it out of the folder.
TEST_F(UpdateCheckTest, WrongPasswordFetchesNothing) {
    writeFile(kInstalled, "3");
    server.putFile(kLatest, "4");
    ctx->settings().Update_Server_Password = QStringLiteral("wrong");

    EXPECT_EQ(checkAndDownload(), QString());

    EXPECT_TRUE(ui->asked().empty());
    EXPECT_FALSE(has(kLatest));
}

// The body starts with a valid newer version and is 3 + 65536 = 65539 bytes long. It must be
// refused for its size, without leaving the first part in the folder, where the next check would
// read it as 4.
TEST_F(UpdateCheckTest, OversizedVersionFileIsRefused) {
    writeFile(kInstalled, "3");
    server.putFile(kLatest, "4\r\n" + QByteArray(64 * 1024, 'x'));

    EXPECT_EQ(checkAndDownload(), QString());

    EXPECT_TRUE(ui->asked().empty());
    EXPECT_FALSE(has(kLatest));
}

TEST_F(UpdateCheckTest, DisabledCheckDoesNothing) {
    writeFile(kInstalled, "3");
    server.putFile(kLatest, "4");
    ctx->settings().Update_Check_Enabled = false;

    EXPECT_EQ(checkAndDownload(), QString());

    EXPECT_TRUE(ui->asked().empty());
    EXPECT_FALSE(has(kLatest));
}

TEST_F(UpdateCheckTest, TheLoginIsNeverWrittenToTheProgramFolder) {
    writeFile(kInstalled, "3");
    server.putFile(kLatest, "4");
    earlierStart();
    ui->msg(kFirstQuestion, mb::No, QStringLiteral("Dalu Tellora Upgrade Program"), 36)
        .msg(kSecondQuestion, mb::No, QStringLiteral("Dalu Tellora Upgrade Program"), 36);
    checkAndDownload();
    ui->verifyDone();

    const QByteArray password = FtpServer::kPassword;
    // QDir::Files alone leaves hidden files out, so the Hidden flag is needed to search everything
    // below the folder.
    QDirIterator it(folder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // A file that cannot be opened would read as empty and pass the search for the password,
        // hence the fatal check.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_FALSE(f.readAll().contains(password)) << path.toStdString();
        EXPECT_FALSE(path.endsWith(u".cmd", Qt::CaseInsensitive)) << path.toStdString();
    }
    for (const auto& p : ui->asked()) EXPECT_FALSE(p.text.contains(QString::fromUtf8(password)));
}

// The error text must say something, yet not repeat the password. The password is an unusual
// phrase so that it cannot turn up in a message by chance.
TEST_F(UpdateCheckTest, FailedDownloadNamesNoLogin) {
    update::FtpRequest req;
    req.host = QStringLiteral("127.0.0.1");
    req.port = server.port();
    req.account = QString::fromUtf8(FtpServer::kUser);
    req.password = QStringLiteral("wrong-and-secret");
    req.remoteFile = kLatest;
    const update::FtpResult r = update::ftpDownload(req);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_FALSE(r.error.contains(u"wrong-and-secret"));
}

// Strings that hold more than a host name: a login before the at sign, a path after the slash, and
// a space inside.
TEST_F(UpdateCheckTest, HostThatIsNotAHostNameIsRefused) {
    for (const QString& host :
         {QStringLiteral("user:pw@127.0.0.1"), QStringLiteral("127.0.0.1/x"), QStringLiteral("bad host")}) {
        update::FtpRequest req;
        req.host = host;
        req.port = server.port();
        req.remoteFile = kLatest;
        EXPECT_FALSE(update::ftpDownload(req).ok) << host.toStdString();
    }
}

TEST_F(UpdateCheckTest, UnwritableVersionFileEndsTheCheckAndTheMainWindowOpens) {
    writeFile(kInstalled, "");
    // mkpath creates a directory under the name of the version file with another one inside it. A
    // directory that is not empty resists removal, which the check reports as PermissionDenied.
    ASSERT_TRUE(QDir(folder()).mkpath(kLatest + QStringLiteral("/held")));  // cannot be removed

    try {
        New_Version_Check();
        ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), err::PermissionDenied);
    }

    // Showing the form runs the check as well. Here the same error must stay inside the start: the
    // window loads, nothing is asked and the program does not quit.
    form<frmDataEnv>().show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui->asked().empty());
    EXPECT_TRUE(form<frmDataEnv>().isLoaded());
    EXPECT_EQ(processes->quits, 0);
}

TEST_F(UpdateCheckTest, ADownloadThatCannotBePutInPlaceLeavesTheFolderAsItWas) {
    writeFile(kInstalled, "3");
    server.putFile(kLatest, "4");
    // The directory occupies the name the downloaded file needs. The failure happens in the
    // background download, so the check itself does not throw.
    ASSERT_TRUE(QDir(folder()).mkdir(kLatest));

    EXPECT_NO_THROW(checkAndDownload());

    EXPECT_TRUE(QFileInfo(folder() + u'/' + kLatest).isDir());
    EXPECT_TRUE(ui->asked().empty());
}

// The form runs the check while it is being shown; on acceptance the program is asked to quit once
// and the form does not stay loaded.
TEST_F(UpdateCheckTest, AcceptedUpdateEndsTheProgramBeforeTheMainWindowIsUsed) {
    writeFile(kInstalled, "3");
    server.putFile(kLatest, "4");
    earlierStart();
    ui->msg(kFirstQuestion, mb::Yes, QStringLiteral("Dalu Tellora Upgrade Program"), 36);

    form<frmDataEnv>().show();
    QCoreApplication::processEvents();

    ui->verifyDone();
    EXPECT_EQ(shell->urls, QStringList{kWebSite});
    EXPECT_EQ(processes->quits, 1);
    EXPECT_FALSE(form<frmDataEnv>().isLoaded());
}

}  // namespace

namespace {

// A server on loopback that takes connections and never says a word: the
// operating system accepts them into the queue, nobody answers.
class SilentServer {
public:
    // The zeroed address leaves the port at 0, which lets the system choose a free one;
    // getsockname then reads it back. If a step fails, port_ stays 0, so callers assert that
    // port() is above 0.
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(fd_, 8) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        port_ = ntohs(a.sin_port);
    }
    ~SilentServer() {
        // Closing the listening socket also drops the connections waiting in its queue, which is
        // what releases a client still waiting for a greeting.
        if (fd_ >= 0) ::close(fd_);
    }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// The server is asked in the background: with one that never answers, the
// check ends and the main window comes up while the download still waits.
TEST_F(UpdateCheckTest, TheMainWindowComesUpWithoutWaitingForTheServer) {
    writeFile(kInstalled, "3");
    writeFile(kLatest, "4");  // downloaded by an earlier start
    // Held by pointer so that the test can close the server midway, while the download is waiting
    // on it.
    auto silent = std::make_unique<SilentServer>();
    ASSERT_GT(silent->port(), 0);
    ctx->settings().Update_Server_Port = silent->port();
    ui->msg(kFirstQuestion, mb::No, QStringLiteral("Dalu Tellora Upgrade Program"), 36)
        .msg(kSecondQuestion, mb::No, QStringLiteral("Dalu Tellora Upgrade Program"), 36);

    form<frmDataEnv>().show();
    QCoreApplication::processEvents();

    ui->verifyDone();  // the file already there was compared
    EXPECT_TRUE(form<frmDataEnv>().isLoaded());
    // Still running after the window is loaded: this proves the start did not wait for the answer.
    EXPECT_TRUE(update::versionDownloadRunning());
    silent.reset();  // the server goes away; the download gives up
    update::waitForVersionDownload();
    EXPECT_FALSE(has(kLatest));
}

TEST(ResponsiveDownloadTest, ASilentServerEndsWithinTheBoundWhileTheWindowsGoOnPainting) {
    SilentServer silent;
    ASSERT_GT(silent.port(), 0);
    update::FtpRequest req;
    req.host = QStringLiteral("127.0.0.1");
    req.port = silent.port();
    req.account = QStringLiteral("someone");
    req.password = QStringLiteral("secret");
    req.remoteFile = QStringLiteral("Current_Dalu_Tellora_Version.txt");
    // Shorter than the default, to keep the test brief; the server does not answer, so the
    // download can end only by giving up.
    req.totalTimeoutMs = 1500;

    // Stands in for the splash window's paint events: it fires only when the
    // user-interface thread goes on handling events during the wait.
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(10);

    const update::FtpResult got = update::ftpDownloadResponsive(req);
    tick.stop();
    EXPECT_FALSE(got.ok);
    EXPECT_FALSE(got.error.isEmpty());
    EXPECT_FALSE(got.error.contains(u"secret"));
    // A 10 ms timer could fire about 150 times in 1500 ms. Asking for just one tick keeps the test
    // from failing on a slow machine, yet a blocked event loop would still give 0.
    EXPECT_GT(ticks, 0);

    // The bound the update check uses is a few seconds.
    const update::FtpRequest defaults;
    EXPECT_LE(defaults.totalTimeoutMs, 5000);
    // Connecting is one part of the whole transfer, so a longer limit for it could not take
    // effect.
    EXPECT_LE(defaults.connectTimeoutMs, defaults.totalTimeoutMs);
}

}  // namespace
