#pragma once
// A file that only ever grows by whole lines (the log, the analytics events). Each append goes
// to the file at once, so a killed run keeps it; an append the disk cuts short is taken back,
// so a reader never finds half a line. After a failure the next append opens the file again
// and tries anew: the writing resumes by itself once there is room. Not thread-safe.
#include <string>
#include <string_view>

namespace kb {

class LineFile {
 public:
  LineFile() = default;
  ~LineFile();
  LineFile(const LineFile&) = delete;
  LineFile& operator=(const LineFile&) = delete;

  // Appends text, which ends with its line break, to the file at path (opened, or created, as
  // needed). All of it reaches the file or none of it; on failure false and the reason.
  bool Append(const std::string& path, std::string_view text, std::string* error);
  void Close();

 private:
  bool Open(const std::string& path, std::string* error);

  int _fd = -1;
  std::string _path;
};

}  // namespace kb
