/*
 * Checks how a unit writes its power on its label and how GenericUnit starts, attacks and dies.
 * The fixture puts units in a bare room node without building a level, so setup done before the
 * first step is what the unit finds when it starts. Later changes are checked against what that
 * first frame left behind.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "level/GenericUnit.h"
#include "level/ITurkey.h"
#include "level/LevelData.h"
#include "level/Unit.h"
#include "platform/ui/Label.h"
#include "support/LevelFixture.h"

namespace kb {
namespace {

using test::LevelFixture;

TEST(Unit, PowerIsWrittenWithThousandsSeparators) {
  // Grouping begins at four digits and the sign stays outside it. The smallest int32_t is widened
  // before it is negated, because 2,147,483,648 is one more than int32_t can hold.
  struct Case {
    int64_t value;
    const char* text;
  } cases[] = {{0, "0"}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {12500, "12,500"}, {-7, "-7"},
               {-1234567, "-1,234,567"}, {std::numeric_limits<int32_t>::max(), "2,147,483,647"},
               {-int64_t(std::numeric_limits<int32_t>::min()), "2,147,483,648"},
               {std::numeric_limits<int32_t>::min(), "-2,147,483,648"}};
  for (const Case& c : cases) EXPECT_EQ(Unit::FormatThousands(c.value), c.text) << c.value;
}

// A token that remembers being sent off.
class Turkey : public Component, public ITurkey {
 public:
  // Points at a counter owned by the test, so the count outlives the token. Move() does not check
  // it for null, so it must be set before the unit can send the token off.
  int* moves = nullptr;
  void Move() override { ++*moves; }
};

struct UnitStart : ::testing::Test {
  LevelFixture f;
  Node* room = nullptr;
  void SetUp() override { room = f.engine.CreateNode("Room"); }
  // Gives the unit its data and label before any frame runs. The label keeps labelText until the
  // next step, which lets a test tell text written by the unit from text that came with the asset.
  GenericUnit* Make(const char* className, int32_t damage, const char* labelText = "asset") {
    Node* n = room->CreateChild(className);
    auto* label = n->CreateChild("Power")->AddComponent<Label>();
    label->SetText(labelText);
    LevelUnit data;
    data.className = className;
    data.damage = damage;
    auto* u = n->AddComponent<GenericUnit>();
    u->Setup(data);
    u->txtDamage.Reset(label);
    return u;
  }
};

TEST_F(UnitStart, LabelShowsPowerAtTheFirstFrame) {
  GenericUnit* wolf = Make("EnemyWolf", 12500);
  GenericUnit* goblin = Make("EnemyGoblin", 7);
  // The sign on the label depends on the class: 3000 reads "-3,000" for a kappa, while a wolf's
  // 12500 has no sign.
  GenericUnit* kappa = Make("EnemyKappa", 3000);
  GenericUnit* zero = Make("EnemyWolf", 0);
  EXPECT_EQ(wolf->TxtDamage()->Text(), "asset");
  f.Step();
  EXPECT_EQ(wolf->TxtDamage()->Text(), "12,500");
  EXPECT_EQ(goblin->TxtDamage()->Text(), "-7");
  EXPECT_EQ(kappa->TxtDamage()->Text(), "-3,000");
  EXPECT_EQ(zero->TxtDamage()->Text(), "asset") << "a power of 0 keeps the asset's label";
  wolf->SetDamage(5);
  f.Step();
  EXPECT_EQ(wolf->TxtDamage()->Text(), "12,500") << "writing Damage leaves the label";
}

TEST_F(UnitStart, ATurkeyPresentAtCreationIsRemovedOneAddedLaterFlies) {
  int moves = 0;
  GenericUnit* wolf = Make("EnemyWolf", 5);
  // Placed two levels down, so the removal in the first frame has to search below the unit's
  // direct children. With that token gone, the first CheckTurkey() finds nothing to move and the
  // counter stays at 0.
  Node* early = wolf->GetNode()->CreateChild("Hat")->CreateChild("Turkey");
  early->AddComponent<Turkey>()->moves = &moves;
  Ref<Node> earlyRef(early);
  f.Step();
  EXPECT_FALSE(earlyRef.IsAlive());
  wolf->CheckTurkey();
  EXPECT_EQ(moves, 0);
  wolf->GetNode()->CreateChild("Turkey")->AddComponent<Turkey>()->moves = &moves;
  wolf->CheckTurkey();
  EXPECT_EQ(moves, 1);
}

TEST_F(UnitStart, GenericEnemyDiesAndStrikesBack) {
  GenericUnit* wolf = Make("EnemyWolf", 5);
  f.Step();
  int hits = 0;
  wolf->OnAttack(10, [&] { ++hits; });
  // The callback comes after the hit time, not inside OnAttack; the extra 0.1 s keeps the check
  // clear of the exact frame.
  f.StepSeconds(GenericUnit::kHitSeconds + 0.1f);
  EXPECT_EQ(hits, 1);
  // No step follows: the Invalid state and the hidden label must both be in place when the call
  // returns.
  wolf->OnBeingAttacked();
  EXPECT_EQ(wolf->State(), EUnitState::Invalid);
  EXPECT_FALSE(wolf->TxtDamage()->GetNode()->ActiveSelf());
}

}  // namespace
}  // namespace kb
