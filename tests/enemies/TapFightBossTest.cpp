#include <gtest/gtest.h>

#include <functional>

#include "enemies/EnemyDragonHead.h"
#include "enemies/EnemyFixture.h"
#include "enemies/EnemyIceDragon.h"
#include "enemies/EnemyPoisonSnake.h"
#include "enemies/EnemyUmibozu.h"
#include "enemies/EnemyWendigo.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/ui/Label.h"

namespace kb::test {
namespace {

using TapFightBossTest = EnemyFixture;

struct BossKind {
  const char* name;
  std::function<TapFightBoss*()> make;
  const char* death;
  bool heroIdleLoops;
  bool hasBody;
};

#define BOSS(T, ...) BossKind{#T, [this] { return static_cast<TapFightBoss*>(Make<T>(#T)); }, __VA_ARGS__}

// One exchange of the tap fight for every boss: it strikes only when free, its blow plays the
// hero's "Die2", the end of its attack frees the hero; taps never kill it, PlayDie does.
TEST_F(TapFightBossTest, StrikesBackWhenFreeIsHurtByTapsAndDiesOnlyWhenTold) {
  std::vector<BossKind> kinds = {
      BOSS(EnemyDragonHead, "Swoon", true, false),
      BOSS(EnemyIceDragon, "Swoon", false, true),
      BOSS(EnemyPoisonSnake, "Swoon", false, true),
      BOSS(EnemyUmibozu, "Die", false, true),
      BOSS(EnemyWendigo, "Die", false, true),
  };
  for (const BossKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    TestHero* hero = MakeHero();
    TapFightBoss* boss = kind.make();
    Steps(1);
    EXPECT_EQ(boss->Type(), EUnitType::Boss);
    EXPECT_EQ(bool(boss->rigid), kind.hasBody);

    // A tap has landed: the boss is being hit and does not strike.
    boss->OnBeingAttacked();
    EXPECT_TRUE(boss->isAttacked);
    EXPECT_EQ(boss->State(), EUnitState::Normal);
    boss->PlayHurt();
    EXPECT_EQ(Current(boss), "Hurt");
    boss->OnAttack(0, nullptr);
    EXPECT_EQ(Current(boss), "Hurt");
    EXPECT_FALSE(hero->isAttacked);

    // The hero's attack ended: the boss is free and strikes, once, however often it is asked.
    boss->isAttacked = false;
    int blows = 0;
    auto blow = [&] { ++blows; };
    boss->OnAttack(0, blow);
    EXPECT_EQ(Current(boss), "Attack");
    EXPECT_TRUE(boss->isAttacking);
    EXPECT_TRUE(hero->isAttacked);
    Seconds(0.1f);
    boss->OnAttack(0, blow);  // asked again mid-attack: the attack does not restart
    Seconds(0.15f);
    EXPECT_EQ(blows, 1);
    EXPECT_EQ(Current(hero), "Die2");
    Seconds(0.3f);
    EXPECT_FALSE(hero->isAttacked);
    EXPECT_FALSE(boss->isAttacking);
    EXPECT_EQ(Current(boss), "Idle");
    EXPECT_TRUE(CurrentLoops(boss));
    EXPECT_EQ(hero->idleCalls, 1);
    EXPECT_EQ(hero->lastIdleLoop, kind.heroIdleLoops);

    boss->PlayDie();
    EXPECT_EQ(boss->State(), EUnitState::Invalid);
    EXPECT_FALSE(boss->coll2D->Enabled());
    if (kind.hasBody) {
      EXPECT_FALSE(boss->rigid->Simulated());
    }
    EXPECT_FALSE(boss->txtDamage->GetNode()->ActiveSelf());
    EXPECT_EQ(Current(boss), kind.death);
    EXPECT_FALSE(CurrentLoops(boss));

    hero->GetNode()->Destroy();
    boss->GetNode()->Destroy();
    Steps(1);
  }
}

TEST_F(TapFightBossTest, IdleChainPlaysEachIdleOneCycleThenIdleForGood) {
  auto* boss = Make<EnemyIceDragon>("EnemyIceDragon");
  Steps(1);
  std::vector<std::string> starts;
  boss->Skeleton()->State().Start.Connect([&](TrackEntry& e) { starts.push_back(e.AnimationName()); });
  boss->PlayChainIdle();
  Seconds(7 * 0.52f);  // each idle of the test skeleton lasts 0.5 s
  ASSERT_GE(starts.size(), 7u);
  starts.resize(7);
  EXPECT_EQ(starts, (std::vector<std::string>{"Idle", "Idle2", "Idle", "Idle3", "Idle", "Idle", "Idle"}));
  EXPECT_TRUE(CurrentLoops(boss));
}

TEST_F(TapFightBossTest, OnlyTheDragonHeadStopsItsAnimationsBeforeTheRunUp) {
  auto* head = Make<EnemyDragonHead>("EnemyDragonHead");
  auto* snake = Make<EnemyPoisonSnake>("EnemyPoisonSnake");
  head->PlayIdle(true);
  snake->PlayIdle(true);
  head->StopAnimation();
  snake->StopAnimation();
  EXPECT_EQ(Current(head), "");
  EXPECT_EQ(Current(snake), "Idle");
}

}  // namespace
}  // namespace kb::test
