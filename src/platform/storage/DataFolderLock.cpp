/*
 * Ties the folder lock to one open descriptor kept in _fd, where -1 means no lock, so Take drops
 * what it held before trying and a failed Take leaves nothing held.
 */
#include "platform/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kb {

DataFolderLock::~DataFolderLock() { Release(); }

DataFolderLock::Result DataFolderLock::Take(const std::string& dir, std::string* why) {
  Release();
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    if (why) *why = std::strerror(errno);
    return Result::Unavailable;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // close may overwrite errno, so the code is kept first.
    const int error = errno;
    close(fd);
    if (why) *why = std::strerror(error);
    return error == EWOULDBLOCK ? Result::HeldByAnother : Result::Unavailable;
  }
  _fd = fd;
  return Result::Held;
}

void DataFolderLock::Release() {
  if (_fd >= 0) close(_fd);  // closing the last descriptor lets the lock go
  _fd = -1;
}

}  // namespace kb
