/*
 * Creates a uniquely named folder on construction and deletes it on destruction.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace kb::test {

TempDir::TempDir() {
  std::string templ = (std::filesystem::temp_directory_path() / "kbtest-XXXXXX").string();
  // mkdtemp replaces the X's in place, so it needs a writable buffer. On failure the path stays
  // empty and the destructor removes nothing.
  if (char* made = mkdtemp(templ.data())) _path = made;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload reports a failed removal without throwing, which a destructor must not
  // do.
  if (!_path.empty()) std::filesystem::remove_all(_path, ec);
}

}  // namespace kb::test
