// Power changes, items, the princess and the boss, played through a real level.
#include <cmath>
#include <limits>

#include "HeroFixture.h"

#include "hero/GemHandles.h"
#include "hero/Gems.h"
#include "hero/LaserGun.h"
#include "hero/Princess.h"
#include "level/LevelMap.h"
#include "level/RoomTower.h"
#include "platform/core/Node.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/tween/Tween.h"

namespace kb::test {
namespace {

// The highest power the hero can hold; sums and products beyond it stop here.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Takes one or more unit objects separated by commas and wraps them as one tower with a single
// room.
std::string OneRoom(const std::string& units) { return "[{\"rooms\": [{\"units\": [" + units + "]}]}]"; }
// Starts with a comma because it is spliced in after other fields of the hero's JSON object.
const char* kKey = R"(, "hasKey": true)";

class ItemsTest : public HeroTest {
 protected:
  template <class T>
  T* Find() const {
    // The loop returns on its first pass, which gives the first match, or null when there is none.
    for (auto* t : f.Map()->GetNode()->GetComponentsInChildren<T>(true)) return t;
    return nullptr;
  }
  // From the moment the turn becomes `turn` after a drop into room 0, until a report; the seconds.
  double SecondsFromTurnToReport(ETurn turn) {
    Drag(0, 0);
    EXPECT_TRUE(StepUntil([&] { return hero()->Turn() == turn; }));
    double from = f.Now();
    // The counters must be zero on entry. A report left over from an earlier level would end this
    // wait at once, and the result would come from that old time.
    EXPECT_TRUE(StepUntil([&] { return game->wins + game->losses > 0; }));
    return (game->wins ? game->winTime : game->lossTime) - from;
  }
};

TEST_F(ItemsTest, PowerChangesAsOneTable) {
  Player* p = Build(LevelFixture::Level(OneRoom(R"({"class": "EnemyWolf", "damage": 3})")));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Halves go to the even neighbour: 5 / 2 = 2.5 gives 2, while 7 / 2 = 3.5 gives 4. 1 / 3 rounds
  // to 0, and a power of 0 is death. Multiplying by 0 or NaN, and dividing by 0 or a negative
  // number, is refused: the power stays at 7 and he lives.
  struct Case {
    char op;
    int32_t power;
    float arg;
    int32_t expected;
    bool alive;
    bool refused;
  } cases[] = {
      {'x', 5, 2, 10, true, false},   {'/', 5, 2, 2, true, false},          {'/', 7, 2, 4, true, false},
      {'/', 1, 3, 0, false, false},   {'+', kMax - 1, 10, kMax, true, false}, {'x', 1 << 30, 3, kMax, true, false},
      {'+', 5, -5, 0, false, false},  {'x', 7, 0, 7, true, true},            {'/', 7, -2, 7, true, true},
      {'x', 7, nan, 7, true, true},   {'/', 7, 0, 7, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.op) + " " + std::to_string(c.power) + " " + std::to_string(c.arg));
    // All rows share one hero, and a deadly row leaves him Invalid with a loss on the books, so
    // each row starts by restoring everything it checks.
    p->SetDamage(c.power);
    p->SetState(EUnitState::Normal);
    p->SetTurn(ETurn::Drag);
    game->losses = 0;
    problems.clear();
    bool alive = c.op == '+' ? p->IncreaseDamage(static_cast<int>(c.arg))
                 : c.op == 'x' ? p->MultiDamge(c.arg)
                               : p->Division(c.arg);
    EXPECT_EQ(p->Damage(), c.expected);
    EXPECT_EQ(alive, c.alive);
    // A refusal logs one line at warning level or above; an accepted change, even a deadly or
    // capped one, logs none.
    EXPECT_EQ(problems.size(), c.refused ? 1u : 0u);
    if (!c.alive) {
      // Death through a power change: Invalid, turn None, the loss reported at once.
      EXPECT_EQ(p->State(), EUnitState::Invalid);
      EXPECT_EQ(p->Turn(), ETurn::None);
      EXPECT_EQ(game->losses, 1);
      // The times match exactly because no step runs between the change and this check.
      EXPECT_DOUBLE_EQ(game->lossTime, f.Now());
    }
  }
}

TEST_F(ItemsTest, AThornTrapOfTenKillsTenAndLeavesOneOfEleven) {
  for (int power : {10, 11}) {
    SCOPED_TRACE(power);
    // The loop value is the hero's starting power: 10 - 10 = 0 kills him, 11 - 10 = 1 lets him
    // live.
    Player* p = Build(LevelFixture::Level(OneRoom(R"({"class": "ItemTrap", "damage": 10, "EquipType": "Trap"})"), power));
    Item* trap = Find<Item>();
    Drag(0, 0);
    // Ends on either outcome, so the same wait serves both powers.
    StepUntil([&] { return game->losses > 0 || p->Turn() == ETurn::Drag; });
    if (power == 10) {
      EXPECT_EQ(game->losses, 1);
      EXPECT_EQ(p->Damage(), 0);
      EXPECT_EQ(p->Skeleton() ? p->Skeleton()->Player().CurrentAnimationName() : "", "die_thorn");
    } else {
      EXPECT_EQ(game->losses, 0);
      EXPECT_EQ(p->Damage(), 1);
      EXPECT_EQ(trap->State(), EUnitState::Invalid);
      EXPECT_FALSE(trap->GetNode()->ActiveSelf());
    }
    // The deadly round leaves one loss and the state at Lose; both are put back before the next
    // level is built.
    game->losses = 0;
    game->state = EGameState::Playing;
  }
}

TEST_F(ItemsTest, AChestWithoutTheKeySendsHimBackToTheDrag) {
  Player* p = Build(LevelFixture::Level(OneRoom(R"({"class": "ItemChest"})"), 10, "CollectChest"));
  Item* chest = Find<Item>();
  Drag(0, 0);
  ASSERT_TRUE(StepUntil([&] { return p->Turn() == ETurn::MoveToItem; }));
  ASSERT_TRUE(StepUntil([&] { return p->Turn() == ETurn::Drag; }));
  // With the key, a chest win is reported 2.9 s after he starts using the chest, so four quiet
  // seconds are enough to show that none is coming.
  f.StepSeconds(4);
  EXPECT_EQ(chest->State(), EUnitState::Normal);
  EXPECT_EQ(game->wins, 0);
}

// Whatever the hero deals with last in his room, the level goes on from there: a kill level is
// won once an item after the last enemy is used, and an opened chest of a level that is not won
// by chests hands him back to the drag instead of holding his search.
TEST_F(ItemsTest, TheRoomsLastItemEndsItsSearchAndWinsAClearedKillLevel) {
  // The last row keeps an enemy in the second room, so using up everything in the first room must
  // not win the level.
  struct Case {
    const char* name;
    std::string towers;
    const char* heroExtra;
    int wins;
  } cases[] = {
      {"a sword after the last enemy", OneRoom(R"({"class": "EnemyWolf", "damage": 3}, {"class": "ItemEquip", "damage": 2, "EquipType": "Sword", "itemSwordSkin": "sword"})"), "", 1},
      {"a chest after the last enemy", OneRoom(R"({"class": "EnemyWolf", "damage": 3}, {"class": "ItemChest"})"), kKey, 1},
      {"an opened chest with an enemy left elsewhere",
       R"([{"rooms": [{"units": [{"class": "ItemChest"}]}, {"units": [{"class": "EnemyWolf", "damage": 3}]}]}])", kKey, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game->wins = 0;
    game->state = EGameState::Playing;
    Player* p = Build(LevelFixture::Level(c.towers, 10, "KillAll", "", c.heroExtra));
    Drag(0, 0);
    // Waiting for the item's turn first makes sure the Drag seen next is the one that follows the
    // item.
    ASSERT_TRUE(StepUntil([&] { return p->Turn() == ETurn::UsingItem; }));
    ASSERT_TRUE(StepUntil([&] { return p->Turn() == ETurn::Drag || game->wins > 0; }, 5));
    // Leaves time for a report that comes after the turn has changed, or for a second one that
    // should not come.
    f.StepSeconds(2);
    EXPECT_EQ(game->wins, c.wins);
    // He ends in the drag turn in the winning rows as well.
    EXPECT_EQ(p->Turn(), ETurn::Drag);
  }
}

TEST_F(ItemsTest, TheChestWinWaitsLessWhenTheLevelHasALock) {
  Build(LevelFixture::Level(OneRoom(R"({"class": "ItemChest"})"), 10, "CollectChest", "", kKey));
  // 1.2 + 1.7 = 2.9 s from the start of using the chest to the win.
  EXPECT_NEAR(SecondsFromTurnToReport(ETurn::UsingItem), 1.2 + 1.7, 2.0 / 60);
  Build(LevelFixture::Level(OneRoom(R"({"class": "ItemLock"}, {"class": "ItemChest"})"), 10, "CollectChest", "", kKey));
  // The first level's win is still counted, and SecondsFromTurnToReport needs the counters at
  // zero.
  game->wins = 0;
  game->state = EGameState::Playing;
  // 1.2 + 0.7 = 1.9 s: with a lock in the level the win comes a full second sooner.
  EXPECT_NEAR(SecondsFromTurnToReport(ETurn::UsingItem), 1.2 + 0.7, 2.0 / 60);
}

TEST_F(ItemsTest, ASwordOnAChestLevelOnlyResumesTheSearch) {
  Player* p = Build(LevelFixture::Level(
      R"([{"rooms": [{"units": [{"class": "ItemEquip", "damage": 5, "EquipType": "Sword", "itemSwordSkin": "sword"}]},
                     {"units": [{"class": "ItemChest"}]}]}])",
      10, "CollectChest"));
  Drag(0, 0);
  std::vector<ETurn> seen;
  StepUntil([&] {
    if (seen.empty() || seen.back() != p->Turn()) seen.push_back(p->Turn());
    // The turn is noted before this test, so the closing Drag is in the list too. Asking for more
    // than three entries keeps an early Drag from ending the wait.
    return seen.size() > 3 && p->Turn() == ETurn::Drag;
  });
  f.StepSeconds(3);
  // 10 plus the sword's 5.
  EXPECT_EQ(p->Damage(), 15);
  EXPECT_EQ(p->EquipType, ItemType::Sword);
  EXPECT_EQ(p->SwordNames(), (std::vector<std::string>{"sword"}));
  EXPECT_EQ(seen, (std::vector<ETurn>{ETurn::None, ETurn::Searching, ETurn::MoveToItem, ETurn::UsingItem,
                                      ETurn::Searching, ETurn::Drag}));
  EXPECT_EQ(game->wins, 0);
}

