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

// The two halves of that check. The shape (the file's header, every table
// and column) costs a few pages; the pages (every page read once) cost
// several times a read of the whole file, so a start may run them beside its
// other work, before anything is written (see opensWithoutWriting). Both
// look at the file without writing it or making files beside it; a page
// check whose file changed while it was read (another copy may write it
// meanwhile) reads it again with the usual locks before it refuses it.
// A rollback journal left by a write that was cut short is played back
// first, so the checks see the file as it was before that write.
QString checkDictionaryShape(const QString& path);
QString checkDictionaryPages(const QString& path);

// True when using the file needs no write first: it is in write-ahead mode
// and in the current format, or in an earlier one read as it is when the
// file is not `writable` (and no cut-short write waits to be undone), so
// nothing is changed before its pages are known to be sound.
bool opensWithoutWriting(const QString& path, bool writable = true);

// What an SQLite result code means for the user, in plain words; used for
// messages about a database that cannot be opened.
QString plainDatabaseProblem(int sqliteCode);

}  // namespace orv::db
