// One drawn frame offscreen at 1080x1920 (the whole engine step, drawing included): the loading
// scene, and the largest shipped level built and idle. driver_frame_budget sets these against
// the minimal SDL2 program; this one is for profiling the drawing on its own.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "enemies/EnemyKinds.h"
#include "flow/GameScenes.h"
#include "hero/HeroKinds.h"
#include "level/LevelFormat.h"
#include "level/LevelRoot.h"
#include "level/UnitFactory.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/skeleton/SkeletonSystem.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/LayoutSystem.h"

using namespace kb;

namespace {

constexpr float kStep = 1.0f / 60;

bool AddDrawingSystems(Engine& engine, bool everyRow = false) {
  engine.System<AssetCatalogue>();
  auto& render = engine.System<RenderSystem>();
  engine.System<InputSystem>();
  engine.System<TweenSystem>();
  engine.System<SkeletonSystem>();
  engine.System<PhysicsSystem>();
  engine.System<LayoutSystem>();
  auto renderer = SdlRenderer::CreateOffscreen();
  if (renderer) renderer->SetReuseUnchangedRows(!everyRow);
  render.SetRenderer(std::move(renderer));
  engine.SetDrawEnabled(true);
  return render.GetRenderer() != nullptr;
}

// warmUp: fonts, text and skeleton caches filled; for a level also its opening, when the camera
// pans over the towers and back (Level59: frames 130 to 340).
void Frames(benchmark::State& state, Engine& engine, int warmUp = 30) {
  for (int i = 0; i < warmUp; ++i) engine.Step(kStep);
  for (auto _ : state) engine.Step(kStep);
}

void BM_DrawLoadingScene(benchmark::State& state) {
  Log::SetMinLevel(LogLevel::Warning);
  Preferences::OpenInMemory();
  {
    Engine engine;
    if (!AddDrawingSystems(engine)) {
      state.SkipWithError("no offscreen renderer");
    } else {
      RegisterGameScenes(engine);
      engine.LoadSceneNow(kFirstScene);
      Frames(state, engine);
    }
  }
  Preferences::Close();
}
BENCHMARK(BM_DrawLoadingScene)->Unit(benchmark::kMicrosecond);

// everyRow: every row written each frame, as when the camera moves, instead of leaving the rows
// drawn the same as the frame before.
void DrawLevel59(benchmark::State& state, bool everyRow) {
  Log::SetMinLevel(LogLevel::Warning);
  LevelFormat::Result r = LevelFormat::ReadFile(std::string(KB_SOURCE_ASSETS_DIR) + "/levels/Level59.json");
  if (!r.Ok()) return state.SkipWithError("Level59 unreadable");
  Preferences::OpenInMemory();
  {
    UnitFactory kinds;  // outlives the engine
    RegisterHeroKinds(kinds);
    RegisterEnemyKinds(kinds);
    Engine engine;
    if (!AddDrawingSystems(engine, everyRow)) {
      state.SkipWithError("no offscreen renderer");
    } else {
      Node* cam = engine.CreateNode("Main Camera");
      cam->SetTag("MainCamera");
      cam->AddComponent<Camera>()->SetOrthographicSize(9.6f);
      auto* root = engine.CreateNode("LevelRoot")->AddComponent<LevelRoot>();
      root->factory = &kinds;
      root->Initialized(0, std::make_shared<const LevelData>(std::move(*r.level)));
      root->Install();
      Frames(state, engine, 420);
    }
  }
  Preferences::Close();
}
void BM_DrawLevel59(benchmark::State& state) { DrawLevel59(state, false); }
void BM_DrawLevel59EveryRow(benchmark::State& state) { DrawLevel59(state, true); }
BENCHMARK(BM_DrawLevel59)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawLevel59EveryRow)->Unit(benchmark::kMicrosecond);

}  // namespace
