#pragma once
// The hero in a real level, headless: the level fixture with the hero's kinds, real enemy kinds
// over a small test skeleton (attacks land at 0.25 s on "Start ATK" and end at 0.5 s on
// "End ATK"), the sound player, and a game controller stand-in that records the reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Player.h"
#include "hero/PlayerHost.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Component.h"
#include "support/LevelFixture.h"

namespace kb {

class SkeletonData;
class SoundController;

namespace test {

std::shared_ptr<const SkeletonData> EnemySkeleton();

class TestGame : public Component, public PlayerHost {
 public:
  EGameState state = EGameState::Playing;
  bool onboarding = false;
  int wins = 0, losses = 0;
  double winTime = -1, lossTime = -1;

  EGameState GameState() const override { return state; }
  bool IsOnboarding() const override { return onboarding; }
  void OnWinLevel() override;
  void OnLoseLevel() override;
};

class HeroTest : public ::testing::Test {
 protected:
  HeroTest();
  void SetUp() override;
  void TearDown() override;

  // Builds the level and takes the hero; steps past the map's first second (touch on).
  Player* Build(const std::string& json, int frames = 2);
  Player* hero() const { return _hero.Get(); }
  RoomTower* Room(int tower, int room) const { return f.Room(tower, room); }
  Unit* UnitIn(int tower, int room, int index) const;
  void Drag(int tower, int room) { f.DragHero(Room(tower, room)); }
  // Steps until `done` or the time runs out; false on time out.
  bool StepUntil(const std::function<bool()>& done, float maxSeconds = 10);
  std::vector<AudioRequest> Sounds(const std::string& clip) const;
  // The log lines of warnings and errors since the case began.
  std::vector<std::string> problems;

  LevelFixture f;
  TestGame* game = nullptr;
  SoundController* sound = nullptr;

 private:
  Ref<Player> _hero;
};

}  // namespace test
}  // namespace kb
