#pragma once

namespace orv::db {
class Connection;
}

namespace orv::reverse {

// Fills every reverse table that holds no row from the entries of ENGYOR,
// in entry order, exactly as saving each entry as a new one would (the
// user language's table with its own upkeep), quietly, and runs the save's
// clean-up once at the end. Runs on the caller's connection inside the
// caller's transaction. Returns the number of tables filled.
int fillEmptyReverseTables(const db::Connection& c);

}  // namespace orv::reverse
