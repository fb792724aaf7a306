#include <gtest/gtest.h>

#include <limits>

#include "level/LevelPuzzle.h"
#include "level/LevelTextFixture.h"

namespace kb {
namespace {

using test::LevelJson;
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

LevelPuzzle Puzzle(const std::string& towers, int hero = 10, const std::string& condition = "KillAll",
                   const std::string& extra = "", const std::string& heroExtra = "") {
  return LevelPuzzle(test::MustParse(LevelJson(towers, hero, condition, extra, heroExtra)));
}

// One visit tower of one room holding `units`.
std::string OneRoom(const std::string& units) { return "[{\"rooms\": [{\"units\": [" + units + "]}]}]"; }

struct PowerCase {
  const char* op;
  int32_t power;
  float factor;
  int32_t expected;
};

TEST(LevelPuzzle, PowerChangesRoundHalfToEvenAndSaturate) {
  const PowerCase cases[] = {
      {"x", 5, 2, 10},           {"/", 5, 2, 2},         {"/", 7, 2, 4},   {"/", 1, 3, 0},
      {"x", 3, 1.5f, 4},         {"x", 5, 1.5f, 8},      {"/", 9, 2, 4},   {"/", 11, 2, 6},
      {"x", 16777217, 1, 16777216},  // single precision: the product has 24 bits
      {"x", kMax, 2, kMax},      {"x", 2000000000, 1.5f, kMax},
      {"x", 1000, 3.4e38f, kMax},  // an infinite product saturates too
  };
  for (const auto& c : cases) {
    int32_t got = c.op[0] == 'x' ? LevelPuzzle::MultiplyPower(c.power, c.factor)
                                 : LevelPuzzle::DividePower(c.power, c.factor);
    EXPECT_EQ(got, c.expected) << c.power << " " << c.op << " " << c.factor;
  }
  EXPECT_EQ(LevelPuzzle::AddPower(kMax - 1, 10), kMax);
  EXPECT_EQ(LevelPuzzle::AddPower(5, -10), -5);
}

TEST(LevelPuzzle, AFactorThatIsNotAPositiveNumberChangesNothing) {
  for (float factor : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_EQ(LevelPuzzle::MultiplyPower(7, factor), 7) << factor;
    EXPECT_EQ(LevelPuzzle::DividePower(7, factor), 7) << factor;
  }
}

struct FightCase {
  const char* name;
  int hero;
  std::string units;
  PuzzleOutcome outcome;
  int32_t power;  // after the drop
};

// The solver keeps only the highest power reached for each set of things left; that is sound
// only while every kind of thing keeps order: more power before a drop is never less after it,
// nor a loss where less power survives. Each kind, from small powers to the saturating end.
TEST(LevelPuzzle, EveryKindKeepsTheOrderOfPowers) {
  const std::string kinds[] = {
      R"({"class": "EnemyWolf", "damage": 7})",
      R"({"class": "EnemyGoblin", "damage": 7})",
      R"({"class": "EnemyKappa", "damage": 7})",
      R"({"class": "ItemMultiOrDivi", "damage": 1.5})",
      R"({"class": "ItemMultiOrDivi", "damage": 0.37})",
      R"({"class": "ItemMultiOrDivi", "damage": 3.4e38})",
      R"({"class": "ItemMultiOrDivi", "EquipType": "Division", "damage": 2})",
      R"({"class": "ItemMultiOrDivi", "EquipType": "Division", "damage": 1e-30})",
      R"({"class": "ItemEquip", "EquipType": "Sword", "damage": 5})",
      R"({"class": "ItemTrap", "damage": 9})",
      R"({"class": "ItemChest"})",
      R"({"class": "GemHandles", "gems": 3})",
  };
  const int32_t powers[] = {1, 2, 3, 5, 7, 8, 9, 10, 11, 15, 16, 17, 100, 16777215, 16777216, 16777217,
                            1073741824, kMax - 8, kMax - 1, kMax};
  for (const std::string& kind : kinds) {
    // The thing, then an enemy in the same room, then a boss: every later test of power.
    std::string towers = OneRoom(kind + R"(, {"class": "EnemyWolf", "damage": 12})");
    std::string boss = R"(, "boss": {"class": "EnemyBoss", "damage": 40})";
    for (bool key : {false, true}) {
      std::string heroExtra = key ? R"(, "hasKey": true)" : "";
      for (size_t i = 0; i + 1 < std::size(powers); ++i) {
        LevelPuzzle low = Puzzle(towers, powers[i], "KillBoss", boss, heroExtra);
        LevelPuzzle high = Puzzle(towers, powers[i + 1], "KillBoss", boss, heroExtra);
        low.Drop({0, 0});
        high.Drop({0, 0});
        SCOPED_TRACE(kind + " at " + std::to_string(powers[i]) + (key ? " with the key" : ""));
        if (low.Outcome() == PuzzleOutcome::Lost) continue;
        EXPECT_EQ(high.Outcome() == PuzzleOutcome::Lost, false);
        if (high.Outcome() != PuzzleOutcome::Playing || low.Outcome() != PuzzleOutcome::Playing) {
          EXPECT_EQ(high.Outcome(), low.Outcome());
          continue;
        }
        EXPECT_GE(high.Power(), low.Power());
        EXPECT_EQ(high.ProgressKey(), low.ProgressKey());
      }
    }
  }
}

// Past a tower, what is left in it no longer counts: only the power tells such states apart.
TEST(LevelPuzzle, ProgressKeyForgetsTheTowersBehind) {
  std::string towers = R"([{"rooms": [{"units": [{"class": "EnemyWolf", "damage": 1}]},
                                       {"units": [{"class": "ItemEquip", "EquipType": "Sword", "damage": 2}]}]},
                           {"rooms": [{"units": [{"class": "EnemyWolf", "damage": 30}]}]}])";
  LevelPuzzle skipped = Puzzle(towers, 10);
  skipped.Drop({0, 0});  // the last enemy of the first tower: on to the second, the sword left
  LevelPuzzle taken = Puzzle(towers, 10);
  taken.Drop({0, 1});
  taken.Drop({0, 0});
  ASSERT_EQ(skipped.IndexVisitTower(), 1);
  ASSERT_EQ(taken.IndexVisitTower(), 1);
  EXPECT_NE(skipped.StateKey(), taken.StateKey());
  EXPECT_EQ(skipped.ProgressKey(), taken.ProgressKey());
  EXPECT_EQ(taken.Power() - skipped.Power(), 2);
}

