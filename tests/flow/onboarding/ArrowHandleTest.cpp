/*
 * Feeds colliders straight into the arrow's trigger handler, without running physics, and counts
 * the callbacks it makes. The wolf comes first, then the living hero, then the same hero marked
 * Invalid, so the running count shows which contact was reported.
 */
#include <gtest/gtest.h>

#include "flow/ArrowHandle.h"
#include "hero/HeroKinds.h"
#include "level/Unit.h"
#include "platform/core/Node.h"
#include "platform/physics/Collider2D.h"
#include "support/LevelFixture.h"

namespace kb::test {
namespace {

// The projectile reports the living hero only: not an enemy, not a hero already Invalid.
TEST(ArrowHandleTest, ReportsOnlyTheLivingHero) {
  LevelFixture f;
  RegisterHeroKinds(f.factory);
  f.Build(LevelFixture::Level(R"([{"rooms": [{"units": [{"class": "EnemyWolf", "damage": 5}]}]}])"));
  Unit* hero = f.Hero();
  // The cast gives null for anything that is not a Unit, which the assertion below catches before
  // the pointer is used.
  Unit* wolf = dynamic_cast<Unit*>(f.Things(0, 0).at(0));
  ASSERT_TRUE(hero && wolf);
  auto* arrow = f.engine.CreateNode("Arrow")->AddComponent<ArrowHandle>();
  Node* reported = nullptr;
  int calls = 0;
  arrow->Initialize([&](Node* n) { reported = n, ++calls; });
  // The collider sits on the child node "Body", not on the unit's own node.
  auto body = [](Unit* u) { return u->GetNode()->Find("Body")->GetComponent<Collider2D>(); };

  arrow->OnTriggerEnter2D(body(wolf));
  EXPECT_EQ(calls, 0);
  arrow->OnTriggerEnter2D(body(hero));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(reported, arrow->GetNode());
  // Only the state changes between the two hero contacts, so the unchanged count can come from
  // nothing else.
  hero->SetState(EUnitState::Invalid);
  arrow->OnTriggerEnter2D(body(hero));
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace kb::test
