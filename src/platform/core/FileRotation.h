#pragma once
// Keeps the game's append-only files (analytics, log) from growing without bound: once a file has
// reached the limit it is renamed "<name>.1", replacing the previous one, and writing goes on in
// a fresh file. A writer counts the bytes it has written since opening and calls RotateWhenFull
// before each write.
#include <cstdint>
#include <fstream>
#include <string>

namespace kb {

class FileRotation {
 public:
  static constexpr uint64_t kDefaultLimitBytes = 5ull * 1024 * 1024;
  static constexpr const char* kPreviousSuffix = ".1";

  // The size of `path` now (0 when it does not exist), to start a writer's count.
  static uint64_t SizeOf(const std::string& path);
  // When `size` has reached the limit: closes `out`, keeps the file as "<path>.1", reopens `out`
  // on a fresh `path` and sets `size` to 0. True when it rotated.
  static bool RotateWhenFull(std::ofstream& out, const std::string& path, uint64_t& size);

  static uint64_t LimitBytes();
  // Tests use a small limit; 0 restores the default.
  static void SetLimitBytes(uint64_t bytes);
};

}  // namespace kb
