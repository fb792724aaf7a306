#include "platform/core/FileRotation.h"

#include <atomic>
#include <filesystem>
#include <system_error>

namespace kb {

namespace {
std::atomic<uint64_t> g_limit{FileRotation::kDefaultLimitBytes};
}

uint64_t FileRotation::SizeOf(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  return ec ? 0 : static_cast<uint64_t>(size);
}

bool FileRotation::RotateWhenFull(std::ofstream& out, const std::string& path, uint64_t& size) {
  if (size < g_limit.load()) return false;
  out.close();
  out.clear();
  std::error_code ec;
  // rename replaces an earlier previous file; if it fails the file is started afresh anyway,
  // so it never grows past the limit.
  std::filesystem::rename(path, path + kPreviousSuffix, ec);
  out.open(path, ec ? std::ios::trunc : std::ios::app);
  size = 0;
  return true;
}

uint64_t FileRotation::LimitBytes() { return g_limit.load(); }

void FileRotation::SetLimitBytes(uint64_t bytes) { g_limit.store(bytes ? bytes : kDefaultLimitBytes); }

}  // namespace kb
