#include "update/UpdateCheck.h"

#include <QFile>

#include "platform/AppError.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/Ui.h"
#include "update/FtpDownload.h"
#include "update/VersionCheck.h"
#include "update/VersionFile.h"
#include "update/VersionNumber.h"

namespace orv::update {

namespace {

const QString kSource = QStringLiteral("New_Version_Check");

void removeIfExists(const QString& path) {
    if (QFile::exists(path) && !QFile::remove(path))
        throw AppError(err::PermissionDenied, kSource, QStringLiteral("Cannot delete %1").arg(path));
}

// Fetches the server's version file into the program folder. A server that
// cannot be reached, refuses the login or sends something too large leaves
// the folder as it was.
void fetchLatestVersion(const QString& programFolder, const Settings& s) {
    if (s.Update_Server_Host.trimmed().isEmpty()) return;
    FtpRequest req;
    req.host = s.Update_Server_Host;
    req.port = s.Update_Server_Port;
    req.account = s.Update_Server_Account;
    req.password = s.Update_Server_Password;
    req.remoteFile = kLatestVersionFile;
    req.maxBytes = kVersionFileCap;
    const FtpResult got = ftpDownloadResponsive(req);
    if (!got.ok) return;
    fs::writeFileAtomic(programFolder + u'/' + kLatestVersionFile, got.data);
}

}  // namespace

QString runVersionCheck(const QString& programFolder, const Settings& s, Shell& shell, Ui& ui) {
    if (!s.Update_Check_Enabled) return {};
    const QString latestPath = programFolder + u'/' + kLatestVersionFile;
    const QString installedPath = programFolder + u'/' + kInstalledVersionFile;

    // Without the installed version file the notifications are off: nothing
    // would be asked, so the server is not asked either.
    if (QFile::exists(installedPath)) fetchLatestVersion(programFolder, s);

    QString latest = readFirstItem(latestPath);
    const QString installed = readFirstItem(installedPath);

    if (installed.isEmpty() || isSameVersion(latest, installed)) {
        removeIfExists(latestPath);
        return latest;
    }
    if (latest.isEmpty() || !isNewer(latest, installed)) return latest;

    if (ui.MsgBox(kNewVersionQuestion, mb::YesNo | mb::Question, kUpgradeTitle) == mb::Yes) {
        latest = kUpdateMarker;
        // The patch update is downloaded from the maker's web site.
        if (!shell.openUrl(s.Web_Site_Host))
            ui.MsgBox(QStringLiteral("The web site %1 could not be opened. Please download the patch update "
                                       "from there.")
                            .arg(s.Web_Site_Host),
                        mb::Exclamation, kUpgradeTitle);
        removeIfExists(latestPath);
        return latest;
    }
    removeIfExists(latestPath);
    const QString second = kNoNotificationQuestionStart + s.Web_Site_Host + kNoNotificationQuestionEnd;
    if (ui.MsgBox(second, mb::YesNo | mb::Question, kUpgradeTitle) == mb::Yes) removeIfExists(installedPath);
    return latest;
}

}  // namespace orv::update
