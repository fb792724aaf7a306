/*
 * Drives the weapon-dependent fighters on a small test skeleton and checks which animation, sound
 * and skin come out. Deaths follow the hero's last weapon, kept in UtilsMain's static fields,
 * while attacks and skins follow the LevelUnit data a unit is made from. The tests make units,
 * step a frame, call OnAttack or OnBeingAttacked, then read the current animation and the sound
 * requests. Those requests pile up in the audio system, so they are cleared before each action
 * whose sound is checked.
 */
#include <gtest/gtest.h>

#include "enemies/EnemyBoss.h"
#include "enemies/EnemyBossChild.h"
#include "enemies/EnemyFixture.h"
#include "enemies/EnemyMelee.h"
#include "platform/audio/AudioSystem.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/skeleton/Skin.h"
#include "platform/ui/RectTransform.h"
#include "record/UtilsMain.h"

namespace kb::test {
namespace {

using EnemyMeleeTest = EnemyFixture;

// One row of hero weapon state and the three deaths expected from it. The numbers are variants of
// each weapon's strike, in the order blade, sword, hammer, knuckle, hand; the hand number also
// decides the "leg" and "none" rows.
struct WeaponCase {
  const char* equipUsing;
  int blade, sword, hammer, knuckle, hand;
  const char* melee;  // "" when no death animation starts
  const char* boss;
  const char* child;
};

// The death that answers the hero's last weapon, for the melee fighter, the boss and its child.
TEST_F(EnemyMeleeTest, DeathAnswersTheHerosWeaponAndVariant) {
  // The child answers a hammer or knuckle by the hand number. For hammer 1 with hand 2, the
  // fighter and the boss play "DIE_hammer1" but the child plays "DIE_hand2". With every number at
  // 0, the fighter falls back to the first hammer or knuckle death, while the boss starts none.
  const WeaponCase cases[] = {
      {"blade", 2, 0, 0, 0, 0, "DIE_blade2", "DIE_blade2", "DIE_blade2"},
      {"blade", 4, 0, 0, 0, 0, "", "", ""},
      {"sword", 0, 2, 0, 0, 0, "DIE_sword2", "DIE_sword2", "DIE_sword2"},
      {"sword", 0, 3, 0, 0, 0, "DIE_sword3", "DIE_sword3", "DIE_sword3"},
      {"hammer", 0, 0, 1, 0, 2, "DIE_hammer1", "DIE_hammer1", "DIE_hand2"},
      {"hammer", 0, 0, 2, 0, 0, "DIE_hammer2", "DIE_hammer2", ""},
      {"hammer", 0, 0, 0, 0, 0, "DIE_hammer1", "", ""},
      {"knuckle", 0, 0, 0, 1, 1, "DIE_knuckle1", "DIE_knuckle1", "DIE_hand1"},
      {"knuckle", 0, 0, 0, 0, 0, "DIE_knuckle1", "", ""},
      {"leg", 0, 0, 0, 0, 3, "DIE_hand&leg", "DIE_hand&leg", "DIE_hand&leg"},
      {"leg", 0, 0, 0, 0, 5, "DIE_leg2", "DIE_leg2", "DIE_leg2"},
      {"leg", 0, 0, 0, 0, 2, "", "", ""},
      {"hand", 0, 0, 0, 0, 1, "DIE_hand1", "DIE_hand1", "DIE_hand1"},
      {"hand", 0, 0, 0, 0, 3, "DIE_hand&leg", "DIE_hand&leg", "DIE_hand&leg"},
      {"none", 0, 0, 0, 0, 2, "DIE_hand2", "DIE_hand2", "DIE_hand2"},
      {"none", 0, 0, 0, 0, 0, "", "", ""},
  };
  for (const WeaponCase& c : cases) {
    SCOPED_TRACE(std::string(c.equipUsing) + " " + std::to_string(c.blade) + std::to_string(c.sword) +
                 std::to_string(c.hammer) + std::to_string(c.knuckle) + std::to_string(c.hand));
    // These are statics that outlive a row, so all six are written each time; a number left from
    // the row before could pick the wrong death.
    UtilsMain::equipUsing = c.equipUsing;
    UtilsMain::atkBlade = c.blade;
    UtilsMain::atkSword = c.sword;
    UtilsMain::atkHammer = c.hammer;
    UtilsMain::atkKnuckle = c.knuckle;
    UtilsMain::atkHand = c.hand;
    // Fresh units for every row, since a hit leaves them Invalid.
    EnemyUnit* units[] = {Make<EnemyMelee>("EnemyMelee"), Make<EnemyBoss>("EnemyBoss"),
                          Make<EnemyBossChild>("EnemyBossChild")};
    const char* expected[] = {c.melee, c.boss, c.child};
    Steps(1);
    for (int i = 0; i < 3; ++i) {
      // Cleared for each unit, or the boss's "EnemyDie" would still be listed when the child is
      // checked.
      engine.System<AudioSystem>().ClearRequests();
      units[i]->OnBeingAttacked();
      EXPECT_EQ(units[i]->State(), EUnitState::Invalid);
      // No death answers the weapon: the enemy goes on idling.
      EXPECT_EQ(Current(units[i]), *expected[i] ? expected[i] : "IDLE") << units[i]->ClassName();
      // The bosses' death is heard even when no animation answers the weapon.
      EXPECT_EQ(Sounds(), i == 0 ? std::vector<std::string>{} : std::vector<std::string>{"EnemyDie"});
      units[i]->GetNode()->Destroy();
    }
    Steps(1);
  }
}

TEST_F(EnemyMeleeTest, AttackAndItsSoundFollowTheWeaponFlags) {
  // When several flags are set, sword wins over blade, blade over hand and hand over leg. With
  // none set the fighter uses its hands: the last row expects "ATK_hand", the same as the row with
  // hand and leg both true.
  struct Case {
    bool sword, blade, hand, leg;
    const char* animation;
    const char* sound;
  } cases[] = {
      {true, true, true, true, "ATK_kiem", "EnemyCut"},
      {false, true, true, false, "ATK_blade", "EnemyCut"},
      {false, false, true, true, "ATK_hand", "HeroHit"},
      {false, false, false, true, "ATK_leg", "HeroHit"},
      {false, false, false, false, "ATK_hand", "HeroHit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.animation);
    engine.System<AudioSystem>().ClearRequests();
    LevelUnit data;
    data.className = "EnemyMelee";
    data.IsAttackSword = c.sword;
    data.IsAttackBlade = c.blade;
    data.IsAttackHand = c.hand;
    data.IsAttackLeg = c.leg;
    auto* melee = Make<EnemyMelee>(data);
    Steps(1);
    int blows = 0;
    melee->OnAttack(3, [&] { ++blows; });
    EXPECT_EQ(Current(melee), c.animation);
    // No step has run since OnAttack, so the sound has to be requested as the attack starts and
    // not at the blow.
    EXPECT_EQ(Sounds(), std::vector<std::string>{c.sound});
    // Long enough for the test skeleton's attack to end, so the blow count is final and the return
    // to looping idle can be seen.
    Seconds(0.6f);
    EXPECT_EQ(blows, 1);
    EXPECT_EQ(Current(melee), "IDLE");
    EXPECT_TRUE(CurrentLoops(melee));
  }
}

TEST_F(EnemyMeleeTest, WeaponSkinIsPutOnOverTheBodySkinAndAnEmptyNameKeepsTheSkins) {
  LevelUnit data;
  data.className = "EnemyMelee";
  data.IsAttackBlade = true;
  data.itemBladeSkin = "Blade";
  data.itemSwordSkin = "Sword";
  data.currentSkin = "Body";
  auto* armed = Make<EnemyMelee>(data);
  Steps(1);
  // A sword skin is named too, but the list takes just the one for the flagged weapon.
  EXPECT_EQ(armed->swordNames, std::vector<std::string>{"Blade"});
  const Skin* skin = armed->Skeleton()->Player().CurrentSkin();
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->Name(), "skin");
  // A pointer comparison: dressing the unit must leave it on the same shared skeleton data.
  EXPECT_EQ(armed->SkeletonDataAsset(), EnemyTestSkeleton().get());

  data.IsAttackBlade = false;  // falls to the bare-hand skin, which is not named
  auto* bare = Make<EnemyMelee>(data);
  Steps(1);
  EXPECT_TRUE(bare->swordNames.empty());
  // "Body" is still named in the data, yet no skin is set at all: an empty weapon skin name skips
  // the dressing as a whole.
  EXPECT_EQ(bare->Skeleton()->Player().CurrentSkin(), nullptr);
}

TEST_F(EnemyMeleeTest, NamedBossesDressTheirHeadAndStrikeWithATK) {
  LevelUnit data;
  data.className = "EnemyBoss";
  data.nameBoss = NameBoss::Huggy;
  data.currentSkin = "Body";
  data.currentHead = "Head";
  auto* boss = Make<EnemyBoss>(data);
  // The same data is reused with another class name, so boss and child get the same head and body
  // and differ by class alone.
  data.className = "EnemyBossChild";
  auto* child = Make<EnemyBossChild>(data);
  Steps(1);
  EXPECT_EQ(boss->Type(), EUnitType::Boss);
  EXPECT_EQ(child->Type(), EUnitType::Enemy);
  EXPECT_EQ(boss->nameBoss, NameBoss::Huggy);
  EXPECT_EQ(boss->headNames, std::vector<std::string>{"Head"});
  ASSERT_NE(child->Skeleton()->Player().CurrentSkin(), nullptr);
  EXPECT_EQ(child->Skeleton()->Player().CurrentSkin()->Name(), "skin");
  // The child's pivot is the middle of its bottom edge, while the boss keeps the centre, so the
  // same position places the two at different heights.
  EXPECT_EQ(child->GetNode()->GetComponent<RectTransform>()->Pivot(), (Vec2{0.5f, 0.0f}));
  EXPECT_EQ(boss->GetNode()->GetComponent<RectTransform>()->Pivot(), (Vec2{0.5f, 0.5f}));

  engine.System<AudioSystem>().ClearRequests();
  int blows = 0;
  boss->OnAttack(0, [&] { ++blows; });
  EXPECT_EQ(Current(boss), "ATK");
  EXPECT_EQ(Sounds(), std::vector<std::string>{"HeroHit"});
  Seconds(0.6f);
  EXPECT_EQ(blows, 1);
  EXPECT_EQ(Current(boss), "IDLE");
}

}  // namespace
}  // namespace kb::test
