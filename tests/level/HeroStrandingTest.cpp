/*
 * Checks when HeroStranding calls a level stuck: still being played, but with nothing left that a
 * drop could change. One case plays a level by hand and asks after each drop; the other counts the
 * orders of play that end stuck.
 */
#include <gtest/gtest.h>

#include "level/HeroStranding.h"
#include "level/LevelTextFixture.h"

namespace kb {
namespace {

// The hero text is spliced into the level's JSON, so an extra field has to bring its own leading
// comma.
LevelData Level(const std::string& towers, const std::string& condition, const std::string& heroExtra = "") {
  return test::MustParse(test::LevelJson(towers, 10, condition, "", heroExtra));
}

// One tower: room 0 holds the caged princess, room 1 the wolf. Drops name the tower first, then
// the room.
const char* kCagedAndWolf =
    R"([{"rooms": [{"units": [{"class": "Princess", "lockObj": true}]}, {"units": [{"class": "EnemyWolf", "damage": 3}]}]}])";

TEST(HeroStranding, NothingLeftThatCanChangeAnythingStrandsHim) {
  LevelPuzzle p(Level(kCagedAndWolf, "SaveKissy"));
  EXPECT_FALSE(HeroStranding::IsStranded(p)) << "the wolf is still there";
  p.Drop({0, 0});  // the cage holds without the key
  EXPECT_FALSE(HeroStranding::IsStranded(p));
  // With the wolf gone only the cage is left. The level is still open, which parts being stranded
  // from having lost.
  p.Drop({0, 1});
  ASSERT_EQ(p.Outcome(), PuzzleOutcome::Playing);
  EXPECT_TRUE(HeroStranding::IsStranded(p)) << "only the caged princess is left";

  LevelPuzzle won(Level(kCagedAndWolf, "KillAll"));
  won.Drop({0, 1});
  EXPECT_FALSE(HeroStranding::IsStranded(won)) << "the level is over";
}

// Both wolves can be beaten in either order before the locked chest, which gives 2. A lost fight
// ends the level, so it does not count as stranding.
TEST(HeroStranding, CountsTheOrdersThatStrandHim) {
  struct Case {
    const char* name;
    std::string towers, condition, heroExtra;
    uint64_t orders;
  } cases[] = {
      {"the cage without a key, whichever order", kCagedAndWolf, "SaveKissy", "", 1},
      {"the key opens it", kCagedAndWolf, "SaveKissy", R"(, "hasKey": true)", 0},
      {"a chest without a key after either of two wolves",
       R"([{"rooms": [{"units": [{"class": "EnemyWolf", "damage": 1}]}, {"units": [{"class": "EnemyWolf", "damage": 2}]},
                      {"units": [{"class": "ItemChest"}]}]}])",
       "CollectChest", "", 2},
      {"fights only win or lose", R"([{"rooms": [{"units": [{"class": "EnemyWolf", "damage": 5}]}, {"units": [{"class": "EnemyWolf", "damage": 30}]}]}])",
       "KillAll", "", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HeroStranding::CountStrandingOrders(Level(c.towers, c.condition, c.heroExtra)), c.orders) << c.name;
}

}  // namespace
}  // namespace kb
