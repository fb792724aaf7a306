/*
 * Exercises the helpers that act on live scene objects: composing a skin, playing animations,
 * subscribing to skeleton events and comparing rectangles. Views are built as components on engine
 * nodes, and animations advance only when the case steps the engine.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/RectTransform.h"
#include "record/Data.h"
#include "record/Util.h"
#include "record/RecordFixture.h"

namespace kb {
namespace {

class UtilSkeletonTest : public test::RecordTest {
 protected:
  // As a member, the engine outlives the test body and TearDown, so node and component pointers
  // stay usable throughout a case.
  Engine engine;
};

TEST_F(UtilSkeletonTest, WeaponsDefaultBodyAndWornHeadMakeOneCompositeSkin) {
  auto* hero = engine.CreateNode("hero")->AddComponent<SkeletonGraphic>();
  ASSERT_TRUE(hero->SetSkeletonData("hero"));
  // The worn head is not passed to ChangeSword, which takes it from the record, so it must be
  // stored before the call.
  Data::SetCurrentSkinHero("head_knight");
  const Skin* sword = hero->Player().FindSkin("Sword").get();
  const Skin* head = hero->Player().FindSkin("head_knight").get();
  ASSERT_TRUE(sword && head);

  Util::ChangeSword(hero, {"Sword"});
  const Skin* skin = hero->Player().CurrentSkin();
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->Name(), "skin");
  for (const Skin* part : {sword, head})
    for (auto& [slot, name] : part->Keys()) EXPECT_NE(skin->GetAttachment(slot, name), nullptr) << name;
}

// Asking for the animation that is already playing keeps the same track entry, so a loop does not
// jump back to its start when Play is called repeatedly.
TEST_F(UtilSkeletonTest, WorldViewReplaysOnlyAnotherAnimationAndCompletionRunsOnce) {
  auto* world = engine.CreateNode("w")->AddComponent<SkeletonAnimation>();
  ASSERT_TRUE(world->SetSkeletonData("hero"));
  Util::Play(world, "Idle", true);
  TrackEntry* first = world->Player().Current(0);
  Util::Play(world, "Idle", true);
  EXPECT_EQ(world->Player().Current(0), first);

  auto* view = engine.CreateNode("g")->AddComponent<SkeletonGraphic>();
  ASSERT_TRUE(view->SetSkeletonData("hero"));
  int completed = 0;
  Util::Play(view, "Die2", false, [&] { ++completed; });
  // 120 steps of 1/60 second make two seconds, long enough for Die2 to end; the callback must have
  // run once by then.
  for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Util::GetSkeletonInterfaces(view), view);
}

TEST_F(UtilSkeletonTest, SubscribingToNothingLogsAndDoesNothing) {
  Util::SkeletonSubscription sub = Util::SubscribeEvents(nullptr, {});
  EXPECT_EQ(sub.start, 0u);
  EXPECT_FALSE(problems.empty());
}

// A size of 100 at scale 0.01 is one world unit. At a distance of 0.9 the rectangles share a strip
// of 0.1, and at 1.1 a gap of 0.1 separates them.
TEST_F(UtilSkeletonTest, WorldRectsOverlapByTheirScaledSizes) {
  auto make = [&](Vec2 pos, Vec2 size) {
    Node* n = engine.CreateNode("r");
    auto* r = n->AddComponent<RectTransform>();
    r->SetSizeDelta(size);
    n->SetLocalPosition(pos);
    n->SetLocalScale({0.01f, 0.01f});
    return r;
  };
  RectTransform* a = make({0, 0}, {100, 100});
  RectTransform* b = make({0.9f, 0}, {100, 100});
  RectTransform* c = make({1.1f, 0}, {100, 100});
  EXPECT_NEAR(Util::WorldRect(a).w, 1.0f, 1e-4f);
  EXPECT_TRUE(Util::Overlaps(a, b));
  EXPECT_FALSE(Util::Overlaps(a, c));
}

}  // namespace
}  // namespace kb
