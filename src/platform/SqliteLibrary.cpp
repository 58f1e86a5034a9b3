#include "platform/SqliteLibrary.h"

#include <sqlite3.h>

#include <cstddef>
#include <memory>

namespace orv::db {

namespace {

// The cached pages of every connection are taken from one pool that lives as
// long as the process, instead of each page being asked of the heap and given
// back when its connection closes. A connection opened later (a window's
// first translation, a search) then reuses lines that earlier connections
// already used, where fresh heap memory would first have to be supplied by
// the system page by page; the heap also stays free of the page-sized holes
// a closed connection leaves. The pool is address space taken up only as
// lines are first used (2,048 lines of a little over 4 KiB, about 9 MiB at
// most); pages beyond it, or of a file with larger pages, come from the heap
// as before.
void setAsidePageCache() {
    int header = 0;
    if (sqlite3_config(SQLITE_CONFIG_PCACHE_HDRSZ, &header) != SQLITE_OK) return;
    const int line = (kPoolPageSize + header + 7) & ~7;
    // Not initialised: the system supplies each page when a line is first used.
    static const std::unique_ptr<std::byte[]> pool(new std::byte[std::size_t(line) * kPoolLines]);
    sqlite3_config(SQLITE_CONFIG_PAGECACHE, pool.get(), line, kPoolLines);
}

}  // namespace

void setUpSqlite() {
    static const bool done = [] {
        // Memory statistics cost a process-wide lock on every allocation and
        // nothing here reads them.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        setAsidePageCache();
        return true;
    }();
    (void)done;
}

}  // namespace orv::db
