/*
 * Brings the whole headless game to a chosen level and returns once a touch can reach the hero. A
 * restart goes through the same start, so both ways leave a test in the same state.
 */
#include "support/GameSceneFixture.h"

#include "flow/OnboardingBuilder.h"
#include "level/LevelMap.h"
#include "platform/ui/Image.h"
#include "record/Constants.h"
#include "record/Data.h"

namespace kb::test {

// ASSERT_TRUE leaves only this function: after a failed start the calling test runs on unless it
// checks for the failure itself.
void GameSceneTest::StartLevel(int counter) {
  Data::SetCurrentLevel(counter);
  engine->LoadSceneNow(Constants::GAME_SCENE);
  ASSERT_TRUE(UntilPlayable()) << "the level did not start";
  // The screen's fade takes the touches until it is over.
  ASSERT_TRUE(StepUntil([this] {
    Image* fade = Game()->overlay.Get();
    return !fade || !fade->GetNode()->ActiveInHierarchy();
  }));
}

void GameSceneTest::RestartAtLevel(int counter) {
  Restart();
  StartEngine();
  StartLevel(counter);
}

// Null while there is no map, so a test should check the result before using it.
Node* GameSceneTest::Room(const std::string& place) const {
  LevelMap* map = Map();
  return map ? OnboardingBuilder::FindRoom(*map, place) : nullptr;
}

}  // namespace kb::test
