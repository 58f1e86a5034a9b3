#pragma once

namespace orv::db {
class Connection;
}

namespace orv::text {

// Brings the stored search keys of a dictionary written before the fold
// tables learned the dotted e, s and n and the removal of combining marks up
// to date: every key of an entry whose text holds one of those letters or
// marks is written again as a save would write it; no other key is touched.
// Runs on the caller's connection inside the caller's transaction (the
// schema upgrade's). Returns the number of entries rewritten.
int refreshSearchKeys(const db::Connection& c);

}  // namespace orv::text
