#pragma once

#include <QString>

#include "platform/Settings.h"

namespace orv {
class Shell;
class Ui;
}

namespace orv::update {

inline const QString kUpgradeTitle = QStringLiteral("Dalu Tellora Upgrade Program");
inline const QString kNewVersionQuestion = QStringLiteral(
    "A New Version of Dalu Tellora is Available for your Update,   Select Yes to Proceed or No to Cancel ");
// The second question; the web site's host name goes between the two halves.
inline const QString kNoNotificationQuestionStart = QStringLiteral(
    "Select Yes NOT TO GET PATCH UPDATE notification to your version of Dalu, Note: you have to perform Patch "
    "Update by downloading from ");
inline const QString kNoNotificationQuestionEnd = QStringLiteral(" website,   Select Yes to Proceed or No to Cancel ");

// The new-version check over an explicit program folder, settings and shell;
// the questions go through the Ui service.
//
// Compares the server's version file that an earlier start downloaded into
// the program folder with the installed version file "VerLog.txt", as dotted
// numbers; nothing waits for the network. A newer one is offered; accepting
// opens the web site where the patch update is downloaded and returns the
// update marker, refusing offers to turn the notifications off. Unless the
// update was accepted or the notifications are off (no installed version
// file), the download of the server's file for the next start then begins in
// the background (VersionDownload.h). Returns the latest-version text, or the
// update marker.
//
// Raises AppError 70 when the program folder cannot be written.
QString runVersionCheck(const QString& programFolder, const Settings& settings, Shell& shell, Ui& ui);

}  // namespace orv::update