TEST_F(ItemsTest, GemsFlyOneAfterAnotherSkippingAnInactiveOne) {
  Player* p = Build(LevelFixture::Level(
      OneRoom(R"({"class": "GemHandles", "gems": 3, "duration": 0.5, "durationIncreasePerGem": 0.25})"), 10, "CollectGold"));
  auto* holder = Find<GemHandles>();
  ASSERT_TRUE(holder);
  ASSERT_EQ(holder->gems.size(), 3u);
  // The middle gem is switched off before collecting, to see whether it still takes up a place in
  // the sequence.
  holder->gems[1]->GetNode()->SetActive(false);
  holder->Collect(p);
  holder->Collect(p);  // only the first use acts
  ASSERT_TRUE(holder->gems[0]->_tween && holder->gems[2]->_tween);
  EXPECT_FALSE(holder->gems[1]->_tween);
  EXPECT_DOUBLE_EQ(holder->gems[0]->_tween->TotalDuration(), 0.5);
  // A skipped gem does not lengthen the flights after it: the third gem flies second and takes 0.5
  // + 0.25 = 0.75 s, not 0.5 + 2 * 0.25 = 1 s.
  EXPECT_DOUBLE_EQ(holder->gems[2]->_tween->TotalDuration(), 0.75);
  // The holder is spent as soon as it is collected, before any gem has landed.
  EXPECT_EQ(holder->State(), EUnitState::Invalid);
  // Just past the longest flight of 0.75 s.
  f.StepSeconds(0.8f);
  EXPECT_FALSE(holder->gems[0]->GetNode()->ActiveSelf());
  EXPECT_FALSE(holder->gems[2]->GetNode()->ActiveSelf());
  EXPECT_EQ(holder->gems[2]->GetNode()->Parent(), p->GetNode());
}

