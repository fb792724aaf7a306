#include "app/App.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "platform/storage/DataFolderLock.h"
#include "flow/GameScenes.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/FirstFrameSignal.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/WallClock.h"
#include "platform/device/AppLifecycle.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/FrameRateReport.h"
#include "platform/loop/WindowLoop.h"
#include "platform/l10n/Localization.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/StoreCommitSystem.h"
#include "platform/telemetry/RemoteConfigClient.h"
#include "platform/render/EventPump.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/systems/GameSystems.h"
#include "platform/telemetry/FrameRateMeter.h"
#include "record/Data.h"

namespace kb {
namespace {

constexpr float kStep = 1.0f / 60.0f;

bool DisplayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

double SecondsNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The bot plays headless many times faster than real time. Its wall clock runs with the game's
// own time from the start, so the ads' intervals, the time stamps and the durations it meets are
// those of a player at the game's pace, on any machine and under the sanitizers alike.
class GamePacedWallClock {
 public:
  void Start() {
    const WallClock::TimePoint start = WallClock::Now();
    std::atomic<double>* elapsed = &_elapsed;
    WallClock::SetSource([start, elapsed] {
      return start + std::chrono::duration_cast<WallClock::TimePoint::duration>(
                         std::chrono::duration<double>(elapsed->load(std::memory_order_relaxed)));
    });
    _on = true;
  }
  void Frame(const Engine& engine) {
    if (_on) _elapsed.store(engine.Time().UnscaledTime(), std::memory_order_relaxed);
  }
  ~GamePacedWallClock() {
    if (_on) WallClock::Reset();
  }

 private:
  std::atomic<double> _elapsed{0};
  bool _on = false;
};

void RunHeadless(Engine& engine, const CommandLine& cl, FirstFrameSignal& firstFrame, GamePacedWallClock& clock) {
  EventPump& pump = engine.System<EventPump>();
  FrameRateReport report(engine, cl, false);
  int64_t frames = cl.frames.value_or(-1);
  for (int64_t f = 0; frames < 0 || f < frames; ++f) {
    if (!cl.screenshot.empty() && frames >= 0 && f == frames - 1) engine.RequestScreenshot(cl.screenshot);
    double start = SecondsNow();
    engine.Step(kStep);
    clock.Frame(engine);
    if (f == 0) firstFrame.Send();  // not drawn: after the first step
    if (cl.fps) report.Frame(SecondsNow(), SecondsNow() - start);
    if (pump.QuitRequested()) break;
  }
  if (!cl.screenshot.empty() && (frames < 0 || frames == 0)) {
    engine.RequestScreenshot(cl.screenshot);
    engine.Step(kStep);
  }
}

}  // namespace

int App::Run(const CommandLine& cl) {
  CommandLine::SetCurrent(cl);
  // Before the game opens a file of its own, so the number can only name what it was handed.
  FirstFrameSignal firstFrame;
  if (std::string error; cl.firstFrameFd && !firstFrame.Take(*cl.firstFrameFd, &error)) {
    std::cerr << "keepbreaker: " << error << "\n";
    return 2;
  }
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
      // Offscreen drawing only where a frame is wanted: a screenshot, or --draw (every frame).
      if (!cl.screenshot.empty() || cl.draw) render.SetRenderer(SdlRenderer::CreateOffscreen());
      if (cl.draw) engine.SetDrawEnabled(true);
    } else {
      auto window = SdlRenderer::CreateWindowed("Keepbreaker", 540, 960,
                                                SdlRenderer::ParseWindowDraw(std::getenv("KEEPBREAKER_DRAW")));
      if (!window) {
        std::cerr << "keepbreaker: no display could be opened (" << SDL_GetError()
                  << ").\nRun it headless instead: ./play.sh --headless --frames 60 --screenshot shot.png\n";
        SDL_Quit();
        return 2;
      }
      render.SetRenderer(std::move(window));
      engine.SetDrawEnabled(true);
    }
    // The first frame is done once it is presented; the store's commit of it comes after.
    render.Presented.Connect([&firstFrame] { firstFrame.Send(); });
    RegisterGameScenes(engine);
    GamePacedWallClock botClock;
    if (cl.headless && cl.autoplay) botClock.Start();
    engine.LoadSceneNow(kFirstScene);
    // A seeded run repeats exactly: the hero's skeleton is there from the first frame, rather
    // than from whichever frame its read happens to end in.
    if (cl.seed) SkeletonData::WaitForPrefetches();
    if (cl.headless)
      RunHeadless(engine, cl, firstFrame, botClock);
    else
      WindowLoop(engine, cl).Run();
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
