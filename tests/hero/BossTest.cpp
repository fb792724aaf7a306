// The boss levels: the ordinary kill after the approach, and the tap fight.
#include "HeroFixture.h"

#include "hero/Princess.h"
#include "platform/core/Node.h"

namespace kb::test {
namespace {

const char* kTower = R"([{"rooms": [{"units": [{"class": "EnemyWolf", "damage": 1}]}]}])";

class BossTest : public HeroTest {};

// A step-by-step run in which the hero starts with 10, kills the wolf in the only room, and then
// goes for the boss without a second drag.
TEST_F(BossTest, ABossLevelIsWonByTheOrdinaryKillAfterTheApproach) {
  Player* p = Build(LevelFixture::Level(kTower, 10, "KillBoss",
                                        R"(, "boss": {"class": "EnemyBoss", "damage": 5, "nameBoss": "Huggy"})"));
  Unit* boss = f.Boss();
  ASSERT_TRUE(boss);
  Drag(0, 0);
  ASSERT_TRUE(StepUntil([&] { return p->isFightBoss; }));
  double approach = f.Now();
  ASSERT_TRUE(StepUntil([&] { return p->Turn() == ETurn::Attacking && p->Target() == boss; }, 3));
  // The approach takes 2 s. The margin is 2/60 s because StepUntil notices a change only between
  // steps.
  EXPECT_NEAR(f.Now() - approach, 2.0, 2.0 / 60);
  double fight = f.Now();
  ASSERT_TRUE(StepUntil([&] { return game->wins > 0; }, 6));
  // winTime is stamped inside the report itself, so the 4 s do not depend on when the loop sees
  // the win.
  EXPECT_NEAR(game->winTime - fight, 4.0, 2.0 / 60);
  EXPECT_EQ(boss->State(), EUnitState::Invalid);
  // 10 at the start, plus 1 for the wolf, plus 5 for the boss.
  EXPECT_EQ(p->Damage(), 16);
  EXPECT_GT(p->GetNode()->LocalScale().x, 1.2f);  // he grew at the approach
}

TEST_F(BossTest, TheTapFightEndsThroughTapsWithTheRescue) {
  // The boss's 2000 dwarfs the 11 the hero has after the wolf, so a win cannot come from comparing
  // power.
  Player* p = Build(LevelFixture::Level(
      kTower, 10, "KillBoss",
      R"(, "boss": {"class": "EnemyIceDragon", "damage": 2000, "tapFight": true, "princess": {"class": "Princess"}})"));
  // Set before the drag, so the flag is in place when he reaches the boss.
  p->isTapFightLevel = true;
  Unit* boss = f.Boss();
  ASSERT_TRUE(boss);
  Drag(0, 0);
  ASSERT_TRUE(StepUntil([&] { return p->Turn() == ETurn::FightingBoss; }));
  EXPECT_FALSE(p->IsTapFightingBoss());
  f.StepSeconds(1);
  EXPECT_EQ(p->Turn(), ETurn::FightingBoss);  // waits for the first tap
  // The player taps away, four times a second, until the level ends.
  Vec2 sky = f.ScreenOf(p->GetNode()) + Vec2{0, 700};
  std::vector<ETurn> seen;
  // The condition also does the work here: StepUntil calls it before every step, so it can send
  // the taps and note the turns.
  bool won = StepUntil(
      [&] {
        if (f.engine.Time().FrameCount() % 15 == 0) f.input.Tap(sky);
        // A turn is noted when it differs from the last one, so a long turn makes a single entry.
        if (seen.empty() || seen.back() != p->Turn()) seen.push_back(p->Turn());
        return game->wins > 0;
      },
      40);
  ASSERT_TRUE(won);
  EXPECT_TRUE(p->IsTapFightingBoss());
  EXPECT_EQ(boss->State(), EUnitState::Invalid);
  // 10 plus the wolf's 1; the boss's 2000 is not added.
  EXPECT_EQ(p->Damage(), 11);  // taps move no power
  EXPECT_EQ(game->losses, 0);
  // This checks that each turn occurred, not the order they came in.
  for (ETurn t : {ETurn::MoveToEnemy, ETurn::FightingBoss, ETurn::Searching, ETurn::SavingPrincess})
    EXPECT_NE(std::find(seen.begin(), seen.end(), t), seen.end()) << ToString(t);
  EXPECT_TRUE(dynamic_cast<Princess*>(p->Target()));
}

}  // namespace
}  // namespace kb::test