TEST(LevelPuzzle, OneDropTable) {
  const FightCase cases[] = {
      {"equal powers lose", 10, R"({"class": "EnemyMelee", "damage": 10})", PuzzleOutcome::Lost, 10},
      {"more power wins and absorbs", 11, R"({"class": "EnemyMelee", "damage": 10})", PuzzleOutcome::Won, 21},
      {"goblin gives nothing", 11, R"({"class": "EnemyGoblin", "damage": 10})", PuzzleOutcome::Won, 11},
      {"kappa gives nothing", 11, R"({"class": "EnemyKappa", "damage": 10})", PuzzleOutcome::Won, 11},
      {"the power sum saturates", kMax - 5, R"({"class": "EnemyYeti", "damage": 100})", PuzzleOutcome::Won, kMax},
      {"second enemy without a drag", 10, R"({"class": "EnemyMelee", "damage": 5}, {"class": "EnemyWolf", "damage": 20})",
       PuzzleOutcome::Lost, 15},
      {"thorn trap of 10 on 10 kills", 10, R"({"class": "ItemTrap", "damage": 10}, {"class": "EnemyWolf", "damage": 1})",
       PuzzleOutcome::Lost, 0},
      {"thorn trap of 10 on 11 leaves 1", 11, R"({"class": "ItemTrap", "damage": 10}, {"class": "EnemyWolf", "damage": 0})",
       PuzzleOutcome::Won, 1},
      {"divider to zero kills", 1, R"({"class": "ItemMultiOrDivi", "EquipType": "Division", "damage": 3}, {"class": "EnemyWolf", "damage": 0})",
       PuzzleOutcome::Lost, 0},
      {"multiplier before the fight", 6, R"({"class": "ItemMultiOrDivi", "damage": 2}, {"class": "EnemyWolf", "damage": 11})",
       PuzzleOutcome::Won, 23},
      {"weapon adds its power", 6, R"({"class": "ItemEquip", "EquipType": "Sword", "damage": 5}, {"class": "EnemyWolf", "damage": 10})",
       PuzzleOutcome::Won, 21},
      {"free princess wins any level", 1, R"({"class": "Princess"}, {"class": "EnemyWolf", "damage": 50})", PuzzleOutcome::Won, 1},
      {"caged princess waits for the key", 1, R"({"class": "Princess", "lockObj": true}, {"class": "EnemyWolf", "damage": 0})",
       PuzzleOutcome::Playing, 1},
      {"teleport takes him away: a win", 1, R"({"class": "ItemTeleport", "id": "a", "itemTeleport": "b"}, {"class": "ItemTeleport", "id": "b", "itemTeleport": "a"}, {"class": "EnemyWolf", "damage": 50})",
       PuzzleOutcome::Won, 1},
      {"a chest needs the key", 10, R"({"class": "ItemChest"}, {"class": "EnemyWolf", "damage": 1})", PuzzleOutcome::Playing, 10},
      {"the last kill before an item wins once the item is used", 10, R"({"class": "EnemyWolf", "damage": 1}, {"class": "ItemEquip", "damage": 1})",
       PuzzleOutcome::Won, 12},
      {"a used gem holder is spent, the kill after it wins", 10, R"({"class": "GemHandles"}, {"class": "EnemyWolf", "damage": 1})",
       PuzzleOutcome::Won, 11},
  };
  for (const auto& c : cases) {
    LevelPuzzle p = Puzzle(OneRoom(c.units), c.hero);
    EXPECT_TRUE(p.Drop({0, 0}).accepted) << c.name;
    EXPECT_EQ(p.Outcome(), c.outcome) << c.name;
    EXPECT_EQ(p.Power(), c.power) << c.name;
  }
}

