#pragma once
// Enemies on a headless engine at 1/60 s, laid out as the level builder lays out a unit (children
// "View", "Body" and "Power"), over a test skeleton that has every animation the kinds play. The
// attacks hit at 0.25 s ("Start ATK") and end at 0.5 s ("End ATK").
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "enemies/EnemyUnit.h"
#include "level/IAnim.h"
#include "level/LevelData.h"
#include "level/Unit.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/skeleton/SkeletonData.h"
#include "services/SoundController.h"

namespace kb::test {

std::shared_ptr<const SkeletonData> EnemyTestSkeleton();

// The hero as the tap-fight bosses see him: a Hero unit with a skeleton.
class TestHero : public Unit, public IAnim {
 public:
  Ref<SkeletonRenderer> view;
  bool lastIdleLoop = false;
  int idleCalls = 0;

  EUnitType Type() const override { return EUnitType::Hero; }
  void OnBeingAttacked() override {
    isAttacked = true;
    isAttacking = false;
  }
  void OnAttack(int, std::function<void()>) override {}
  void DarknessRise() override {}
  void LightReturn() override {}
  SkeletonRenderer* Skeleton() const override { return view.Get(); }
  void PlayIdle(bool isLoop) override;
  void PlayAttack() override {}
  void PLayMove(bool) override {}
  void PlayDead() override {}
  void PlayWin(bool) override {}
  void PlayLose(bool) override {}

 protected:
  void SetType(EUnitType) override {}
};

class EnemyFixture : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  void SetUp() override;
  void TearDown() override;

  // A unit of class T standing as the builder leaves it, set up from the level data.
  template <class T>
  T* Make(const std::string& className, int power = 5) {
    LevelUnit data;
    data.className = className;
    data.damage = power;
    return Make<T>(data);
  }
  template <class T>
  T* Make(const LevelUnit& data) {
    Node* node = Layout(data.className);
    T* enemy = node->AddComponent<T>();
    enemy->Setup(data);
    enemy->AttachParts();
    return enemy;
  }
  Node* Layout(const std::string& name);
  TestHero* MakeHero();

  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kDt);
  }
  void Seconds(float s) { Steps(int(std::lround(s / kDt))); }
  static std::string Current(IAnim* unit);
  static bool CurrentLoops(IAnim* unit);
  // The sound effects asked for so far, by name.
  std::vector<std::string> Sounds();

  Engine engine;
  SoundController* sound = nullptr;
};

}  // namespace kb::test
