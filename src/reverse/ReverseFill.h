#pragma once

#include <QtGlobal>
#include <functional>

namespace orv::db {
class Connection;
}

namespace orv::reverse {

// How far a fill has come: entries read of all, called now and then; the
// last call has done == total.
using FillProgress = std::function<void(qint64 done, qint64 total)>;

// Fills every reverse table that holds no row from the entries of ENGYOR,
// in entry order, with exactly the rows that saving each entry as a new one
// would leave (the user language's table with its own upkeep), quietly, and
// runs the save's clean-up once at the end. Runs on the caller's connection
// inside the caller's transaction. Returns the number of tables filled.
//
// Each word's row is built in memory and written once: the cost follows the
// entries, however many meanings a common word collects.
int fillEmptyReverseTables(const db::Connection& c, const FillProgress& progress = {});

}  // namespace orv::reverse
