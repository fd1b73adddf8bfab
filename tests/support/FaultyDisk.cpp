/*
 * Wraps SQLite's default file layer in one that passes calls on to it but can refuse writes,
 * opens, deletes and growth of the shared memory. The constructor remembers the default as `real`
 * and registers `faulty` in its place; the destructor reverses that. Open gives each file a
 * FaultyFile whose method table leads back here, and the file functions forward to the real file
 * held inside it. The switches and the counter are process-wide atomics, so a change made through
 * FaultyDisk also affects connections that are already open.
 */
#include "support/FaultyDisk.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace testsupport {

namespace {

// The writer thread and the test thread both go through the layer.
std::atomic<std::int64_t> writeBudget{-1};  // -1: no limit
std::atomic<bool> readOnly{false};
std::atomic<bool> sharedMemoryFull{false};
// Counts refusals in Write and ShmMap; refused opens and deletes are not added.
std::atomic<std::int64_t> refused{0};
sqlite3_vfs* real = nullptr;
sqlite3_vfs faulty;

// SQLite sees this as a plain sqlite3_file, so `base` must stay the first member for the casts to
// hold. `inner` points at the real layer's own file object, stored right behind this struct.
struct FaultyFile {
  sqlite3_file base;
  sqlite3_file* inner;
};

// The real layer must be handed its own file object, never the wrapper, so the forwarding
// functions go through here.
sqlite3_file* Inner(sqlite3_file* file) {
  return reinterpret_cast<FaultyFile*>(file)->inner;
}

int Close(sqlite3_file* file) {
  // A null method table means the real file was never opened, so there is nothing to close.
  int rc = Inner(file)->pMethods ? Inner(file)->pMethods->xClose(Inner(file)) : SQLITE_OK;
  return rc;
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  return Inner(file)->pMethods->xRead(Inner(file), buffer, amount, offset);
}

// Takes `amount` from the budget; false when the disk is full.
bool Spend(int amount) {
  // Another thread may change the budget between the load and the exchange; the exchange then
  // fails, reloads `left` and the loop checks it again. A negative budget skips the loop and is
  // left untouched.
  std::int64_t left = writeBudget.load();
  while (left >= 0) {
    if (left < amount) {
      // Dropping the rest to 0 keeps the disk full. With a budget of 5000, one write of 4096
      // leaves 904; the next 4096 is refused, and so is a later write of 100 that would still have
      // fitted.
      writeBudget = 0;
      return false;
    }
    if (writeBudget.compare_exchange_weak(left, left - amount)) return true;
  }
  return true;
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  // Checked before Spend, so a write refused as read-only uses none of the budget. This also stops
  // writes to files that were opened before the switch.
  if (readOnly) {
    ++refused;
    return SQLITE_READONLY;
  }
  if (!Spend(amount)) {
    ++refused;
    return SQLITE_FULL;
  }
  return Inner(file)->pMethods->xWrite(Inner(file), buffer, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  return Inner(file)->pMethods->xTruncate(Inner(file), size);
}
int Sync(sqlite3_file* file, int flags) {
  return Inner(file)->pMethods->xSync(Inner(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  return Inner(file)->pMethods->xFileSize(Inner(file), size);
}
int Lock(sqlite3_file* file, int level) {
  return Inner(file)->pMethods->xLock(Inner(file), level);
}
int Unlock(sqlite3_file* file, int level) {
  return Inner(file)->pMethods->xUnlock(Inner(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
  return Inner(file)->pMethods->xCheckReservedLock(Inner(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
  return Inner(file)->pMethods->xFileControl(Inner(file), op, arg);
}
int SectorSize(sqlite3_file* file) {
  return Inner(file)->pMethods->xSectorSize(Inner(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
  return Inner(file)->pMethods->xDeviceCharacteristics(Inner(file));
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
  // What SQLite's own layer answers when the -shm cannot grow.
  if (sharedMemoryFull && extend) {
    // Only calls that may extend the file are refused; with `extend` 0 the real layer can still
    // map regions that exist.
    ++refused;
    errno = ENOSPC;
    return SQLITE_IOERR_SHMSIZE;
  }
  return Inner(file)->pMethods->xShmMap(Inner(file), region, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
  return Inner(file)->pMethods->xShmLock(Inner(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) {
  Inner(file)->pMethods->xShmBarrier(Inner(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
  return Inner(file)->pMethods->xShmUnmap(Inner(file), deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
  // No memory-mapped reads: every read goes through Read.
  *out = nullptr;
  (void)file, (void)offset, (void)amount;
  // A null pointer with SQLITE_OK tells SQLite that no mapping is available, so it falls back to
  // xRead.
  return SQLITE_OK;
}
// Fetch hands out no pointers, so there is nothing to release.
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer) {
  (void)file, (void)offset, (void)pointer;
  return SQLITE_OK;
}

// The entries are positional and must follow the order of sqlite3_io_methods. Version 3 tells
// SQLite that the shared-memory methods, which WAL uses, and Fetch and Unfetch are present.
const sqlite3_io_methods kMethods = {3,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* wrapper = reinterpret_cast<FaultyFile*>(file);
  // SQLite calls xClose after a failed open if the method table is set, so it stays null until the
  // real open has succeeded.
  wrapper->base.pMethods = nullptr;
  // The space behind the wrapper belongs to this file because szOsFile asks SQLite for both sizes
  // together.
  wrapper->inner = reinterpret_cast<sqlite3_file*>(wrapper + 1);
  std::memset(wrapper->inner, 0, static_cast<std::size_t>(real->szOsFile));
  if (readOnly && (flags & SQLITE_OPEN_READWRITE)) {
    // A temporary file comes without a name; `exists` then stays 0 and the open is refused.
    int exists = 0;
    if (name) real->xAccess(real, name, SQLITE_ACCESS_EXISTS, &exists);
    // What read-only media answer.
    errno = EROFS;
    if (!exists) return SQLITE_CANTOPEN;
    // CREATE has to go along with READWRITE, as SQLite does not allow it on a read-only open. The
    // real layer then reports through `outFlags` how the file was opened.
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  int rc = real->xOpen(real, name, wrapper->inner, flags, outFlags);
  if (rc == SQLITE_OK) wrapper->base.pMethods = &kMethods;
  return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  if (readOnly) return SQLITE_IOERR_DELETE;
  return real->xDelete(real, name, syncDir);
}
// Only the question whether a file is writable gets a changed answer; whether it exists is still
// told truthfully.
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  int rc = real->xAccess(real, name, flags, out);
  if (readOnly && flags == SQLITE_ACCESS_READWRITE) *out = 0;
  return rc;
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return real->xFullPathname(real, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) {
  return real->xDlOpen(real, name);
}
void DlError(sqlite3_vfs*, int size, char* out) {
  real->xDlError(real, size, out);
}
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
  return real->xDlSym(real, handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle) {
  real->xDlClose(real, handle);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
  return real->xRandomness(real, size, out);
}
int Sleep(sqlite3_vfs*, int micros) {
  return real->xSleep(real, micros);
}
int CurrentTime(sqlite3_vfs*, double* out) {
  return real->xCurrentTime(real, out);
}
// The real layer may leave this method out, in which case 0 is reported.
int GetLastError(sqlite3_vfs*, int size, char* out) {
  return real->xGetLastError ? real->xGetLastError(real, size, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
  return real->xCurrentTimeInt64(real, out);
}

}  // namespace

FaultyDisk::FaultyDisk() {
  sqlite3_initialize();
  real = sqlite3_vfs_find(nullptr);
  faulty = {};
  // Version 2 announces xCurrentTimeInt64 but not the system-call methods of version 3, which stay
  // null.
  faulty.iVersion = 2;
  // Room for the wrapper and the real file object in one block: a 16-byte wrapper over a 100-byte
  // real file asks for 116.
  faulty.szOsFile = static_cast<int>(sizeof(FaultyFile)) + real->szOsFile;
  faulty.mxPathname = real->mxPathname;
  faulty.zName = "faulty-disk";
  faulty.xOpen = Open;
  faulty.xDelete = Delete;
  faulty.xAccess = Access;
  faulty.xFullPathname = FullPathname;
  faulty.xDlOpen = DlOpen;
  faulty.xDlError = DlError;
  faulty.xDlSym = DlSym;
  faulty.xDlClose = DlClose;
  faulty.xRandomness = Randomness;
  faulty.xSleep = Sleep;
  faulty.xCurrentTime = CurrentTime;
  faulty.xGetLastError = GetLastError;
  faulty.xCurrentTimeInt64 = CurrentTimeInt64;
  // The switches outlive any one object, so they are reset before SQLite can reach the layer.
  Heal();
  EXPECT_EQ(sqlite3_vfs_register(&faulty, 1), SQLITE_OK);
}

// The real layer is registered again with 1 to make it the default explicitly, rather than leaving
// the choice to SQLite after the removal.
FaultyDisk::~FaultyDisk() {
  sqlite3_vfs_unregister(&faulty);
  sqlite3_vfs_register(real, 1);
  Heal();
}

// The budget counts bytes passed to Write over all files together, so writing the same page twice
// spends it twice. A negative number lifts the limit.
void FaultyDisk::FillAfter(std::int64_t bytes) {
  writeBudget = bytes;
}

void FaultyDisk::FillSharedMemory() {
  sharedMemoryFull = true;
}

void FaultyDisk::MakeReadOnly() {
  readOnly = true;
}

// The counter is cleared too, so read RefusedWrites before healing. A file opened read-only in the
// meantime stays so until it is opened again.
void FaultyDisk::Heal() {
  writeBudget = -1;
  readOnly = false;
  sharedMemoryFull = false;
  refused = 0;
}

std::int64_t FaultyDisk::RefusedWrites() const {
  return refused;
}

}  // namespace testsupport
