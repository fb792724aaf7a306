#include "platform/json/JsonReading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>

namespace kb {

bool JsonReading::ReadText(const std::string& path, std::string* text, std::string* error) {
  // Opened without blocking and checked before a byte is read: a pipe would wait for a writer.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = "cannot open " + path;
    return false;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    if (error) *error = "cannot open " + path + ": it is not a regular file";
    return false;
  }
  // Straight into one string of the file's size: no stream buffer and no second copy.
  text->assign(size_t(st.st_size), '\0');
  size_t got = 0;
  for (;;) {
    if (got == text->size()) text->resize(text->size() + 4096);  // grew since the check
    const ssize_t n = read(fd, text->data() + got, text->size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += size_t(n);
  }
  close(fd);
  text->resize(got);
  return true;
}

std::string JsonReading::TooDeepMessage() {
  return "nested deeper than " + std::to_string(kMaxDepth) + " levels";
}

std::optional<int64_t> JsonReading::WholeFromFloat(double d) {
  if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.2e18) return static_cast<int64_t>(d);
  return std::nullopt;
}

}  // namespace kb
