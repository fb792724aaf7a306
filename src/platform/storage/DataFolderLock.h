#pragma once
// An advisory lock on the data folder, held from start to exit: two games on one folder would
// each write over the other's progress. The system lets it go when the process ends, however
// it ends.
#include <string>

namespace kb {

class DataFolderLock {
 public:
  enum class Result { Held, HeldByAnother, Unavailable };

  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Takes the lock on dir without waiting. Unavailable: the folder cannot be opened or locked
  // (missing, a file, a file system without locks), which leaves nothing to protect; the reason
  // is in *why.
  Result Take(const std::string& dir, std::string* why = nullptr);
  void Release();

 private:
  int _fd = -1;
};

}  // namespace kb