TEST(LevelPuzzle, TheConditionDecidesWhatWins) {
  const std::string chest = OneRoom(R"({"class": "ItemChest"}, {"class": "EnemyWolf", "damage": 1})");
  LevelPuzzle withKey = Puzzle(chest, 10, "CollectChest", "", R"(, "hasKey": true)");
  withKey.Drop({0, 0});
  EXPECT_EQ(withKey.Outcome(), PuzzleOutcome::Won);

  // On a kill level an opened chest goes on standing in the room but counts no more: the kill
  // before it cleared the level, which is won once the room is done.
  LevelPuzzle opened = Puzzle(OneRoom(R"({"class": "EnemyWolf", "damage": 1}, {"class": "ItemChest"})"), 10, "KillAll",
                              "", R"(, "hasKey": true)");
  opened.Drop({0, 0});
  EXPECT_EQ(opened.Outcome(), PuzzleOutcome::Won);

  LevelPuzzle gems = Puzzle(OneRoom(R"({"class": "GemHandles"}, {"class": "EnemyWolf", "damage": 100})"), 10, "CollectGold");
  gems.Drop({0, 0});
  EXPECT_EQ(gems.Outcome(), PuzzleOutcome::Won);

  // A rescue level is not won by kills.
  LevelPuzzle kissy = Puzzle(R"([{"rooms": [{"units": [{"class": "EnemyWolf", "damage": 1}]}, {"units": [{"class": "Princess"}]}]}])",
                             10, "SaveKissy");
  kissy.Drop({0, 0});
  EXPECT_EQ(kissy.Outcome(), PuzzleOutcome::Playing);
  kissy.Drop({0, 1});
  EXPECT_EQ(kissy.Outcome(), PuzzleOutcome::Won);
}

