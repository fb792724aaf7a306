// The shipped level set as a whole: all sixty levels are there and playable, together they use
// every condition, enemy kind and item kind, the boss comes every fifth level, and past the
// first levels no level is a walk that every order wins.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "level/LevelFormat.h"
#include "level/LevelSolver.h"
#include "platform/json/Json.h"

namespace kb {
namespace {

constexpr int kLevelCount = 60;

std::string Root() { return std::string(KB_TEST_SOURCE_DIR); }

struct Shipped {
  std::vector<LevelData> levels;  // levels[i] is LevelN with N = i + 1
};

const Shipped& Levels() {
  static const Shipped shipped = [] {
    Shipped s;
    for (int n = 1; n <= kLevelCount; ++n) {
      LevelFormat::Result r = LevelFormat::ReadFile(Root() + "/assets/levels/Level" + std::to_string(n) + ".json");
      for (const auto& e : r.errors) ADD_FAILURE() << e.ToString();
      s.levels.push_back(r.Ok() ? *r.level : LevelData{});
    }
    return s;
  }();
  return shipped;
}

template <typename F>
void ForEachUnit(const LevelData& level, F&& f) {
  for (const auto& tower : level.visitTowers)
    for (const auto& room : tower.rooms)
      for (const auto& unit : room.units) f(unit);
}

TEST(ShippedLevelCurve, SixtyLevelsAndTheCatalogueSaysSo) {
  std::vector<LevelError> folder;
  std::vector<std::string> files = LevelFormat::LevelFiles(Root() + "/assets/levels", &folder);
  for (const auto& e : folder) ADD_FAILURE() << e.ToString();
  EXPECT_EQ(files.size(), static_cast<size_t>(kLevelCount));
  Json config = Json::ReadFile(Root() + "/assets/catalogues/ConfigResources.json");
  EXPECT_EQ(config.GetInt("MaxLevelCanReach"), kLevelCount);
}

TEST(ShippedLevelCurve, EveryLevelIsWonOnlyBySomeOrders) {
  const auto& levels = Levels().levels;
  for (int n = 1; n <= kLevelCount; ++n) {
    SolverResult s = LevelSolver::Solve(levels[n - 1]);
    EXPECT_TRUE(s.winnable) << "Level" << n;
    // The first levels may forgive every order; from the sixth on, some order must lose.
    if (n > 5) {
      PlanCounts counts = LevelSolver::CountPlans(levels[n - 1]);
      EXPECT_LT(counts.winningPlans, counts.plans) << "Level" << n << " is won by every order";
    }
  }
}

// No order may leave the hero waiting for a drag that no room can take, or searching for ever:
// the level would neither be won nor lost. (On a kill level, for instance, a last kill followed by
// an item in the same room skips the win.)
TEST(ShippedLevelCurve, NoOrderEndsTheLevelInLimbo) {
  const auto& levels = Levels().levels;
  for (int n = 1; n <= kLevelCount; ++n) {
    std::unordered_set<LevelPuzzle::Key, LevelPuzzleKeyHash> seen;
    std::vector<std::pair<LevelPuzzle, std::string>> open{{LevelPuzzle(levels[n - 1]), ""}};
    while (!open.empty()) {
      auto [state, path] = open.back();
      open.pop_back();
      if (!seen.insert(state.StateKey()).second) continue;
      bool moved = false;
      for (PuzzleDrop drop : state.ValidDrops()) {
        LevelPuzzle next = state;
        next.Drop(drop);
        std::string to = path + " " + LevelSolver::DropText(drop);
        EXPECT_NE(next.Outcome(), PuzzleOutcome::Stuck) << "Level" << n << ":" << to;
        if (next.Outcome() == PuzzleOutcome::Playing && next.StateKey() == state.StateKey()) continue;
        moved = true;
        if (next.Outcome() == PuzzleOutcome::Playing) open.emplace_back(next, to);
      }
      EXPECT_TRUE(moved) << "Level" << n << ": no drop left after" << path;
    }
  }
}

TEST(ShippedLevelCurve, TheBossComesEveryFifthLevel) {
  const auto& levels = Levels().levels;
  for (int n = 1; n <= kLevelCount; ++n) {
    EXPECT_EQ(levels[n - 1].condition == ELevelCondition::KillBoss, n % 5 == 0) << "Level" << n;
    // A single tower hands the player the touch at once and takes it away a second later for
    // the flight to the boss; with two the flight comes first.
    if (levels[n - 1].boss) {
      EXPECT_GE(levels[n - 1].visitTowers.size(), 2u) << "Level" << n;
    }
  }
}

TEST(ShippedLevelCurve, EveryConditionEnemyAndItemIsUsed) {
  std::set<std::string> conditions, classes, equips, bosses, names;
  for (const LevelData& level : Levels().levels) {
    conditions.insert(std::string(ToString(level.condition)));
    ForEachUnit(level, [&](const LevelUnit& u) {
      classes.insert(u.className);
      if (u.type == EUnitType::Item) equips.insert(u.className + "." + std::string(ToString(u.EquipType)));
      if (u.className == "EnemyBossChild") names.insert(std::string(ToString(u.nameBoss)));
    });
    if (level.boss) {
      bosses.insert(level.boss->unit.className);
      if (level.boss->unit.className == "EnemyBoss") names.insert(std::string(ToString(level.boss->unit.nameBoss)));
    }
  }
  for (std::string_view c : kLevelConditionNames) EXPECT_TRUE(conditions.count(std::string(c))) << c;
  const char* units[] = {"EnemyBear", "EnemyBunyip", "EnemyDemon", "EnemyDragon", "EnemyDragonGold", "EnemyFire",
                           "EnemyGhost", "EnemyGoblin", "EnemyHorn", "EnemyJung", "EnemyKappa", "EnemyKraken",
                           "EnemyKraken1", "EnemyKraken2", "EnemyKraken3", "EnemyKraken4", "EnemyKraken5",
                           "EnemyKraken6", "EnemyMelee", "EnemyPoliceStick", "EnemyRange", "EnemySpider",
                           "EnemySpider2", "EnemyWolf", "EnemyWolfGhost", "EnemyYeti", "EnemyBossChild", "Princess"};
  for (const char* c : units) EXPECT_TRUE(classes.count(c)) << c;
  const char* items[] = {"ItemMultiOrDivi.Multiplication", "ItemMultiOrDivi.Division", "ItemEquip.None",
                         "ItemEquip.Blade", "ItemEquip.Sword", "ItemEquip.Hammer", "ItemEquip.Knuckle",
                         "ItemTrap.Trap", "ItemTrap.Poision", "ItemChest.None", "ItemLock.None", "ItemTeleport.None"};
  for (const char* i : items) EXPECT_TRUE(equips.count(i)) << i;
  EXPECT_TRUE(classes.count("GemHandles"));
  for (const char* b : {"EnemyBoss", "EnemyDragonHead", "EnemyIceDragon", "EnemyPoisonSnake", "EnemyUmibozu", "EnemyWendigo"})
    EXPECT_TRUE(bosses.count(b)) << b;
  for (std::string_view name : kNameBossNames) EXPECT_TRUE(names.count(std::string(name))) << name;
}

}  // namespace
}  // namespace kb