TEST_F(ItemsTest, GemsWinACollectGoldLevel) {
  Build(LevelFixture::Level(OneRoom(R"({"class": "GemHandles"})"), 10, "CollectGold"));
  // 1.2 + 1.0 = 2.2 s from the start of using the gems to the win.
  EXPECT_NEAR(SecondsFromTurnToReport(ETurn::UsingItem), 1.2 + 1.0, 2.0 / 60);
  EXPECT_EQ(game->wins, 1);
}

TEST_F(ItemsTest, TheLaserWithNothingToHitDrawsOneFullSegment) {
  auto* laser = f.engine.CreateNode("Laser")->AddComponent<LaserGun>();
  // The second argument is a direction, not an end point. (3, 4) has length 5, so its unit vector
  // is (0.6, 0.8), and the full segment of 100 ends at (500 + 60, 500 + 80).
  laser->Trace({500, 500}, {3, 4});
  ASSERT_EQ(laser->Points().size(), 2u);
  EXPECT_FLOAT_EQ(laser->Points()[1].x, 560);
  EXPECT_FLOAT_EQ(laser->Points()[1].y, 580);
}

TEST_F(ItemsTest, ACagedPrincessNeedsTheKey) {
  // Opening the cage with the key adds a second to the rescue: 3 s instead of the 2 s for a
  // princess who is free.
  struct Case {
    const char* princess;
    bool key;
    double seconds;  // from reaching her to the win; < 0: no win, back to the drag
  } cases[] = {{R"({"class": "Princess", "lockObj": true})", false, -1},
               {R"({"class": "Princess", "lockObj": true})", true, 3.0},
               {R"({"class": "Princess"})", false, 2.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.princess) + (c.key ? " key" : ""));
    // An earlier row may have won, which would satisfy the wait for a win before this row's
    // rescue.
    game->wins = 0;
    game->state = EGameState::Playing;
    Player* p = Build(LevelFixture::Level(OneRoom(c.princess), 10, "KillAll", "", c.key ? kKey : ""));
    Drag(0, 0);
    ASSERT_TRUE(StepUntil([&] { return p->Turn() == ETurn::SavingPrincess; }));
    // He walks up to her for a second, then the rescue begins.
    f.StepSeconds(1.0f);
    double reached = f.Now();
    if (c.seconds < 0) {
      EXPECT_TRUE(StepUntil([&] { return p->Turn() == ETurn::Drag; }, 1));
      // Longer than the slowest rescue in the table, so a late win would be caught.
      f.StepSeconds(4);
      EXPECT_EQ(game->wins, 0);
      continue;
    }
    ASSERT_TRUE(StepUntil([&] { return game->wins > 0; }, 5));
    EXPECT_NEAR(game->winTime - reached, c.seconds, 3.0 / 60);
    auto* her = dynamic_cast<Princess*>(p->Target());
    ASSERT_TRUE(her);
    std::string pose = her->Skeleton() ? her->Skeleton()->Player().CurrentAnimationName() : "";
    // The pose is checked only when skeleton data is loaded; either winning animation will do.
    if (her->Skeleton() && her->Skeleton()->Player().HasData()) {
      EXPECT_TRUE(pose == "Win" || pose == "Win2") << pose;
    }
  }
}

}  // namespace
}  // namespace kb::test

