#include "platform/json/JsonReading.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/assets/AssetFile.h"

namespace kb {

bool JsonReading::ReadText(const std::string& path, std::string* text, std::string* error) {
  // Only a regular file is read: a pipe or a device could block the game or never end.
  std::error_code ec;
  const std::filesystem::path file(path);
  if (file.is_absolute() && std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec)) {
    if (error) *error = "cannot open " + path + ": it is not a regular file";
    return false;
  }
  return AssetFile::ReadAll(path, text, error);
}

std::string JsonReading::TooDeepMessage() {
  return "nested deeper than " + std::to_string(kMaxDepth) + " levels";
}

std::string JsonReading::TooManyKeysMessage() {
  return "an object has more than " + std::to_string(kMaxKeys) + " keys";
}

std::optional<int64_t> JsonReading::WholeFromFloat(double d) {
  if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.2e18) return static_cast<int64_t>(d);
  return std::nullopt;
}

}  // namespace kb
