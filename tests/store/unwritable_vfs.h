#pragma once
// SQLite file systems for tests that make a save file unwritable the way a
// device does, even for root (for whom a read-only folder is no obstacle):
//
//   "escape-readonly"  as a read-only folder holding a read-only file: the
//                      file opens read-only, no journal can be made, and the
//                      shared-memory index of a write-ahead log cannot be set up
//   "escape-diskfull"  as a full disk: every write and every growth fails
//
// Both read the file as it is. registerUnwritableVfs() registers them once.

#include <sqlite3.h>

#include <cstring>

namespace store_test {

inline constexpr const char* kReadOnlyVfs = "escape-readonly";
inline constexpr const char* kDiskFullVfs = "escape-diskfull";

namespace detail {

struct Mode {
    sqlite3_vfs* real;
    int failure; // what a write answers
};

// Our file wraps the real one, which lies in the memory just after it.
struct File {
    sqlite3_file base;
    const Mode* mode;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

inline File* of(sqlite3_file* f) {
    return reinterpret_cast<File*>(f);
}

inline int xClose(sqlite3_file* f) {
    return of(f)->real()->pMethods->xClose(of(f)->real());
}
inline int xRead(sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
    return of(f)->real()->pMethods->xRead(of(f)->real(), out, n, at);
}
inline int xWrite(sqlite3_file* f, const void*, int, sqlite3_int64) {
    return of(f)->mode->failure;
}
inline int xTruncate(sqlite3_file* f, sqlite3_int64) {
    return of(f)->mode->failure;
}
inline int xSync(sqlite3_file* f, int flags) {
    return of(f)->real()->pMethods->xSync(of(f)->real(), flags);
}
inline int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return of(f)->real()->pMethods->xFileSize(of(f)->real(), size);
}
inline int xLock(sqlite3_file* f, int level) {
    return of(f)->real()->pMethods->xLock(of(f)->real(), level);
}
inline int xUnlock(sqlite3_file* f, int level) {
    return of(f)->real()->pMethods->xUnlock(of(f)->real(), level);
}
inline int xCheckReservedLock(sqlite3_file* f, int* out) {
    return of(f)->real()->pMethods->xCheckReservedLock(of(f)->real(), out);
}
inline int xFileControl(sqlite3_file* f, int op, void* arg) {
    return of(f)->real()->pMethods->xFileControl(of(f)->real(), op, arg);
}
inline int xSectorSize(sqlite3_file* f) {
    return of(f)->real()->pMethods->xSectorSize(of(f)->real());
}
inline int xDeviceCharacteristics(sqlite3_file* f) {
    return of(f)->real()->pMethods->xDeviceCharacteristics(of(f)->real());
}
// The index of a write-ahead log is a file beside the save that must be made
// and grown.
inline int xShmMap(sqlite3_file* f, int, int, int, void volatile** out) {
    *out = nullptr;
    return of(f)->mode->failure == SQLITE_FULL ? SQLITE_FULL : SQLITE_CANTOPEN;
}
inline int xShmLock(sqlite3_file*, int, int, int) {
    return SQLITE_IOERR;
}
inline void xShmBarrier(sqlite3_file*) {}
inline int xShmUnmap(sqlite3_file*, int) {
    return SQLITE_OK;
}

inline const sqlite3_io_methods kMethods = {2,
                                            xClose,
                                            xRead,
                                            xWrite,
                                            xTruncate,
                                            xSync,
                                            xFileSize,
                                            xLock,
                                            xUnlock,
                                            xCheckReservedLock,
                                            xFileControl,
                                            xSectorSize,
                                            xDeviceCharacteristics,
                                            xShmMap,
                                            xShmLock,
                                            xShmBarrier,
                                            xShmUnmap,
                                            nullptr,
                                            nullptr};

inline int xOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    const Mode* mode = static_cast<const Mode*>(vfs->pAppData);
    File* file = of(f);
    file->base.pMethods = nullptr;
    bool readOnlyFolder = mode->failure == SQLITE_READONLY;
    if (!(flags & SQLITE_OPEN_MAIN_DB) && readOnlyFolder && (flags & SQLITE_OPEN_CREATE))
        return SQLITE_CANTOPEN;
    if (readOnlyFolder && (flags & SQLITE_OPEN_READWRITE))
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    int rc = mode->real->xOpen(mode->real, name, file->real(), flags, outFlags);
    if (rc != SQLITE_OK) return rc;
    file->mode = mode;
    file->base.pMethods = &kMethods;
    return SQLITE_OK;
}

inline int xDelete(sqlite3_vfs* vfs, const char*, int) {
    return static_cast<const Mode*>(vfs->pAppData)->failure == SQLITE_READONLY ? SQLITE_IOERR_DELETE
                                                                               : SQLITE_OK;
}

} // namespace detail

inline void registerUnwritableVfs() {
    static bool done = [] {
        sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
        static detail::Mode readOnly{real, SQLITE_READONLY};
        static detail::Mode diskFull{real, SQLITE_FULL};
        static sqlite3_vfs vfs[2];
        const struct {
            const char* name;
            detail::Mode* mode;
        } kinds[] = {{kReadOnlyVfs, &readOnly}, {kDiskFullVfs, &diskFull}};
        for (int i = 0; i < 2; ++i) {
            vfs[i] = *real;
            vfs[i].iVersion = 1;
            vfs[i].szOsFile = static_cast<int>(sizeof(detail::File)) + real->szOsFile;
            vfs[i].zName = kinds[i].name;
            vfs[i].pAppData = kinds[i].mode;
            vfs[i].xOpen = detail::xOpen;
            vfs[i].xDelete = detail::xDelete;
            vfs[i].pNext = nullptr;
            sqlite3_vfs_register(&vfs[i], 0);
        }
        return true;
    }();
    (void)done;
}

} // namespace store_test
