// Building the largest shipped level into its scene tree (towers, rooms, units with their
// colliders, labels and skeleton views) and laying it out, as LevelRoot::Install does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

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

// The shipped level with the most things in its rooms.
LevelData LargestLevel() {
  LevelData best;
  size_t most = 0;
  for (const std::string& file : LevelFormat::LevelFiles(std::string(KB_SOURCE_ASSETS_DIR) + "/levels")) {
    LevelFormat::Result r = LevelFormat::ReadFile(file);
    if (!r.Ok()) continue;
    size_t n = 0;
    for (const auto& t : r.level->visitTowers)
      for (const auto& room : t.rooms) n += room.units.size() + 1;
    if (n > most) {
      most = n;
      best = *r.level;
    }
  }
  return best;
}

void BM_LevelBuild(benchmark::State& state) {
  Log::SetMinLevel(LogLevel::Warning);
  LevelData level = LargestLevel();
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
