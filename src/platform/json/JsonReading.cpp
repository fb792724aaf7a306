#include "platform/json/JsonReading.h"

#include <cmath>

#include "platform/assets/AssetFile.h"

namespace kb {

bool JsonReading::ReadText(const std::string& path, std::string* text, std::string* error) {
  return AssetFile::ReadAll(path, text, error);
}

std::optional<int64_t> JsonReading::WholeFromFloat(double d) {
  if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.2e18) return static_cast<int64_t>(d);
  return std::nullopt;
}

}  // namespace kb
