/*
 * Plays a looping animation on track 0 of the popup hero's skeleton, a random one of three for a
 * win or a fixed one for a loss; without a skeleton both calls do nothing.
 */
#include "hero/HeroWinLoseController.h"

#include <array>

#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/skeleton/SkeletonRenderer.h"

namespace kb {

void HeroWinLoseController::Awake() {
  if (!character) character.Reset(GetNode()->GetComponentInChildren<SkeletonRenderer>(true));
}

void HeroWinLoseController::PlayWin() {
  static constexpr std::array<const char*, 3> kWins = {"win1", "win2", "win3"};
  if (SkeletonRenderer* s = character.Get()) s->Player().SetAnimation(0, kWins[size_t(Random::Range(0, 3))], true);
}

void HeroWinLoseController::PlayLose() {
  if (SkeletonRenderer* s = character.Get()) s->Player().SetAnimation(0, "Cry2", true);
}

}  // namespace kb