namespace kb::test {
namespace {

class AppearanceTest : public HeroTest {};

TEST_F(AppearanceTest, WeaponsReplaceTheAttachmentsTheKeyStaysWithoutALock) {
  const char* oneEnemy = R"([{"rooms": [{"units": [{"class": "EnemyWolf", "damage": 3}]}]}])";
  Player* p = Build(LevelFixture::Level(oneEnemy, 10, "KillAll", "", R"(, "hasKey": true)"));
  f.StepSeconds(1.1f);  // bare hands one second after the start
  // The level has no lock, so the key stays on show beside whatever he holds.
  EXPECT_EQ(p->SwordNames(), (std::vector<std::string>{"Key", "Hand"}));
  p->ChangeSword("sword");
  EXPECT_EQ(p->SwordNames(), (std::vector<std::string>{"Key", "sword"}));
  // An empty name changes nothing: the sword stays.
  p->ChangeSword("");
  EXPECT_EQ(p->SwordNames(), (std::vector<std::string>{"Key", "sword"}));
  // Clears the key as well as the weapon.
  p->DontUseSwordAnymore();
  EXPECT_TRUE(p->SwordNames().empty());
  p->ChangeSword("Key");
  EXPECT_EQ(p->SwordNames(), (std::vector<std::string>{"Key"}));

  // With a lock in the level, changing the weapon leaves the sword alone on show, although hasKey
  // is set here too.
  p = Build(LevelFixture::Level(R"([{"rooms": [{"units": [{"class": "ItemLock"}, {"class": "EnemyWolf", "damage": 3}]}]}])",
                                10, "KillAll", "", R"(, "hasKey": true)"));
  p->ChangeSword("sword");
  EXPECT_EQ(p->SwordNames(), (std::vector<std::string>{"sword"}));
}

}  // namespace
}  // namespace kb::test
