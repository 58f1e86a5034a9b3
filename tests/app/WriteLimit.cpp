/*
 * Puts a shim in front of SQLite's default VFS so that one database file cannot grow past a set
 * size: a write reaching beyond it fails as a full disk or kills the process. The constructor
 * records the file and its limit and registers the shim as default. Connections opened afterwards
 * go through xOpen, which wraps the chosen file and passes other files straight on. Calls on the
 * wrapped file are forwarded to SQLite's own file, with xWrite checking the limit first. One
 * static state serves the callbacks and the class, so it holds one limit at a time.
 */
#include "app/WriteLimit.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <csignal>
#include <cstring>
#include <string>

namespace orv::test {

namespace {

// Static rather than a member, because SQLite keeps the address of `shim` while it is registered
// and in connections opened through it, which may outlive the WriteLimit.
struct State {
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs shim{};
    std::string name;  // the limited file, as SQLite names it
    // The highest end offset a write may reach, not a total of bytes written: rewriting existing
    // pages uses none of it.
    sqlite3_int64 limit = 0;
    WriteLimit::Then then = WriteLimit::Then::DiskFull;
    bool reached = false;
    bool installed = false;
};

State& state() {
    static State s;
    return s;
}

// The limited file: SQLite's own file right behind this header.
struct LimitedFile {
    sqlite3_file base;
    sqlite3_file* real;
};

// Valid only for files that xOpen wrapped; other files have no LimitedFile header.
sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<LimitedFile*>(f)->real; }

int xWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    State& s = state();
    // With a limit of 12288, 4096 bytes at offset 8192 end exactly there and pass; the next 4096
    // at 12288 would end at 16384 and are refused whole, with nothing written.
    if (offset + amount > s.limit) {
        s.reached = true;
        // SIGKILL cannot be caught, so no rollback, close or destructor runs and the files stay as
        // they were before this write.
        if (s.then == WriteLimit::Then::Kill) std::raise(SIGKILL);
        return SQLITE_FULL;
    }
    return real(f)->pMethods->xWrite(real(f), data, amount, offset);
}

int xClose(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int xRead(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return real(f)->pMethods->xRead(real(f), data, amount, offset);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); }
int xSync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int xLock(sqlite3_file* f, int lock) { return real(f)->pMethods->xLock(real(f), lock); }
int xUnlock(sqlite3_file* f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); }
int xCheckReservedLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int xFileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int xSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** p) {
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, p);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int xShmUnmap(sqlite3_file* f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); }
int xFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** p) {
    return real(f)->pMethods->xFetch(real(f), offset, amount, p);
}
int xUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) { return real(f)->pMethods->xUnfetch(real(f), offset, p); }

// Version 3 tells SQLite that the shared memory and fetch methods are present; forwarding them
// needs the real file to offer them too.
const sqlite3_io_methods kMethods = {3,         xClose,   xRead,        xWrite,     xTruncate,
                                     xSync,     xFileSize, xLock,       xUnlock,    xCheckReservedLock,
                                     xFileControl, xSectorSize, xDeviceCharacteristics, xShmMap, xShmLock,
                                     xShmBarrier, xShmUnmap, xFetch,    xUnfetch};

int xOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    State& s = state();
    // The name is null for some temporary files. Journal and WAL files lack the main database
    // flag, so their writes are not limited.
    const bool limited = name && (flags & SQLITE_OPEN_MAIN_DB) && s.name == name;
    if (!limited) return s.real->xOpen(s.real, name, f, flags, outFlags);
    auto* file = reinterpret_cast<LimitedFile*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // SQLite calls xClose whenever pMethods is set, even after a failed open, so it stays null
    // until the real open succeeds.
    file->base.pMethods = nullptr;
    const int rc = s.real->xOpen(s.real, name, file->real, flags, outFlags);
    if (rc == SQLITE_OK) file->base.pMethods = &kMethods;
    return rc;
}

// The real VFS is handed itself, not the shim, as it may read its own fields such as pAppData,
// which the shim leaves null.
int xDelete(sqlite3_vfs*, const char* name, int syncDir) { return state().real->xDelete(state().real, name, syncDir); }
int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return state().real->xAccess(state().real, name, flags, out);
}
int xFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return state().real->xFullPathname(state().real, name, n, out);
}
void* xDlOpen(sqlite3_vfs*, const char* name) { return state().real->xDlOpen(state().real, name); }
void xDlError(sqlite3_vfs*, int n, char* out) { state().real->xDlError(state().real, n, out); }
void (*xDlSym(sqlite3_vfs*, void* h, const char* sym))(void) { return state().real->xDlSym(state().real, h, sym); }
void xDlClose(sqlite3_vfs*, void* h) { state().real->xDlClose(state().real, h); }
int xRandomness(sqlite3_vfs*, int n, char* out) { return state().real->xRandomness(state().real, n, out); }
int xSleep(sqlite3_vfs*, int us) { return state().real->xSleep(state().real, us); }
int xCurrentTime(sqlite3_vfs*, double* t) { return state().real->xCurrentTime(state().real, t); }
int xGetLastError(sqlite3_vfs*, int n, char* out) { return state().real->xGetLastError(state().real, n, out); }
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) { return state().real->xCurrentTimeInt64(state().real, t); }

}  // namespace

WriteLimit::WriteLimit(const QString& path, Then then, qint64 room) {
    sqlite3_initialize();
    State& s = state();
    // Looked up before the shim is registered; afterwards the default would be the shim, and its
    // calls would go round in circles.
    s.real = sqlite3_vfs_find(nullptr);
    // The file must already exist, since canonicalFilePath resolves only existing paths. Links are
    // resolved to match the full name SQLite passes to xOpen.
    s.name = QFileInfo(path).canonicalFilePath().toStdString();
    s.limit = QFileInfo(path).size() + room;
    s.then = then;
    s.reached = false;
    // Version 2 covers the fields up to xCurrentTimeInt64, so SQLite does not look at the null
    // system call entries. szOsFile makes room for the header plus the real file behind it.
    s.shim = sqlite3_vfs{.iVersion = 2,
                         .szOsFile = int(sizeof(LimitedFile)) + s.real->szOsFile,
                         .mxPathname = s.real->mxPathname,
                         .pNext = nullptr,
                         .zName = "write-limit",
                         .pAppData = nullptr,
                         .xOpen = xOpen,
                         .xDelete = xDelete,
                         .xAccess = xAccess,
                         .xFullPathname = xFullPathname,
                         .xDlOpen = xDlOpen,
                         .xDlError = xDlError,
                         .xDlSym = xDlSym,
                         .xDlClose = xDlClose,
                         .xRandomness = xRandomness,
                         .xSleep = xSleep,
                         .xCurrentTime = xCurrentTime,
                         .xGetLastError = xGetLastError,
                         .xCurrentTimeInt64 = xCurrentTimeInt64,
                         .xSetSystemCall = nullptr,
                         .xGetSystemCall = nullptr,
                         .xNextSystemCall = nullptr};
    // The 1 makes the shim the default; connections already open keep their earlier VFS and are
    // not limited.
    s.installed = sqlite3_vfs_register(&s.shim, 1) == SQLITE_OK;
}

WriteLimit::~WriteLimit() {
    State& s = state();
    if (s.installed) sqlite3_vfs_unregister(&s.shim);
    s.installed = false;
}

bool WriteLimit::reached() const { return state().reached; }

}  // namespace orv::test
