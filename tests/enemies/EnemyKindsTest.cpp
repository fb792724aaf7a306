/*
 * Drives real enemy units through idle, attack and death and checks the clips, sounds and timing.
 * A unit comes from Make, gets a first engine step, and is then given orders directly; the
 * callback passed to OnAttack counts the blows. Timed results are checked just before and just
 * after the moment they are due, so both an early and a late effect fail. The units share one
 * engine and one list of sound requests, so a test covering several kinds in turn clears that list
 * between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "enemies/EnemyBear.h"
#include "enemies/EnemyBunyip.h"
#include "enemies/EnemyDemon.h"
#include "enemies/EnemyDragon.h"
#include "enemies/EnemyDragonGold.h"
#include "enemies/EnemyFire.h"
#include "enemies/EnemyFixture.h"
#include "enemies/EnemyGhost.h"
#include "enemies/EnemyGoblin.h"
#include "enemies/EnemyHorn.h"
#include "enemies/EnemyJung.h"
#include "enemies/EnemyKappa.h"
#include "enemies/EnemyKraken.h"
#include "enemies/EnemyKraken1.h"
#include "enemies/EnemyKraken2.h"
#include "enemies/EnemyKraken3.h"
#include "enemies/EnemyKraken4.h"
#include "enemies/EnemyKraken5.h"
#include "enemies/EnemyKraken6.h"
#include "enemies/EnemyPoliceStick.h"
#include "enemies/EnemyRange.h"
#include "enemies/EnemySpider.h"
#include "enemies/EnemySpider2.h"
#include "enemies/EnemyWolf.h"
#include "enemies/EnemyWolfGhost.h"
#include "enemies/EnemyYeti.h"
#include "enemies/IKrakenHost.h"
#include "platform/audio/AudioSystem.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/json/Json.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/ui/Label.h"
#include "record/UtilsMain.h"

namespace kb::test {
namespace {

// The game controller's side of the kraken hand-over, as the controller keeps it.
class KrakenHost : public Component, public IKrakenHost {
 public:
  std::vector<Ref<Node>> kraken0s;
  void SetKraken0s(std::vector<Ref<Node>> list) override { kraken0s = std::move(list); }
  // The removal is done by the interface's own RemoveFirst, so the test exercises that helper and
  // not a copy of it.
  void RemoveKraken0() override { IKrakenHost::RemoveFirst(kraken0s); }
};

using EnemyKindsTest = EnemyFixture;

// One row of the table: how to make a unit and what it is expected to play. The trailing fields
// have defaults, so a silent kind with normal timing needs only its three clip names.
struct Kind {
  const char* name;
  // A function and not a finished unit, so each enemy is created when its turn comes and the kinds
  // don't stand in the engine together.
  std::function<EnemyUnit*()> make;
  // An idle of "Idle*" is a marker and not a clip name: it accepts any of the three dragon idles.
  std::string attack, idle, death;
  std::vector<std::string> attackSounds = {};
  std::vector<std::string> deathSounds = {};
  float blowDelay = 0;  // after the hit event
};

// The type name also serves as the class name in the level data and as the label in failure
// messages. The lambda captures the fixture because Make is one of its members, so the macro works
// only inside a TEST_F body.
#define KIND(T, ...) Kind{#T, [this] { return static_cast<EnemyUnit*>(Make<T>(#T)); }, __VA_ARGS__}

// Every kind but the melee fighter: attack, idle after the attack, death, sounds, blow timing.
TEST_F(EnemyKindsTest, EachKindAttacksOnceAtTheHitMomentThenIdlesAndDiesItsOwnWay) {
  std::vector<Kind> kinds = {
      KIND(EnemyBear, "Attack", "Idle", "Die"),
      KIND(EnemyBunyip, "Attack", "Idle", "Die"),
      KIND(EnemyDemon, "Attack2", "Idle2", "Die"),
      KIND(EnemyDragon, "Attack", "Idle*", "Swoon"),
      KIND(EnemyDragonGold, "Attack", "Idle*", "Swoon", {"HeroHit"}),
      KIND(EnemyFire, "Attack", "Idle", "Die"),
      KIND(EnemyGhost, "Attack", "Idle", "Die"),
      KIND(EnemyGoblin, "Attack", "Idle", "Die"),
      KIND(EnemyHorn, "Attack", "Idle", "Die", {}, {"EnemyDie"}),
      KIND(EnemyJung, "Attack", "Idle", "Die"),
      KIND(EnemyKappa, "Attack", "Idle", "Die"),
      KIND(EnemyKraken, "Attack", "Idle", "Die"),
      KIND(EnemyKraken1, "Attack", "Idle", "Die"),
      KIND(EnemyKraken2, "Attack", "Idle", "Die"),
      KIND(EnemyKraken3, "Attack", "Idle", "Die"),
      KIND(EnemyKraken4, "Attack", "Idle", "Die"),
      KIND(EnemyKraken5, "Attack", "Idle", "Die"),
      KIND(EnemyKraken6, "Attack", "Idle", "Die"),
      KIND(EnemyPoliceStick, "Attack", "Idle", "Die"),
      KIND(EnemyRange, "Attack", "Idle", "Die"),
      KIND(EnemySpider, "Attack", "Idle", "Die", {}, {}, 0.3f),
      KIND(EnemySpider2, "Attack2", "Idle2", "Die2"),
      KIND(EnemyWolf, "Attack", "Idle", "Die"),
      KIND(EnemyWolfGhost, "Attack", "Idle", "Die"),
      KIND(EnemyYeti, "Attack", "Idle", "Swoon"),
  };
  // A weapon that would pick a melee death changes nothing for these kinds.
  UtilsMain::equipUsing = "sword";
  UtilsMain::atkSword = 2;
  const std::set<std::string> dragonIdles = {"Idle", "Idle2", "Idle3"};
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    // Drops the death sounds of the previous kind, which would otherwise be counted as attack
    // sounds of this one.
    engine.System<AudioSystem>().ClearRequests();
    EnemyUnit* enemy = kind.make();
    Steps(1);
    EXPECT_EQ(enemy->Type(), EUnitType::Enemy);
    // The goblin and the kappa show their power with a minus sign; 5 is the default power given by
    // Make.
    EXPECT_EQ(enemy->txtDamage->Text(), std::string(kind.name) == "EnemyGoblin" || std::string(kind.name) == "EnemyKappa" ? "-5" : "5");

    int blows = 0;
    enemy->OnAttack(99, [&] { ++blows; });
    EXPECT_EQ(Current(enemy), kind.attack);
    EXPECT_EQ(Sounds(), kind.attackSounds);
    // The hit event is at 0.25 s, so there is no blow yet at 0.2 s and exactly one at 0.3 s. The
    // spider's blow comes 0.3 s after its event, at 0.55 s, and is checked at 0.5 and 0.6 s
    // instead.
    Seconds(0.2f + kind.blowDelay);
    EXPECT_EQ(blows, 0);
    Seconds(0.1f);
    EXPECT_EQ(blows, 1);
    // This takes the unit to 0.7 s or later, past the end of the clip at 0.5 s, so a second blow
    // would show and the idle must have taken over.
    Seconds(0.4f);
    EXPECT_EQ(blows, 1);
    if (kind.idle == "Idle*")
      EXPECT_TRUE(dragonIdles.count(Current(enemy))) << Current(enemy);
    else
      EXPECT_EQ(Current(enemy), kind.idle);
    EXPECT_TRUE(CurrentLoops(enemy));

    engine.System<AudioSystem>().ClearRequests();
    // No step follows until the clip and sound checks are done, so all of these changes must
    // happen inside the call itself. A dead unit has to stop colliding, moving and showing its
    // power at once.
    enemy->OnBeingAttacked();
    EXPECT_EQ(enemy->State(), EUnitState::Invalid);
    EXPECT_FALSE(enemy->coll2D->Enabled());
    EXPECT_FALSE(enemy->rigid->Simulated());
    EXPECT_FALSE(enemy->txtDamage->GetNode()->ActiveSelf());
    EXPECT_EQ(Current(enemy), kind.death);
    EXPECT_FALSE(CurrentLoops(enemy));
    EXPECT_EQ(Sounds(), kind.deathSounds);
    // The collider is switched off during the call, but it is expected to be out of the physics
    // world only after a step.
    Steps(1);
    EXPECT_FALSE(enemy->coll2D->IsInWorld());
    // The node is destroyed and the engine stepped, so the next kind begins without this one
    // around.
    enemy->GetNode()->Destroy();
    Steps(1);
  }
}

TEST_F(EnemyKindsTest, AnAttackWithoutCallbackJustPlays) {
  auto* wolf = Make<EnemyWolf>("EnemyWolf");
  Steps(1);
  // Calling an empty std::function throws, so the unit has to test the callback before using it at
  // the hit moment.
  wolf->OnAttack(1, nullptr);
  Seconds(0.6f);
  EXPECT_EQ(Current(wolf), "Idle");
}

TEST_F(EnemyKindsTest, DragonIdlesPickAmongTheThreeAtEveryCall) {
  auto* dragon = Make<EnemyDragon>("EnemyDragon");
  std::set<std::string> seen;
  // With an even choice among three, 40 calls would miss one of them less than once in a million,
  // and the fixed seed makes the outcome repeatable. Comparing whole sets also rules out a fourth
  // clip.
  for (int i = 0; i < 40; ++i) {
    dragon->PlayIdle(false);
    seen.insert(Current(dragon));
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Idle", "Idle2", "Idle3"}));
}

// The ghost follows the loop flag and stays in its idle when told to move. The bear is the
// contrast: it loops both its idle and its run even when given false.
TEST_F(EnemyKindsTest, GhostIdlesWithTheGivenLoopFlagAndNeverWalks) {
  auto* ghost = Make<EnemyGhost>("EnemyGhost");
  ghost->PlayIdle(false);
  EXPECT_FALSE(CurrentLoops(ghost));
  ghost->PLayMove(true);
  EXPECT_EQ(Current(ghost), "Idle");
  auto* bear = Make<EnemyBear>("EnemyBear");
  bear->PlayIdle(false);
  EXPECT_TRUE(CurrentLoops(bear));
  bear->PLayMove(false);
  EXPECT_EQ(Current(bear), "Run");
  EXPECT_TRUE(CurrentLoops(bear));
}

TEST_F(EnemyKindsTest, GoblinDisappearsOneSecondAfterItsDeath) {
  auto* goblin = Make<EnemyGoblin>("EnemyGoblin", 7);
  Steps(1);
  EXPECT_EQ(goblin->txtDamage->Text(), "-7");
  goblin->OnBeingAttacked();
  // The two waits reach 0.95 s and 1.05 s, one on each side of the second after which the node is
  // switched off.
  Seconds(0.95f);
  EXPECT_TRUE(goblin->GetNode()->ActiveSelf());
  Seconds(0.1f);
  EXPECT_FALSE(goblin->GetNode()->ActiveSelf());
}

TEST_F(EnemyKindsTest, KrakenHeadHandsOverItsArmsAndEachKrakenDeathKillsTheFirstOne) {
  auto* host = engine.CreateNode("GameController")->AddComponent<KrakenHost>();
  std::vector<SkeletonRenderer*> arms;
  auto* head = Make<EnemyKraken1>("EnemyKraken1");
  for (int i = 0; i < 2; ++i) {
    Node* arm = Layout("Kraken0");
    arms.push_back(arm->Find("View")->GetComponent<SkeletonRenderer>());
    // The arms must be in the list before the first step, because the hand-over to the host has
    // happened by the end of it.
    head->Kraken0s.push_back(arm);
  }
  auto* first = Make<EnemyKraken>("EnemyKraken");
  auto* second = Make<EnemyKraken>("EnemyKraken");
  auto* third = Make<EnemyKraken>("EnemyKraken");
  Steps(1);
  ASSERT_EQ(host->kraken0s.size(), 2u);

  // The list goes from 2 to 1 to 0 as the krakens die, and the arm played is the one at its front.
  first->OnBeingAttacked();
  EXPECT_EQ(arms[0]->Player().CurrentAnimationName(), "Die");
  // Layout starts no animation, so an empty name means that the second arm has not been touched
  // yet.
  EXPECT_EQ(arms[1]->Player().CurrentAnimationName(), "");
  EXPECT_EQ(host->kraken0s.size(), 1u);
  second->OnBeingAttacked();
  EXPECT_EQ(arms[1]->Player().CurrentAnimationName(), "Die");
  third->OnBeingAttacked();  // nothing left to hand over: the kraken itself still dies
  EXPECT_TRUE(host->kraken0s.empty());
  EXPECT_EQ(Current(third), "Die");
}

TEST_F(EnemyKindsTest, KrakenWithoutAGameControllerStillDies) {
  auto* kraken = Make<EnemyKraken>("EnemyKraken");
  Steps(1);
  // This test creates no host at all, so the kraken must get through its death without one.
  kraken->OnBeingAttacked();
  EXPECT_EQ(Current(kraken), "Die");
}

ParticleSystem* AddEffect(Node* parent) {
  auto* fx = parent->CreateChild("Fx")->AddComponent<ParticleSystem>();
  fx->Settings().burstCount = 3;
  return fx;
}

TEST_F(EnemyKindsTest, JungThrowsItsEffectOneUnitLeftUnlessItDiesFirst) {
  Node* room = engine.CreateNode("Room");
  auto* jung = Make<EnemyJung>("EnemyJung");
  // The unit is moved under a room of its own so that thrown effects can be counted: the jung is
  // child 0 and the first copy is child 1.
  jung->GetNode()->SetParent(room);
  jung->GetNode()->SetPosition({4, 2});
  jung->Fx = AddEffect(jung->GetNode());
  Steps(1);
  jung->OnAttack(1, nullptr);
  // The throw is due between 0.55 s and 0.65 s after the attack starts, later than the hit event
  // at 0.25 s.
  Seconds(0.55f);
  EXPECT_EQ(room->ChildCount(), 1u);
  Seconds(0.1f);
  ASSERT_EQ(room->ChildCount(), 2u);
  Node* copy = room->Child(1);
  // The unit stands at x = 4, so one unit to the left is 4 - 1 = 3, at the same height.
  EXPECT_NEAR(copy->Position().x, 3, 1e-4);
  EXPECT_NEAR(copy->Position().y, 2, 1e-4);
  EXPECT_TRUE(copy->GetComponent<ParticleSystem>()->IsPlaying());

  jung->OnAttack(1, nullptr);
  // It dies at 0.3 s, after the hit event but before the throw. The wait below runs to 0.8 s, well
  // past the time of the throw, and the count stays at 2: the jung and the first copy.
  Seconds(0.3f);
  jung->OnBeingAttacked();
  EXPECT_TRUE(jung->IsDeadMarked());
  Seconds(0.5f);
  EXPECT_EQ(room->ChildCount(), 2u);
}

TEST_F(EnemyKindsTest, SpiderEffectPlaysHalfASecondIntoTheAttackUnlessItDiesFirst) {
  auto* spider = Make<EnemySpider>("EnemySpider");
  spider->particle = AddEffect(spider->GetNode());
  Steps(1);
  spider->OnAttack(1, nullptr);
  Seconds(0.45f);
  EXPECT_FALSE(spider->particle->IsPlaying());
  Seconds(0.1f);
  EXPECT_TRUE(spider->particle->IsPlaying());

  // A second spider is needed, since the effect of the first is already playing and could not show
  // that nothing was started.
  auto* other = Make<EnemySpider>("EnemySpider");
  other->particle = AddEffect(other->GetNode());
  Steps(1);
  other->OnAttack(1, nullptr);
  Seconds(0.3f);
  other->OnBeingAttacked();
  Seconds(0.5f);
  EXPECT_FALSE(other->particle->IsPlaying());
}

}  // namespace
}  // namespace kb::test

namespace kb::test {
namespace {

// A skeleton whose attack has no events, or no attack at all, still lets the fight go on.
TEST_F(EnemyKindsTest, AnAttackWithoutEventsLandsAtItsEndAndAMissingOneSoonAfter) {
  // Two skeletons cover the two cases: "plain" has an attack of 0.5 s without events, and "bare"
  // has no attack clip at all.
  std::string error;
  auto plain = SkeletonData::FromJson(
      Json::Parse(R"({"bones": [{"name": "root"}], "animations": {"Idle": {"duration": 1}, "Attack": {"duration": 0.5}}})"),
      "plain", &error);
  ASSERT_TRUE(plain) << error;
  auto bare = SkeletonData::FromJson(Json::Parse(R"({"bones": [{"name": "root"}], "animations": {"Idle": {"duration": 1}}})"),
                                     "bare", &error);
  ASSERT_TRUE(bare) << error;
  for (auto data : {plain, bare}) {
    SCOPED_TRACE(data->Name());
    auto* bear = Make<EnemyBear>("EnemyBear");
    // The usual test skeleton is replaced before the first step, so the unit never attacks with
    // the one that has events.
    bear->Skeleton()->SetSkeletonData(data);
    Steps(1);
    int blows = 0;
    bear->OnAttack(1, [&] { ++blows; });
    // Past 0.25 s, the usual hit moment, there must still be no blow. At 0.55 s there must be one
    // in both cases, and the unit must be idling again.
    Seconds(0.35f);
    EXPECT_EQ(blows, 0);
    Seconds(0.2f);
    EXPECT_EQ(blows, 1);
    EXPECT_EQ(Current(bear), "Idle");
    // Another second shows that the late blow is not delivered twice.
    Seconds(1);
    EXPECT_EQ(blows, 1);
  }
}

}  // namespace
}  // namespace kb::test
