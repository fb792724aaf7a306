#include "app/App.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "platform/storage/DataFolderLock.h"
#include "flow/GameScenes.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/WallClock.h"
#include "platform/device/AppLifecycle.h"
#include "platform/input/InputSystem.h"
#include "platform/l10n/Localization.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/StoreCommitSystem.h"
#include "platform/telemetry/RemoteConfigClient.h"
#include "platform/render/EventPump.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/systems/GameSystems.h"
#include "record/Data.h"

namespace kb {
namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kMaxStepsPerDisplayedFrame = 4;  // a stall never spirals into catch-up

bool DisplayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

void RunHeadless(Engine& engine, const CommandLine& cl) {
  EventPump& pump = engine.System<EventPump>();
  int64_t frames = cl.frames.value_or(-1);
  for (int64_t f = 0; frames < 0 || f < frames; ++f) {
    if (!cl.screenshot.empty() && frames >= 0 && f == frames - 1) engine.RequestScreenshot(cl.screenshot);
    engine.Step(kStep);
    if (pump.QuitRequested()) break;
  }
  if (!cl.screenshot.empty() && (frames < 0 || frames == 0)) {
    engine.RequestScreenshot(cl.screenshot);
    engine.Step(kStep);
  }
}

void RunWindowed(Engine& engine, const CommandLine& cl) {
  EventPump& pump = engine.System<EventPump>();
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  double accumulator = 0;
  int64_t frames = 0;
  const int64_t limit = cl.frames.value_or(-1);
  while (!pump.QuitRequested() && (limit < 0 || frames < limit)) {
    auto now = clock::now();
    accumulator += std::chrono::duration<double>(now - last).count();
    last = now;
    int steps = cl.fixedStep ? 1 : static_cast<int>(accumulator / kStep);
    if (steps > kMaxStepsPerDisplayedFrame) {
      steps = kMaxStepsPerDisplayedFrame;
      accumulator = 0;
    } else if (!cl.fixedStep) {
      accumulator -= steps * kStep;
    }
    if (steps == 0) {
      SDL_Delay(1);
      continue;
    }
    for (int i = 0; i < steps && (limit < 0 || frames < limit); ++i) {
      bool lastOfBatch = i == steps - 1 || (limit >= 0 && frames == limit - 1);
      engine.SetDrawEnabled(lastOfBatch);
      if (!cl.screenshot.empty() && limit >= 0 && frames == limit - 1) engine.RequestScreenshot(cl.screenshot);
      engine.Step(kStep);
      ++frames;
      if (pump.QuitRequested()) break;
    }
  }
  if (!cl.screenshot.empty() && limit < 0) {
    engine.RequestScreenshot(cl.screenshot);
    engine.SetDrawEnabled(true);
    engine.Step(kStep);
  }
}

}  // namespace

int App::Run(const CommandLine& cl) {
  CommandLine::SetCurrent(cl);
  if (!cl.dataDir.empty()) Paths::SetDataDir(cl.dataDir);
  // Before anything is written there: a second game would write over this one's progress.
  DataFolderLock folderLock;
  if (folderLock.Take(Paths::DataDir()) == DataFolderLock::Result::HeldByAnother) {
    std::cerr << "keepbreaker: the game is already running with the data folder " << Paths::DataDir()
              << "; close it first (only one game at a time can use a data folder).\n";
    return 2;
  }
  Log::SetFile(Paths::DataDir() + "/keepbreaker.log");
  WallClock::ApplyEnvironment();
  if (Paths::AssetsDir().empty()) return 1;
  if (cl.level && *cl.level > Data::HighestLevelCounter() + 1) {
    std::cerr << "keepbreaker: --level needs a level number from 1 to " << Data::HighestLevelCounter() + 1 << "\n";
    return 2;
  }
  // The hero's skeleton is the largest file the first screen shows: read it beside the start-up.
  SkeletonData::Prefetch("hero");
  struct WaitForReads {
    ~WaitForReads() { SkeletonData::WaitForPrefetches(); }  // on every way out of here
  } waitForReads;
  if (cl.seed) Random::Seed(*cl.seed);

  if (cl.headless) {
    // Say which drivers to use instead of letting SDL guess from the environment.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  } else if (!DisplayAvailable()) {
    std::cerr << "keepbreaker: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                 "Run it headless instead, for example:\n"
                 "  ./play.sh --headless --frames 60 --screenshot shot.png\n";
    return 2;
  }
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    Log::Error("Cannot start SDL: ", SDL_GetError());
    return 1;
  }

  Preferences::Open(Paths::DataDir());
  Localization::Initialize();

  int code = 0;
  {
    Engine engine;
    InstallGameSystems(engine);
    RenderSystem& render = engine.System<RenderSystem>();
    if (cl.headless) {
      if (!cl.screenshot.empty()) render.SetRenderer(SdlRenderer::CreateOffscreen());
    } else {
      auto window = SdlRenderer::CreateWindowed("Keepbreaker", 540, 960);
      if (!window) {
        std::cerr << "keepbreaker: no display could be opened (" << SDL_GetError()
                  << ").\nRun it headless instead: ./play.sh --headless --frames 60 --screenshot shot.png\n";
        SDL_Quit();
        return 2;
      }
      render.SetRenderer(std::move(window));
      engine.SetDrawEnabled(true);
    }
    RegisterGameScenes(engine);
    engine.LoadSceneNow(kFirstScene);
    if (cl.headless)
      RunHeadless(engine, cl);
    else
      RunWindowed(engine, cl);
    code = GameExitCode();
    // The remote configuration's reads run on threads that log and call back into the game:
    // none may outlive the game, nor the log at exit.
    RemoteConfigClient::WaitIdle();
  }
  Preferences::Close();
  SDL_Quit();
  return code;
}

}  // namespace kb
