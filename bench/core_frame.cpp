// Frame cost of the engine core: a scene of 1,000 nodes, each with one per-frame component,
// stepped headless at 1/60 s.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"

namespace {

class Spinner : public kb::Component {
 protected:
  void Update() override { GetNode()->SetLocalRotation(GetNode()->LocalRotation() + 90.0f * DeltaTime()); }
};

void BM_FrameOf1000Nodes(benchmark::State& state) {
  kb::Engine engine;
  kb::Node* parent = nullptr;
  for (int i = 0; i < 1000; ++i) {
    // Groups of ten under a parent, as towers and rooms nest.
    if (i % 10 == 0) parent = engine.CreateNode("group");
    parent->CreateChild("node")->AddComponent<Spinner>();
  }
  engine.Step(1.0f / 60);
  for (auto _ : state) engine.Step(1.0f / 60);
}
BENCHMARK(BM_FrameOf1000Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
