#pragma once

#include <QString>

namespace orv::bench {

// Every column of every entry of the dictionary at `databasePath` read
// the fastest plain way (see RawEntries.cpp); returns the rows read, -1 when
// the file cannot be read.
long readEntriesRaw(const QString& databasePath);

}  // namespace orv::bench
