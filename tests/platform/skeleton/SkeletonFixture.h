#pragma once
// The test skeleton (a body, an arm with a weapon, a head; skins "Sword" and "Helmet"; animations
// "Idle", "Attack" with "Start ATK"/"End ATK", "Tick" and "Blink") on a headless engine at 1/60 s.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"

namespace kb {

inline std::shared_ptr<const SkeletonData> TestSkeletonData() {
  static std::shared_ptr<const SkeletonData> data = [] {
    std::string error;
    auto d = SkeletonData::ReadFile(std::string(KB_TEST_SOURCE_DIR) + "/tests/platform/skeleton/test_skeleton.json", &error);
    EXPECT_TRUE(d) << error;
    return d;
  }();
  return data;
}

class SkeletonFixture : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  void SetUp() override {
    Log::Reset();
    view = engine.CreateNode("hero")->AddComponent<SkeletonAnimation>();
    view->SetSkeletonData(TestSkeletonData());
  }
  void TearDown() override { Log::Reset(); }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kDt);
  }
  int Frame() const { return int(engine.Time().FrameCount()); }
  SkeletonPlayer& Player() { return view->Player(); }
  // Writes "what@frame" for every notification of the view's tracks.
  void Listen() {
    AnimationState& s = Player().State();
    s.Start.Connect([this](TrackEntry& e) { Note("start " + e.AnimationName()); });
    s.Event.Connect([this](TrackEntry&, const SkeletonEvent& ev) { Note(ev.name); });
    s.Complete.Connect([this](TrackEntry& e) { Note("complete " + e.AnimationName()); });
    s.End.Connect([this](TrackEntry& e) { Note("end " + e.AnimationName()); });
  }
  void Note(const std::string& what) { journal.push_back(what + "@" + std::to_string(Frame())); }

  Engine engine;
  SkeletonAnimation* view = nullptr;
  std::vector<std::string> journal;
};

}  // namespace kb
