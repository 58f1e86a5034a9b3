/*
 * Hands documents, web addresses and programs to the desktop through Qt, with checks in front. SEx
 * resolves a path against the program folder and passes the result to openMediaDocument, which
 * tests that the file exists, then that it is no program, before it calls the shell. Callers tell
 * success by a value above 32.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "platform/AppError.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace orv {

bool DesktopShell::openDocument(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

bool DesktopShell::openUrl(const QString& url) {
    // The scheme is tested after Qt has completed the input: "example.org" becomes an http address
    // and passes, while a local path becomes a file address and is refused.
    const QUrl u = QUrl::fromUserInput(url);
    if (!u.isValid() || (u.scheme() != u"http" && u.scheme() != u"https")) return false;
    return QDesktopServices::openUrl(u);
}

bool DesktopShell::startProgram(const QString& program, const QStringList& args) {
    return QProcess::startDetached(program, args);
}

bool isExecutableFile(const QString& path) {
    static const QStringList kRefused = {QStringLiteral("sh"),       QStringLiteral("bash"), QStringLiteral("bat"),
                                         QStringLiteral("cmd"),      QStringLiteral("exe"),  QStringLiteral("com"),
                                         QStringLiteral("desktop"),  QStringLiteral("py"),   QStringLiteral("pl"),
                                         QStringLiteral("vbs"),      QStringLiteral("js"),   QStringLiteral("jar"),
                                         QStringLiteral("appimage"), QStringLiteral("run"),  QStringLiteral("bin")};
    // Either sign is enough, so a script without the execute permission is still refused by its
    // suffix, in capitals too.
    const QFileInfo fi(path);
    return fi.isExecutable() || kRefused.contains(fi.suffix().toLower());
}

long SEx(Shell& shell, const QString& programFolder, const QString& strFile, const QString& /*strPath*/,
         const QString& /*strCommand*/) {
    QString file = strFile;
    // The size test keeps a lone quote, which is both first and last character, from counting as a
    // quoted path.
    if (file.size() >= 2 && file.startsWith(u'"') && file.endsWith(u'"')) file = file.mid(1, file.size() - 2);
    const auto media = fs::MediaFile::fromFullPath(fs::PathResolver(programFolder), file);
    if (!media) return 2;
    return openMediaDocument(shell, ui(), *media);
}

long openMediaDocument(Shell& shell, Ui& ui, const fs::MediaFile& file) {
    if (!file.exists()) return file.error() == err::PathNotFound ? 3 : 2;
    if (isExecutableFile(file.realPath())) {
        ui.MsgBox(QStringLiteral("\"%1\" is a program or script and is not opened.")
                      .arg(QFileInfo(file.realPath()).fileName()),
                  mb::Exclamation);
        return 5;
    }
    // 42 is merely a value above 32; 31 falls below that limit and so reports failure.
    return shell.openDocument(file.realPath()) ? 42 : 31;
}

}  // namespace orv
