#pragma once

namespace orv::db {

// Sets SQLite up for this process, once, before its first connection; every
// way this program opens a database file calls it first. What it sets holds
// for all connections and can only be set before SQLite starts, so a process
// that started SQLite some other way keeps SQLite's own settings.
void setUpSqlite();

// The number of page-cache lines of the pool setUpSqlite() sets aside, each
// for one page of a file with pages of kPoolPageSize bytes.
inline constexpr int kPoolLines = 2048;
inline constexpr int kPoolPageSize = 4096;

}  // namespace orv::db
