#pragma once
// What the collection book knows of the bosses: one entry per boss level (every fifth level), read
// from the level files themselves so that a book entry always matches its level, and which
// entries the player has reached.
#include <cstdint>
#include <string>
#include <vector>

namespace kb {

struct BossEntry {
  int index = 0;             // the level number of the boss, from 1
  std::string nameBoss;      // "Mommy" ... for the dressed bosses, the kind ("DragonHead") otherwise
  int32_t power = 0;
  std::string skeleton;      // the skeleton the boss is drawn with (its class name)
  std::string currentSkin, currentHead;
};

class CollectionBook {
 public:
  static constexpr int kLevelsPerBoss = 5;
  static constexpr int kLastBossLevel = 60;

  // The bosses of levels 5, 10, ... up to kLastBossLevel that have a level file with a boss. A
  // level that cannot be read is logged and left out of the book.
  static std::vector<BossEntry> ReadBosses();
  static BossEntry ReadBoss(int levelNumber, bool* ok = nullptr);

  // The highest level counter the player has reached. The counter itself starts again from 0
  // after the last level, so what was once reached is kept by the highest level.
  static int HighestLevelReached();
  // Whether the player has come as far as the level (numbered from 1).
  static bool IsReached(int levelNumber);

  // The term naming a boss to the player.
  static std::string NameTerm(const std::string& nameBoss) { return "Boss_" + nameBoss; }
};

}  // namespace kb
