#pragma once

#include <QString>

namespace orv::db {

// Checks a dictionary file that already exists before anything writes to
// it: it must be a database SQLite can read, its pages must be sound, and it
// must hold the entry table and the four reverse tables with every column the
// program reads or writes. The file is opened read-only, so a refused file
// stays as it was. Returns "" when the file can be used, else a message for
// the user that names the file and what is wrong with it.
QString checkDictionaryFile(const QString& path);

// What an SQLite result code means for the user, in plain words; used for
// messages about a database that cannot be opened.
QString plainDatabaseProblem(int sqliteCode);

}  // namespace orv::db
