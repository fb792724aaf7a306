/*
 * Builds enemies through the level builder and its unit factory, then checks them against the
 * skeleton data they loaded: the animations they ask for exist, their attacks carry start and end
 * events, and collider and body are as expected. Extras supplies the names that differ by class,
 * ExpectItsSkeletonPlaysIt compares them, and the first two tests feed it the ordinary kinds and
 * the bosses. The last test steps a level through time to watch blows land and the dead leave
 * physics. RegisterEnemyKinds has to run before Build, because the level text names its units by
 * class.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "enemies/DressedBoss.h"
#include "enemies/EnemyKinds.h"
#include "enemies/EnemyMelee.h"
#include "enemies/EnemyUnit.h"
#include "enemies/SkeletonAttackHandle.h"
#include "enemies/TapFightBoss.h"
#include "level/LevelFormat.h"
#include "level/UnitFigure.h"
#include "platform/physics/Collider2D.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/ui/Label.h"
#include "support/LevelFixture.h"

namespace kb::test {
namespace {

const char* const kOrdinaryKinds[] = {
    "EnemyBear",   "EnemyBunyip",  "EnemyDemon",   "EnemyDragon",  "EnemyDragonGold", "EnemyFire",
    "EnemyGhost",  "EnemyGoblin",  "EnemyHorn",    "EnemyJung",    "EnemyKappa",      "EnemyKraken",
    "EnemyKraken1", "EnemyKraken2", "EnemyKraken3", "EnemyKraken4", "EnemyKraken5",    "EnemyKraken6",
    "EnemyMelee",  "EnemyPoliceStick", "EnemyRange", "EnemySpider", "EnemySpider2",   "EnemyWolf",
    "EnemyWolfGhost", "EnemyYeti", "EnemyBossChild"};

const std::set<std::string> kWeaponDeaths = {"DIE_blade1", "DIE_blade2", "DIE_blade3", "DIE_sword1", "DIE_sword2",
                                              "DIE_sword3", "DIE_hammer1", "DIE_hammer2", "DIE_knuckle1",
                                              "DIE_hand1", "DIE_hand2", "DIE_hand&leg", "DIE_leg1", "DIE_leg2"};

// What each kind plays beyond its attack, idle and death.
std::set<std::string> Extras(const EnemyUnit& enemy) {
  std::string_view name = enemy.ClassName();
  std::set<std::string> out = {"Run"};
  // These kinds pick their death from the hero's last weapon, so the skeleton must hold the whole
  // set and not just one name.
  if (name == "EnemyMelee" || name == "EnemyBoss" || name == "EnemyBossChild") out.insert(kWeaponDeaths.begin(), kWeaponDeaths.end());
  if (name == "EnemyMelee") out.insert({"ATK_kiem", "ATK_blade", "ATK_hand", "ATK_leg"});
  if (name == "EnemyDragon" || name == "EnemyDragonGold") out.insert({"Idle2", "Idle3"});
  // The tap fight runs the boss up and idles it from the hero's side ("Run", "Idle").
  if (dynamic_cast<const TapFightBoss*>(&enemy)) out.insert({"Idle", "Idle2", "Idle3", "Hurt"});
  if (name == "EnemyBoss") out.insert("Idle");
  // "Run" is in the starting set for every kind, so the ghost, which is not required to have it,
  // takes it out again.
  if (name == "EnemyGhost") out.erase("Run");
  return out;
}

// Checks a built enemy against its own skeleton file.
void ExpectItsSkeletonPlaysIt(EnemyUnit* enemy) {
  std::string name(enemy->ClassName());
  SCOPED_TRACE(name);
  // A failed ASSERT leaves just this helper, so a caller's loop still goes on to the next enemy.
  ASSERT_TRUE(enemy->Skeleton());
  const SkeletonPlayer& player = enemy->Skeleton()->Player();
  ASSERT_TRUE(player.HasData());
  // The data carries the class name, so a kind drawn from another kind's file fails here even if
  // the animation names happen to match.
  EXPECT_EQ(player.Data()->Name(), name);
  EXPECT_EQ(enemy->GetNode()->Find("View")->GetComponent<UnitFigure>(), nullptr);
  std::set<std::string> names = Extras(*enemy);
  names.insert(enemy->IdleAnimation());
  // DeathAnimation() is not asked of these kinds; the deaths required of them come from Extras.
  bool weaponDeaths = name == "EnemyMelee" || dynamic_cast<DressedBoss*>(enemy);
  if (!weaponDeaths) names.insert(enemy->DeathAnimation());
  std::vector<std::string> attacks = {enemy->AttackAnimation()};
  // The level's weapon flags choose one of four attacks for this kind, so all four are checked,
  // not just the one this unit would use now.
  if (name == "EnemyMelee") attacks = {"ATK_kiem", "ATK_blade", "ATK_hand", "ATK_leg"};
  names.insert(attacks.begin(), attacks.end());
  for (const std::string& anim : names) EXPECT_TRUE(player.HasAnimation(anim)) << anim;
  for (const std::string& attack : attacks) {
    const AnimationClip* clip = player.Data()->FindAnimation(attack);
    ASSERT_TRUE(clip) << attack;
    std::set<std::string> events;
    for (const SkeletonEvent& e : clip->events) events.insert(e.name);
    // "Start ATK" is the moment the blow lands, as the last test measures; without it an attack
    // would play and hit nothing.
    EXPECT_TRUE(events.count("Start ATK") && events.count("End ATK")) << attack;
  }
  EXPECT_TRUE(enemy->coll2D);
  // Comparing the two booleans checks both ways: the dragon head must have no rigid body, and the
  // others must have one.
  EXPECT_EQ(bool(enemy->rigid), name != "EnemyDragonHead");
}

// Every ordinary kind built by the level builder from the level file, drawn from its own skeleton.
TEST(EnemyLevelTest, EveryKindStandsInALevelWithTheAnimationsItPlays) {
  LevelFixture f;
  RegisterEnemyKinds(f.factory);
  // As many kinds to a room as fill the rooms a tower may have.
  const size_t rooms = LevelFormat::kMaxRoomsPerTower, perRoom = (std::size(kOrdinaryKinds) + rooms - 1) / rooms;
  // perRoom is rounded up so that i / perRoom stays inside this vector. With 27 kinds and 5 rooms
  // it would be (27 + 4) / 5 = 6, and the last index gives 26 / 6 = 4.
  std::vector<std::string> units(rooms);
  for (size_t i = 0; i < std::size(kOrdinaryKinds); ++i)
    units[i / perRoom] += std::string(units[i / perRoom].empty() ? "" : ",") + R"({"class": ")" + kOrdinaryKinds[i] +
                          R"(", "damage": 3})";
  std::string tower;
  // Rounding up can leave rooms at the end with no units, and those are left out. With 10 rooms, 3
  // kinds go to each and the tenth stays empty.
  for (const std::string& u : units)
    if (!u.empty()) tower += std::string(tower.empty() ? "" : ",") + "{\"units\": [" + u + "]}";
  ASSERT_TRUE(f.Build(LevelFixture::Level(R"([{"rooms": [)" + tower + "]}]")));

  std::set<std::string> seen;
  for (Unit* unit : f.Units()) {
    auto* enemy = dynamic_cast<EnemyUnit*>(unit);
    if (!enemy) continue;
    std::string name(enemy->ClassName());
    seen.insert(name);
    ExpectItsSkeletonPlaysIt(enemy);
    // Two kinds show their damage with a minus sign, although the level gives them the same 3.
    EXPECT_EQ(enemy->txtDamage->Text(), name == "EnemyGoblin" || name == "EnemyKappa" ? "-3" : "3") << name;
  }
  // The set drops repeats, so a kind that was not built leaves the count short even if another was
  // built twice.
  EXPECT_EQ(seen.size(), std::size(kOrdinaryKinds));
}

TEST(EnemyLevelTest, EveryBossEndsABossLevelWithTheAnimationsItPlays) {
  for (const char* boss : {"EnemyBoss", "EnemyDragonHead", "EnemyIceDragon", "EnemyPoisonSnake", "EnemyUmibozu",
                           "EnemyWendigo"}) {
    SCOPED_TRACE(boss);
    LevelFixture f;
    RegisterEnemyKinds(f.factory);
    // The text starts with a comma because it is joined on behind other fields of the level's JSON
    // object.
    std::string extra = std::string(R"(, "boss": {"class": ")") + boss + R"(", "damage": 40})";
    ASSERT_TRUE(f.Build(LevelFixture::Level(R"([{"rooms": [{"units": [{"class": "EnemyWolf", "damage": 3}]}]}])", 10,
                                            "KillBoss", extra)));
    auto* unit = dynamic_cast<EnemyUnit*>(f.Boss());
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->ClassName(), boss);
    EXPECT_EQ(unit->Type(), EUnitType::Boss);
    ExpectItsSkeletonPlaysIt(unit);
  }
}

// A real skeleton's attack lands its blow once, at its hit event, and a dead enemy leaves the
// physics world, so the hero's search passes it by.
TEST(EnemyLevelTest, RealSkeletonsLandTheBlowOnceAndTheDeadLeaveTheWorld) {
  LevelFixture f;
  RegisterEnemyKinds(f.factory);
  ASSERT_TRUE(f.Build(LevelFixture::Level(
      R"([{"rooms": [{"units": [{"class": "EnemyMelee", "damage": 3, "IsAttackSword": true, "itemSwordSkin": "Sword",
                                  "currentSkin": "Soldier"},
                                 {"class": "EnemyWolf", "damage": 4}]}]}])")));
  auto things = f.Things(0, 0);
  ASSERT_EQ(things.size(), 2u);
  auto* melee = dynamic_cast<EnemyMelee*>(things[0]);
  auto* wolf = dynamic_cast<EnemyUnit*>(things[1]);
  ASSERT_TRUE(melee && wolf);
  ASSERT_NE(melee->Skeleton()->Player().CurrentSkin(), nullptr);
  // The current skin is called "skin", neither "Sword" nor "Soldier", which tells a combined skin
  // from one picked by its name in the level.
  EXPECT_EQ(melee->Skeleton()->Player().CurrentSkin()->Name(), "skin");

  for (EnemyUnit* enemy : {static_cast<EnemyUnit*>(melee), wolf}) {
    SCOPED_TRACE(enemy->ClassName());
    // The fighter's attack depends on its flags, so the clip is looked up by AttackName(); the
    // wolf has one fixed attack.
    const AnimationClip* clip = enemy->Skeleton()->Player().Data()->FindAnimation(
        enemy == melee ? melee->AttackName() : enemy->AttackAnimation());
    ASSERT_TRUE(clip);
    float hit = 0;
    for (const SkeletonEvent& e : clip->events)
      if (e.name == "Start ATK") hit = e.time;
    int blows = 0;
    // If no blow lands this stays at -1, and the time check below fails as well as the count.
    double landedAt = -1;
    double start = f.Now();
    enemy->OnAttack(99, [&] {
      ++blows;
      landedAt = f.Now();
    });
    // Running past the end of the clip gives a second, unwanted blow time to show up in the count.
    f.StepSeconds(clip->duration + 0.2f);
    EXPECT_EQ(blows, 1);
    // The blow can only be noticed on a step, so it may be up to two and a half steps, about 0.04
    // s, away from the event's time.
    EXPECT_NEAR(landedAt - start, hit, 2.5 / 60);

    Collider2D* body = enemy->coll2D.Get();
    EXPECT_TRUE(body->IsInWorld());
    enemy->OnBeingAttacked();
    // The state and the collider are read after one step, so the removal from the world may take
    // until then.
    f.Step();
    EXPECT_EQ(enemy->State(), EUnitState::Invalid);
    EXPECT_FALSE(body->IsInWorld());
    EXPECT_FALSE(enemy->txtDamage->GetNode()->ActiveSelf());
  }
}

}  // namespace
}  // namespace kb::test
