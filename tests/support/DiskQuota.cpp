/*
 * Puts a SQLite VFS in front of the default one and keeps a ledger of file sizes by name, from
 * which it decides whether a write still fits. Open wraps the real file and records its present
 * size; Write and Truncate then update that entry, and Delete drops it. The rest of the I/O calls
 * go straight on to the real file. The ledger, the limit and the write-protect switch are one
 * global state shared by the VFS functions and the DiskQuota object, so one DiskQuota can live at
 * a time.
 */
#include "support/DiskQuota.h"

#include <sqlite3.h>

#include <cstring>
#include <map>
#include <string>

namespace kb::test {
namespace {

// The ledger is keyed by file name, so two connections to one database count its bytes once.
// Entries outlive the handle: a closed file still takes room on the disk until Delete removes it.
struct QuotaState {
  sqlite3_vfs* real = nullptr;
  sqlite3_vfs vfs{};
  int64_t limit = 0;
  bool writeProtected = false;
  std::map<std::string, int64_t> sizes;
  int unnamed = 0;
  int64_t Used() const {
    int64_t sum = 0;
    for (const auto& [name, size] : sizes) sum += size;
    return sum;
  }
};
QuotaState g_state;

// SQLite allocates this and sees it as a sqlite3_file, so `base` has to stay the first member for
// the casts to hold. `real` points into the same allocation, while `name` is owned and freed in
// Close.
struct QuotaFile {
  sqlite3_file base;
  sqlite3_file* real;
  std::string* name;
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<QuotaFile*>(f)->real; }
const std::string& Name(sqlite3_file* f) { return *reinterpret_cast<QuotaFile*>(f)->name; }

// Frees the name but not the QuotaFile, whose memory belongs to SQLite. The ledger entry stays.
int Close(sqlite3_file* f) {
  auto* q = reinterpret_cast<QuotaFile*>(f);
  int rc = q->real->pMethods->xClose(q->real);
  delete q->name;
  return rc;
}
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) { return Real(f)->pMethods->xRead(Real(f), p, n, at); }
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
  int64_t& size = g_state.sizes[Name(f)];
  const int64_t end = at + n;
  // Charges just the growth of this file, so overwriting bytes it already has passes even on a
  // full disk. With a limit of 10000, 9000 used and this file at 4096, writing 1024 bytes at 4096
  // gives 9000 - 4096 + 5120 = 10024 and is refused before anything reaches the real file.
  if (end > size && g_state.Used() - size + end > g_state.limit) return SQLITE_FULL;
  int rc = Real(f)->pMethods->xWrite(Real(f), p, n, at);
  if (rc == SQLITE_OK && end > size) size = end;
  return rc;
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  int rc = Real(f)->pMethods->xTruncate(Real(f), size);
  if (rc == SQLITE_OK) g_state.sizes[Name(f)] = size;
  return rc;
}
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); }
int Unlock(sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** p) {
  return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, p);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }

// Version 2 covers the shared-memory calls that WAL mode needs; the two null entries are the
// memory-mapping calls of version 3, which SQLite does not use at this version.
const sqlite3_io_methods kMethods = {
    2,        Close,     Read,   Write,  Truncate, Sync,    FileSize,   Lock,
    Unlock,   CheckReservedLock, FileControl,      SectorSize, DeviceCharacteristics,
    ShmMap,   ShmLock,   ShmBarrier, ShmUnmap,     nullptr, nullptr};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* q = reinterpret_cast<QuotaFile*>(f);
  // The real file's object lies directly behind the QuotaFile, in the extra room that szOsFile
  // asks for in the constructor.
  q->real = reinterpret_cast<sqlite3_file*>(q + 1);
  // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the wrapper
  // is complete.
  q->base.pMethods = nullptr;
  if (g_state.writeProtected && (flags & SQLITE_OPEN_READWRITE)) {
    // As the system does when asked for more than read access: the main file opens read-only,
    // a file that would have to be made (a journal) does not open at all.
    int exists = 0;
    g_state.real->xAccess(g_state.real, name, SQLITE_ACCESS_EXISTS, &exists);
    if (!exists || !(flags & SQLITE_OPEN_MAIN_DB)) return SQLITE_CANTOPEN;
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  int rc = g_state.real->xOpen(g_state.real, name, q->real, flags, outFlags);
  if (rc != SQLITE_OK) {
    // A VFS may fail to open and still set pMethods, in which case the file has to be closed.
    if (q->real->pMethods) q->real->pMethods->xClose(q->real);
    q->base.pMethods = nullptr;
    return rc;
  }
  // SQLite passes a null name for temporary files; the counter gives them separate ledger entries.
  q->name = new std::string(name ? name : "unnamed-" + std::to_string(++g_state.unnamed));
  sqlite3_int64 size = 0;
  q->real->pMethods->xFileSize(q->real, &size);
  // Content from before the quota counts too. Assigning, not adding, keeps a second open of the
  // same file from counting it twice.
  g_state.sizes[*q->name] = size;
  q->base.pMethods = &kMethods;
  return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  int rc = g_state.real->xDelete(g_state.real, name, syncDir);
  if (rc == SQLITE_OK) g_state.sizes.erase(name);
  return rc;
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return g_state.real->xAccess(g_state.real, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return g_state.real->xFullPathname(g_state.real, name, n, out); }
int Randomness(sqlite3_vfs*, int n, char* out) { return g_state.real->xRandomness(g_state.real, n, out); }
int Sleep(sqlite3_vfs*, int us) { return g_state.real->xSleep(g_state.real, us); }
int CurrentTime(sqlite3_vfs*, double* out) { return g_state.real->xCurrentTime(g_state.real, out); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return g_state.real->xGetLastError(g_state.real, n, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return g_state.real->xCurrentTimeInt64(g_state.real, out); }

}  // namespace

DiskQuota::DiskQuota(int64_t bytes) {
  // Has to come before the registration below, or the lookup could return this VFS and its calls
  // would go round in circles.
  g_state.real = sqlite3_vfs_find(nullptr);
  g_state.limit = bytes;
  g_state.sizes.clear();
  g_state.writeProtected = false;
  sqlite3_vfs& v = g_state.vfs;
  std::memset(&v, 0, sizeof v);
  v.iVersion = 2;
  v.szOsFile = static_cast<int>(sizeof(QuotaFile)) + g_state.real->szOsFile;
  v.mxPathname = g_state.real->mxPathname;
  v.zName = "kb-disk-quota";
  v.xOpen = Open;
  v.xDelete = Delete;
  v.xAccess = Access;
  v.xFullPathname = FullPathname;
  v.xRandomness = Randomness;
  v.xSleep = Sleep;
  v.xCurrentTime = CurrentTime;
  v.xGetLastError = GetLastError;
  v.xCurrentTimeInt64 = CurrentTimeInt64;
  // The 1 makes it the default, so databases opened without naming a VFS come through here.
  sqlite3_vfs_register(&v, 1);
}

DiskQuota::~DiskQuota() {
  sqlite3_vfs_unregister(&g_state.vfs);
  g_state.sizes.clear();
}

// May be set below what is already used: files keep their content, but writes that grow them fail
// until enough is freed.
void DiskQuota::SetBytes(int64_t bytes) { g_state.limit = bytes; }
// Looked at when a file is opened, so handles that are already open keep the access they have.
void DiskQuota::SetWriteProtected(bool on) { g_state.writeProtected = on; }
int64_t DiskQuota::UsedBytes() const { return g_state.Used(); }

}  // namespace kb::test
