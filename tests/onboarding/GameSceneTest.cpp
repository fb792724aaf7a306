/*
 * Loads the real game scene at a chosen level counter, waits until it accepts a drag, and then
 * plays it through injected pointer events. Lookups go from the controller to its map and on to
 * the hero or a room, and give null while an earlier link is absent, so they can be polled during
 * loading.
 */
#include "GameSceneTest.h"

#include "flow/OnboardingBuilder.h"
#include "level/LevelMap.h"
#include "level/LevelRoot.h"
#include "platform/input/InputInjector.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "record/Constants.h"
#include "ui/Ads.h"
#include "ui/GameScenes.h"

namespace kb::test {

void GameSceneTest::ResetStatics() {
  FlowFixture::ResetStatics();
  Ads::Reset();
}

void GameSceneTest::PlayLevel(int counter) {
  Data::SetCurrentLevel(counter);
  RegisterGameScenes(*engine);
  engine->LoadSceneNow(Constants::GAME_SCENE);
  // Runs after each step, when the controller, hero or overlay may not exist yet, hence the null
  // checks before each use.
  ASSERT_TRUE(StepUntil([this] {
    GameController* g = Game();
    Player* p = Hero();
    // The screen's fade must be over too: it takes the touches while it shows.
    Image* fade = g ? g->overlay.Get() : nullptr;
    return g && g->GameState() == EGameState::Playing && p && p->Turn() == ETurn::Drag &&
           engine->System<InputSystem>().TouchEnabled() && !(fade && fade->GetNode()->ActiveInHierarchy());
  })) << "the level did not start";
}

LevelMap* GameSceneTest::Map() const { return Game() ? Game()->Map() : nullptr; }

Player* GameSceneTest::Hero() const {
  LevelMap* map = Map();
  return map ? map->GetNode()->GetComponentInChildren<Player>(true) : nullptr;
}

Node* GameSceneTest::Room(const std::string& place) const {
  LevelMap* map = Map();
  return map ? OnboardingBuilder::FindRoom(*map, place) : nullptr;
}

Vec2 GameSceneTest::ScreenOf(const Node* node) const {
  Vec2 world = node->Position();
  // A UI node's position is its pivot, which need not lie in the middle, so the rectangle's centre
  // is used instead.
  if (auto* rect = node->GetComponent<RectTransform>()) world = rect->WorldRect().Center();
  return Camera::Main()->WorldToScreenPoint(world);
}

void GameSceneTest::DragHeroTo(const Node* to) {
  ASSERT_TRUE(Hero() && to);
  InputInjector input(*engine);
  // Both ends are fixed before the press, so a hero that moves under the pointer does not bend the
  // path. From (100, 200) to (180, 600) the first of the eight moves lands on (110, 250).
  Vec2 from = ScreenOf(Hero()->GetNode()), end = ScreenOf(to);
  input.PointerDown(from);
  Steps(1);
  for (int i = 1; i <= 8; ++i) {
    input.PointerMove(from + (end - from) * (static_cast<float>(i) / 8));
    Steps(1);
  }
  input.PointerUp(end);
  Steps(1);
}

}  // namespace kb::test
