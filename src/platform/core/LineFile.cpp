#include "platform/core/LineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kb {

LineFile::~LineFile() { Close(); }

void LineFile::Close() {
  if (_fd >= 0) close(_fd);
  _fd = -1;
  _path.clear();
}

bool LineFile::Open(const std::string& path, std::string* error) {
  Close();
  // Never waits: a pipe with no reader fails at once instead of holding the game.
  const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    if (error) *error = "it is not a regular file";
    return false;
  }
  _fd = fd;
  _path = path;
  return true;
}

bool LineFile::Append(const std::string& path, std::string_view text, std::string* error) {
  if ((_fd < 0 || path != _path) && !Open(path, error)) return false;
  const off_t before = lseek(_fd, 0, SEEK_END);
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = write(_fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (error) *error = n < 0 ? std::strerror(errno) : "nothing was written";
      // Half a line would spoil the file for every reader: take it back, and open anew next
      // time (the file may have been moved or replaced meanwhile).
      if (written > 0 && before >= 0 && ftruncate(_fd, before) != 0 && error) *error += "; part of a line stays";
      Close();
      return false;
    }
    written += size_t(n);
  }
  return true;
}

}  // namespace kb
