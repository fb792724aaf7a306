// Systems run by their phase and their place within it, whichever was created first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace kb {
namespace {

constexpr float kDt = 1.0f / 60.0f;
std::vector<std::string> g_ran;

template <FramePhase Phase, int Order>
struct Probe : EngineSystem {
  static constexpr FramePhase kPhase = Phase;
  static constexpr int kOrder = Order;
  explicit Probe(Engine& e) : EngineSystem(e) {}
  void Step() override { g_ran.push_back(std::to_string(static_cast<int>(Phase)) + "." + std::to_string(Order)); }
};

// Makes the systems `Ahead` and `Behind` the first time it runs.
struct Maker : EngineSystem {
  static constexpr FramePhase kPhase = FramePhase::Input;
  static constexpr int kOrder = 20;
  explicit Maker(Engine& e) : EngineSystem(e) {}
  void Step() override {
    g_ran.push_back("maker");
    GetEngine().System<Probe<FramePhase::Input, 10>>();  // behind: from the next frame on
    GetEngine().System<Probe<FramePhase::Input, 30>>();  // ahead: already this frame
  }
};

TEST(SystemOrder, SystemsRunByPhaseThenPlaceNotByCreation) {
  g_ran.clear();
  Engine engine;
  engine.System<Probe<FramePhase::FrameEnd, 10>>();
  engine.System<Probe<FramePhase::Input, 30>>();
  engine.System<Probe<FramePhase::Tasks, 10>>();
  engine.System<Probe<FramePhase::Input, 10>>();
  engine.System<Probe<FramePhase::Input, 20>>();
  engine.Step(kDt);
  EXPECT_EQ(g_ran, (std::vector<std::string>{"1.10", "1.20", "1.30", "6.10", "9.10"}));

  Engine other;  // the same systems made the other way round list the same
  other.System<Probe<FramePhase::Input, 20>>();
  other.System<Probe<FramePhase::Input, 10>>();
  other.System<Probe<FramePhase::Tasks, 10>>();
  other.System<Probe<FramePhase::Input, 30>>();
  other.System<Probe<FramePhase::FrameEnd, 10>>();
  EXPECT_EQ(other.SystemTypes(), engine.SystemTypes());
}

TEST(SystemOrder, ASystemMadeWhileSystemsRunStartsAtItsPlace) {
  g_ran.clear();
  Engine engine;
  engine.System<Maker>();
  engine.Step(kDt);
  EXPECT_EQ(g_ran, (std::vector<std::string>{"maker", "1.30"}));
  g_ran.clear();
  engine.Step(kDt);
  EXPECT_EQ(g_ran, (std::vector<std::string>{"1.10", "maker", "1.30"}));
}

}  // namespace
}  // namespace kb
