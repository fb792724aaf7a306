/*
 * Checks a caller-supplied byte count against one process-wide limit and moves a full file aside.
 */
#include "platform/core/FileRotation.h"

#include <atomic>
#include <filesystem>
#include <system_error>

namespace kb {

namespace {
std::atomic<uint64_t> g_limit{FileRotation::kDefaultLimitBytes};
}

bool FileRotation::RotateWhenFull(const std::string& path, uint64_t size) {
  // With a limit of 100, 99 returns here and 100 rotates.
  if (size < g_limit.load()) return false;
  // Filesystem errors land in ec instead of being thrown, so a failed rename reaches the
  // truncation.
  std::error_code ec;
  // rename replaces an earlier previous file.
  std::filesystem::rename(path, path + kPreviousSuffix, ec);
  if (ec) std::filesystem::resize_file(path, 0, ec);
  return true;
}

uint64_t FileRotation::LimitBytes() { return g_limit.load(); }

void FileRotation::SetLimitBytes(uint64_t bytes) { g_limit.store(bytes ? bytes : kDefaultLimitBytes); }

}  // namespace kb
