#pragma once

#include <QString>

#include "dictionary/FolderLayout.h"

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

}  // namespace orv
