#include "update/UpdateCheck.h"

#include <QFile>

#include "platform/AppError.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/Ui.h"
#include "update/VersionCheck.h"
#include "update/VersionDownload.h"
#include "update/VersionFile.h"
#include "update/VersionNumber.h"

namespace orv::update {

namespace {

const QString kSource = QStringLiteral("New_Version_Check");

void removeIfExists(const QString& path) {
    if (QFile::exists(path) && !QFile::remove(path))
        throw AppError(err::PermissionDenied, kSource, QStringLiteral("Cannot delete %1").arg(path));
}

// Compares the version file an earlier start downloaded with the installed
// one and asks the questions.
QString compareVersions(const QString& programFolder, const Settings& s, Shell& shell, Ui& ui) {
    const QString latestPath = programFolder + u'/' + kLatestVersionFile;
    const QString installedPath = programFolder + u'/' + kInstalledVersionFile;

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

}  // namespace

QString runVersionCheck(const QString& programFolder, const Settings& s, Shell& shell, Ui& ui) {
    if (!s.Update_Check_Enabled) return {};
    const QString latest = compareVersions(programFolder, s, shell, ui);
    // The next start compares what this download brings. Without the
    // installed version file the notifications are off and the server is not
    // asked; an accepted update ends the run.
    if (latest != kUpdateMarker && QFile::exists(programFolder + u'/' + kInstalledVersionFile))
        startVersionDownload(programFolder, s);
    return latest;
}

}  // namespace orv::update