TEST(LevelPuzzle, RoomsShrinkAwayAndGrowBehind) {
  LevelPuzzle p = Puzzle(R"([
    {"rooms": [{"units": [{"class": "EnemyWolf", "damage": 1}]}, {"units": [{"class": "EnemyWolf", "damage": 2}]},
               {"units": [{"class": "Princess", "lockObj": true}]}]},
    {"rooms": [{"units": [{"class": "EnemyWolf", "damage": 5}]}, {"units": [{"class": "EnemyWolf", "damage": 1}]}]}])");
  EXPECT_EQ(p.ValidDrops(), (std::vector<PuzzleDrop>{{0, 0}, {0, 1}, {0, 2}}));
  p.Drop({0, 0});
  EXPECT_FALSE(p.IsRoomRemoved({0, 0}));  // he still stands in it
  p.Drop({0, 2});                          // the caged princess: nothing happens, he waits
  EXPECT_TRUE(p.IsRoomRemoved({0, 0}));
  EXPECT_EQ(p.SlotIndex({0, 2}), 1);
  EXPECT_EQ(p.SlotCount(-1), 2);  // the home tower grew a room
  p.Drop({0, 1});                 // leaving the princess's room keeps it
  EXPECT_FALSE(p.IsRoomRemoved({0, 2}));
  EXPECT_EQ(p.IndexVisitTower(), 1);  // the first tower is clear: the second is current
  EXPECT_EQ(p.ValidDrops(), (std::vector<PuzzleDrop>{{1, 0}, {1, 1}}));
  p.Drop({1, 1});
  p.Drop({1, 0});  // leaving an emptied room of the second tower grows a room on the first
  EXPECT_TRUE(p.IsRoomRemoved({1, 1}));
  EXPECT_FALSE(p.IsRoomRemoved({0, 1}));  // left after the tower changed: not in the current tower
  EXPECT_EQ(p.SlotCount(0), 3);
  EXPECT_EQ(p.SlotCount(1), 1);
  EXPECT_EQ(p.Outcome(), PuzzleOutcome::Won);
}

TEST(LevelPuzzle, ItemsInAClearTowerHandOverToTheNext) {
  LevelPuzzle p = Puzzle(R"([{"rooms": [{"units": [{"class": "ItemEquip", "damage": 1}, {"class": "ItemEquip", "damage": 1}]},
                                         {"units": [{"class": "ItemEquip", "damage": 1}]}]},
                             {"rooms": [{"units": [{"class": "EnemyWolf", "damage": 5}]}]}])");
  p.Drop({0, 0});
  EXPECT_EQ(p.Power(), 12);  // both items of the room, though the tower changed after the first
  EXPECT_EQ(p.IndexVisitTower(), 1);
  EXPECT_FALSE(p.IsValidDrop({0, 1}));  // the rest of the first tower is out of reach
  p.Drop({1, 0});
  EXPECT_EQ(p.Outcome(), PuzzleOutcome::Won);
}

TEST(LevelPuzzle, BossComesAfterTheLastTower) {
  const std::string tower = OneRoom(R"({"class": "EnemyWolf", "damage": 5})");
  LevelPuzzle strong = Puzzle(tower, 10, "KillBoss", R"(, "boss": {"class": "EnemyBoss", "damage": 14})");
  LevelPuzzle::DropReport report = strong.Drop({0, 0});
  EXPECT_EQ(strong.Outcome(), PuzzleOutcome::Won);
  EXPECT_EQ(report.margin, 1);  // 15 against 14
  LevelPuzzle weak = Puzzle(tower, 10, "KillBoss", R"(, "boss": {"class": "EnemyBoss", "damage": 15})");
  weak.Drop({0, 0});
  EXPECT_EQ(weak.Outcome(), PuzzleOutcome::Lost);
  LevelPuzzle taps = Puzzle(tower, 10, "KillBoss",
                            R"(, "boss": {"class": "EnemyUmibozu", "damage": 9999, "tapFight": true, "princess": {"class": "Princess"}})");
  taps.Drop({0, 0});
  EXPECT_EQ(taps.Outcome(), PuzzleOutcome::Won);
}

TEST(LevelPuzzle, InvalidDropsChangeNothing) {
  LevelPuzzle p = Puzzle(R"([{"rooms": [{}, {"units": [{"class": "ItemLock"}]}, {"units": [{"class": "EnemyWolf", "damage": 1}]}]}])");
  EXPECT_EQ(p.ValidDrops(), (std::vector<PuzzleDrop>{{0, 2}}));
  EXPECT_FALSE(p.Drop({0, 0}).accepted);  // an empty room
  EXPECT_FALSE(p.Drop({0, 1}).accepted);  // a lock never counts
  EXPECT_FALSE(p.Drop({1, 0}).accepted);  // no such tower
  EXPECT_EQ(p.Power(), 10);
  EXPECT_FALSE(p.HeroRoom().has_value());
}

}  // namespace
}  // namespace kb
