#pragma once

#include <QString>
#include <QStringList>

namespace orv {

class Ui;

namespace fs {
class MediaFile;
}

// Documents are opened with the desktop's default handler and programs are
// started from an argument vector, never through a shell command line.
class Shell {
public:
    virtual ~Shell() = default;
    virtual bool openDocument(const QString& path) = 0;
    virtual bool openUrl(const QString& url) = 0;
    virtual bool startProgram(const QString& program, const QStringList& args) = 0;
};

class DesktopShell : public Shell {
public:
    bool openDocument(const QString& path) override;
    bool openUrl(const QString& url) override;
    bool startProgram(const QString& program, const QStringList& args) override;
};

// True for files that would run code when "opened": scripts, executables and
// desktop launchers. They are never opened from the dictionary.
bool isExecutableFile(const QString& path);

// Opens a document of the program folder with the desktop's default handler.
// `strFile` is a full path, optionally in double quotes. Only existing files
// inside `programFolder` are opened; programs and scripts are refused with a
// message. Returns a value above 32 on success and a small error code
// otherwise (2 file not found, 5 refused), like the shell call it replaces.
long SEx(Shell& shell, const QString& programFolder, const QString& strFile, const QString& strPath,
         const QString& strCommand);

// The same for a media file already resolved: opens it when it exists and
// is no program or script (telling the user through `ui` when it is one).
// Returns what SEx returns.
long openMediaDocument(Shell& shell, Ui& ui, const fs::MediaFile& file);

}  // namespace orv
