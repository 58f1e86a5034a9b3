#pragma once

#include <QString>
#include <memory>

#include "dictionary/FolderLayout.h"

namespace orv {

// Makes a program folder ready for a run: creates it and its media folders
// when missing, creates the database with the sample dictionary when there is
// none, and refuses, with a message for the user and without touching
// anything, a folder it cannot write or a database file it cannot use.
namespace db {
class PageCheck;
}

struct FolderCheck {
    bool ok = false;
    bool created = false;  // a new database was made and seeded
    QString message;       // why the program cannot start
    // The dictionary file cannot be written: the run may look things up but
    // saves nothing; `notice` tells the user so once, at the start.
    bool readOnly = false;
    QString notice;
    // The check of the file's pages, still running when the file needed no
    // write to be opened; hand it to the data environment, which waits for
    // its verdict before the dictionary is used (null: already checked).
    std::shared_ptr<db::PageCheck> pages;
};

FolderCheck prepareProgramFolder(const QString& folder);

// The user's data folder, used when no --data option names one.
QString defaultProgramFolder();

}  // namespace orv
