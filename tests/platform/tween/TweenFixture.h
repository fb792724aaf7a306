#pragma once
// A headless engine stepped at the game's fixed 1/60 s, with the frame number of each step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

namespace kb {

class TweenFixture : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  void SetUp() override { Log::Reset(); }
  void TearDown() override { Log::Reset(); }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kDt);
  }
  int Frame() const { return int(engine.Time().FrameCount()); }
  // A callback that writes "name@frame" to the journal.
  std::function<void()> Mark(const std::string& name) {
    return [this, name] { journal.push_back(name + "@" + std::to_string(Frame())); };
  }

  Engine engine;
  std::vector<std::string> journal;
};

}  // namespace kb
