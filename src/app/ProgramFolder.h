#pragma once

#include <QString>

namespace orv {

// Makes a program folder ready for a run: creates it and its media folders
// when missing, creates the database with the sample dictionary when there is
// none, and refuses, with a message for the user and without touching
// anything, a folder it cannot write or a database file it cannot use.
struct FolderCheck {
    bool ok = false;
    bool created = false;  // a new database was made and seeded
    QString message;       // why the program cannot start
};

FolderCheck prepareProgramFolder(const QString& folder);

// The user's data folder, used when no --data option names one.
QString defaultProgramFolder();

// The media folders of the layout, relative to the program folder.
QStringList mediaFolders();

// The blank recording template, as stored paths name it.
inline const char* kRecordingTemplate = "\\sound\\myvoice.wav";

}  // namespace orv
