#pragma once
// The shipped level with the most things in its rooms: the one the benchmarks build and draw.
#include <memory>
#include <string>

#include "level/LevelFormat.h"

namespace kb {

inline std::shared_ptr<const LevelData> LargestShippedLevel() {
  std::shared_ptr<const LevelData> best;
  size_t most = 0;
  for (const std::string& file : LevelFormat::LevelFiles(std::string(KB_SOURCE_ASSETS_DIR) + "/levels")) {
    LevelFormat::Result r = LevelFormat::ReadFile(file);
    if (!r.Ok()) continue;
    size_t n = 0;
    for (const auto& t : r.level->visitTowers)
      for (const auto& room : t.rooms) n += room.units.size() + 1;
    if (n > most) most = n, best = std::make_shared<const LevelData>(std::move(*r.level));
  }
  return best;
}

}  // namespace kb
