/*
 * Builds book entries by reading level files and works out from the record how far the player has
 * come. ReadBosses walks the boss levels and keeps what ReadBoss reports as good.
 */
#include "kingdom/CollectionBook.h"

#include <algorithm>
#include <string_view>

#include "level/LevelFormat.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "record/Data.h"

namespace kb {

BossEntry CollectionBook::ReadBoss(int levelNumber, bool* ok) {
  BossEntry entry;
  entry.index = levelNumber;
  const std::string path = Paths::Asset("levels/Level" + std::to_string(levelNumber) + ".json");
  LevelFormat::Result read = LevelFormat::ReadFile(path);
  const bool good = read.Ok() && read.level->boss.has_value();
  if (ok) *ok = good;
  if (!good) {
    Log::Warn("Collection: level ", levelNumber, " has no boss to show (",
              read.errors.empty() ? std::string("no boss in ") + path : read.errors.front().ToString(), ")");
    // A failed read still returns an entry, with only index set, so callers must look at ok.
    return entry;
  }
  const LevelUnit& boss = read.level->boss->unit;
  entry.power = boss.damage;
  entry.skeleton = boss.className;
  entry.currentSkin = boss.currentSkin;
  entry.currentHead = boss.currentHead;
  if (boss.className == "EnemyBoss") {
    entry.nameBoss = std::string(ToString(boss.nameBoss));
  } else {
    std::string_view kind = boss.className;
    // The class name without its prefix is the kind: "EnemyDragonHead" gives "DragonHead", while a
    // name without the prefix stays whole.
    if (kind.starts_with("Enemy")) kind.remove_prefix(5);
    entry.nameBoss = std::string(kind);
  }
  return entry;
}

std::vector<BossEntry> CollectionBook::ReadBosses() {
  std::vector<BossEntry> bosses;
  for (int level = kLevelsPerBoss; level <= kLastBossLevel; level += kLevelsPerBoss) {
    bool ok = false;
    BossEntry entry = ReadBoss(level, &ok);
    if (ok) bosses.push_back(std::move(entry));
  }
  return bosses;
}

int CollectionBook::HighestLevelReached() { return std::max(Data::MaxLevel(), Data::CurrentLevel()); }

// The counter starts at 0 and levels at 1, so a counter of 4 reaches level 5 but not level 6.
bool CollectionBook::IsReached(int levelNumber) { return HighestLevelReached() + 1 >= levelNumber; }

}  // namespace kb
