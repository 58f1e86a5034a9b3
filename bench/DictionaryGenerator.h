#pragma once

#include <QString>

#include "platform/Database.h"

namespace orv::bench {

// Number of entries the benchmarks use: ORVANTI_BENCH_ENTRIES, else 100000.
int benchEntries();

// Creates a program folder at `folder` holding a dictionary of `n` made-up
// entries that look like real ones: English phrases of two to four words,
// Yoruba, Igbo and Hausa texts with tone marks and underdots, one or two
// alternatives each, categories, descriptions, keys and default recording
// paths. About one entry in fifty has a Yoruba alternative holding "ọmọ".
void generateDictionary(const QString& folder, int n);

// A program folder at `folder` with its media folders and an empty
// dictionary, open for filling without waiting for the disk at every write.
db::Connection newDictionary(const QString& folder);

// One dictionary of benchEntries() entries for the whole benchmark run, made
// on first use in a temporary folder; returns that program folder.
const QString& sharedDictionary();

}  // namespace orv::bench
