/*
 * Starts the level at counter 0 and prints how the onboarding hand moves, as a trace to read
 * beside the game.
 */
#include <gtest/gtest.h>

#include "GameSceneTest.h"
#include "flow/Onboarding.h"
#include "flow/Onboarding1.h"
#include "level/LevelMap.h"
#include "level/Unit.h"
#include "platform/core/Node.h"
#include "platform/skeleton/SkeletonRenderer.h"

namespace kb::test {
namespace {

class OnboardingTest : public GameSceneTest {};

TEST_F(OnboardingTest, Debug) {
  PlayLevel(0);
  Onboarding1* o = Onboarding1::Instance();
  ASSERT_TRUE(o);
  auto* hand = o->hand.HandObject.Get();
  ASSERT_TRUE(hand);
  // Prints one line every ten frames, 120 frames in all. The hand pointer is fetched once, so the
  // node has to live through the whole loop.
  for (int i = 0; i < 12; ++i) {
    Steps(10);
    std::printf("t=%.2f hand (%.2f %.2f) active %d anim %s scale %.2f\n", engine->Time().Time(), hand->GetNode()->Position().x,
                hand->GetNode()->Position().y, hand->GetNode()->ActiveInHierarchy(),
                hand->Player().CurrentAnimationName().c_str(), hand->GetNode()->LossyScale().x);
  }
}

}  // namespace
}  // namespace kb::test
