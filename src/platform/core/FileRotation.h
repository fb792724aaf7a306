#pragma once
// Keeps the game's append-only files (analytics, log) from growing without bound: once a file has
// reached the limit it is renamed "<name>.1", replacing the previous one, and writing goes on in
// a fresh file. LineFile, which writes both, counts the bytes of its open file and asks before
// each line.
#include <cstdint>
#include <string>

namespace kb {

class FileRotation {
 public:
  static constexpr uint64_t kDefaultLimitBytes = 5ull * 1024 * 1024;
  static constexpr const char* kPreviousSuffix = ".1";

  // When `size` (the bytes in `path`) has reached the limit: keeps the file as "<path>.1" (or,
  // when that fails, empties it, so it never grows past the limit). True when it rotated; the
  // writer then opens `path` afresh.
  static bool RotateWhenFull(const std::string& path, uint64_t size);

  static uint64_t LimitBytes();
  // Tests use a small limit; 0 restores the default.
  static void SetLimitBytes(uint64_t bytes);
};

}  // namespace kb
