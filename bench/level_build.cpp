// Building the largest shipped level into its scene tree (towers, rooms, units with their
// colliders, labels and skeleton views) and laying it out, as LevelRoot::Install does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "LargestLevel.h"
#include "level/LevelBuilder.h"
#include "level/LevelFormat.h"
#include "level/LevelMap.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/LayoutSystem.h"

using namespace kb;

namespace {

void BM_LevelBuild(benchmark::State& state) {
  Log::SetMinLevel(LogLevel::Warning);
  const auto largest = LargestShippedLevel();
  if (!largest) return state.SkipWithError("no shipped level");
  const LevelData& level = *largest;
  Engine engine;
  engine.System<TweenSystem>();
  engine.System<PhysicsSystem>();
  engine.System<LayoutSystem>();
  Node* root = engine.CreateNode("LevelRoot");
  // Skeleton files are read once per run and cached, as in the game.
  LevelBuilder::Build(level, root)->GetNode()->Destroy();
  engine.Step(1.0f / 60);
  for (auto _ : state) {
    LevelMap* map = LevelBuilder::Build(level, root);
    benchmark::DoNotOptimize(map);
    state.PauseTiming();
    map->GetNode()->Destroy();
    engine.Step(1.0f / 60);
    state.ResumeTiming();
  }
  state.SetLabel(level.file);
}
BENCHMARK(BM_LevelBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
