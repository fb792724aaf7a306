#pragma once
// What the two JSON documents (the Json tree and the read-only CompactJson) share: reading a file
// into text, and the rules by which a number reads as a whole number.
#include <cstdint>
#include <optional>
#include <string>

namespace kb {

class JsonReading {
 public:
  // The whole file in one string, through AssetFile; false and "cannot open PATH" when it cannot be
  // read. Only a regular file is read: a pipe or a device could block the game or never end.
  static bool ReadText(const std::string& path, std::string* text, std::string* error);
  // No document the game reads nests deeper; deeper input is refused before it can exhaust the
  // stack of whatever walks it.
  static constexpr size_t kMaxDepth = 64;
  static std::string TooDeepMessage();
  // No object the game reads has more than a few hundred keys (the term tables are the largest);
  // the tree's reader refuses more, which it could only read in quadratic time.
  static constexpr size_t kMaxKeys = 2048;
  static std::string TooManyKeysMessage();
  // A float with no fraction, within 64 bits, is a whole number too.
  static std::optional<int64_t> WholeFromFloat(double d);
  // Within 32 bits, else the fallback. Ask AsInt64 with kOutsideInt as its fallback.
  static constexpr int64_t kOutsideInt = int64_t(INT32_MAX) + 1;
  static int NarrowToInt(int64_t v, int fallback) {
    return v > INT32_MAX || v < INT32_MIN ? fallback : static_cast<int>(v);
  }
};

}  // namespace kb
