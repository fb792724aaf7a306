#pragma once
// A small disk for SQLite: while one lives, every database opened goes through a file layer
// that answers SQLITE_FULL, as a full disk does, to any write that would take the files it
// opened past the quota. Files keep their real contents on the real disk. Write-protected, it
// opens files as a read-only file and folder do, even for root: no writing, no new files.
#include <cstdint>

namespace kb::test {

class DiskQuota {
 public:
  explicit DiskQuota(int64_t bytes);
  ~DiskQuota();
  DiskQuota(const DiskQuota&) = delete;
  DiskQuota& operator=(const DiskQuota&) = delete;
  void SetBytes(int64_t bytes);
  void SetWriteProtected(bool on);
  // What the files opened so far take now.
  int64_t UsedBytes() const;
};

}  // namespace kb::test
