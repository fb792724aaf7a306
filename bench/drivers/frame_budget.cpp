// The game against the minimal SDL2 program (driver_sdl_baseline) and the 60 Hz frame budget:
// the drawn frame offscreen at 1080x1920 with the same software renderer, the update-only frame,
// peak memory and the whole bot run of the shipped levels. Prints times and ratios. The start-up
// is driver_start_up's.
//
//   driver_frame_budget [--frames N] [--drawn N] [--rounds N]
// N frames of the baseline and of update-only play (600), drawn game frames (120), rounds of the
// baseline and the drawn scenes one after the other (5).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "enemies/EnemyKinds.h"
#include "flow/AutoPlayer.h"
#include "flow/GameScenes.h"
#include "hero/HeroKinds.h"
#include "level/LevelFormat.h"
#include "level/LevelRoot.h"
#include "level/UnitFactory.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/AppLifecycle.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/EventPump.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/skeleton/SkeletonSystem.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/StoreCommitSystem.h"
#include "platform/systems/GameSystems.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/LayoutSystem.h"
#include "record/Constants.h"

#include <SDL.h>

#include "../LargestLevel.h"
#include "ChildProcess.h"

namespace fs = std::filesystem;
using namespace kb;
using Steady = std::chrono::steady_clock;

namespace {

constexpr float kStep = 1.0f / 60;
constexpr double kBudgetUs = 1e6 / 60;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// A level opens by panning the camera over its towers and back (Level59: frames 130 to 340); a
// drawn idle level is timed after that. The frames of the pan are what the every-row figure shows.
constexpr int kLevelOpeningFrames = 420;

// Median time of one engine frame, after a warm-up (fonts, text and skeleton caches filled).
double FrameUs(Engine& engine, int frames, int warmUp = 30) {
  for (int i = 0; i < warmUp; ++i) engine.Step(kStep);
  std::vector<double> us;
  for (int i = 0; i < frames; ++i) {
    const auto t0 = Steady::now();
    engine.Step(kStep);
    us.push_back(std::chrono::duration<double, std::micro>(Steady::now() - t0).count());
  }
  return Median(us);
}

// The systems the game's boot gives its engine.
// everyRow: the offscreen back end writes every row each frame instead of leaving the rows that
// are drawn the same as last frame, as when the camera moves.
void AddGameSystems(Engine& engine, bool draw, bool everyRow = false) {
  InstallGameSystems(engine);
  auto& render = engine.System<RenderSystem>();
  if (draw) {
    auto renderer = SdlRenderer::CreateOffscreen();
    if (renderer) renderer->SetReuseUnchangedRows(!everyRow);
    render.SetRenderer(std::move(renderer));
    engine.SetDrawEnabled(true);
  }
}

double LoadingSceneUs(int frames) {
  Engine engine;
  AddGameSystems(engine, true);
  RegisterGameScenes(engine);
  engine.LoadSceneNow(kFirstScene);
  return FrameUs(engine, frames);
}

double LevelSceneUs(const std::shared_ptr<const LevelData>& level, bool draw, int frames, bool everyRow = false) {
  UnitFactory kinds;  // the game's own unit kinds, outliving the engine
  RegisterHeroKinds(kinds);
  RegisterEnemyKinds(kinds);
  Engine engine;
  AddGameSystems(engine, draw, everyRow);
  Node* cam = engine.CreateNode("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>()->SetOrthographicSize(9.6f);
  auto* root = engine.CreateNode("LevelRoot")->AddComponent<LevelRoot>();
  root->factory = &kinds;
  root->Initialized(0, level);
  root->Install();
  return FrameUs(engine, frames, draw ? kLevelOpeningFrames : 30);
}

struct PlayFrames {
  double medianUs = -1, p95Us = -1, maxUs = -1;
  size_t frames = 0;
  std::string result;  // the bot's line for the level
};

// The whole game in this process, headless, started at one level with the bot playing it through
// the real game controller: every frame from the level scene's first to the bot's end is timed.
PlayFrames LevelInPlay(int levelNumber) {
  CommandLine cl;
  cl.headless = cl.fixedStep = cl.autoplay = true;
  cl.autoplayLevels = 1;
  cl.level = levelNumber;
  CommandLine::SetCurrent(cl);
  std::ostringstream botOut;
  PlayFrames out;
  std::vector<double> us;
  {
    Engine engine;
    AddGameSystems(engine, false);
    AutoPlayer* bot = AutoPlayer::Create(engine, 1, &botOut);
    RegisterGameScenes(engine);
    engine.LoadSceneNow(kFirstScene);
    for (int frame = 0; frame < 60 * 600 && !bot->Done(); ++frame) {
      const bool inLevel = engine.ActiveSceneName() == Constants::GAME_SCENE;
      const auto t0 = Steady::now();
      engine.Step(kStep);
      if (inLevel) us.push_back(std::chrono::duration<double, std::micro>(Steady::now() - t0).count());
    }
  }
  CommandLine::SetCurrent(CommandLine{});
  out.frames = us.size();
  out.result = botOut.str();
  if (!out.result.empty() && out.result.back() == '\n') out.result.pop_back();
  if (us.empty()) return out;
  out.medianUs = Median(us);
  std::sort(us.begin(), us.end());
  out.p95Us = us[us.size() * 95 / 100];
  out.maxUs = us.back();
  return out;
}

std::string gSelf;  // this program, for --peak-of

// `driver_frame_budget --peak-of EXE ARGS...`: runs EXE and prints its peak resident size. A
// child's peak as wait4 reports it counts what its parent had resident when it forked, so the
// game is started from this small fresh process rather than from the driver grown by its scenes.
int PeakOf(char** argv) {
  const pid_t pid = fork();
  if (pid < 0) return 1;
  if (pid == 0) {
    execv(argv[0], argv);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) < 0) return 1;
  std::printf("peak_kb=%ld\n", usage.ru_maxrss);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

double Field(const std::string& text, const std::string& key) {
  const size_t at = text.find(key + "=");
  return at == std::string::npos ? -1 : std::atof(text.c_str() + at + key.size() + 1);
}

// Runs a program to its end with stdout captured; returns its wall time in ms (-1 on failure) and,
// when asked, its peak resident memory in MB.
double RunMs(const std::string& exe, std::vector<std::string> args, std::string* output = nullptr,
             double* peakMb = nullptr) {
  if (peakMb) {
    args.insert(args.begin(), {"--peak-of", exe});
    std::string out;
    const double ms = RunMs(gSelf, std::move(args), &out);
    *peakMb = Field(out, "peak_kb") / 1024.0;
    if (output) *output = out;
    return ms;
  }
  const std::string outFile = (fs::temp_directory_path() / ("kb-frame-budget-" + std::to_string(getpid()))).string();
  kb::bench::ChildSetup setup;
  setup.output = outFile;
  const auto t0 = Steady::now();
  const pid_t pid = kb::bench::StartChild(exe, std::move(args), setup);
  int status = 0;
  if (pid <= 0 || waitpid(pid, &status, 0) < 0) return -1;
  const double ms = std::chrono::duration<double, std::milli>(Steady::now() - t0).count();
  if (output) {
    if (FILE* f = std::fopen(outFile.c_str(), "r")) {
      char buf[512];
      while (std::fgets(buf, sizeof buf, f)) *output += buf;
      std::fclose(f);
    }
  }
  std::remove(outFile.c_str());
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--peak-of") == 0) return PeakOf(argv + 2);
  gSelf = fs::absolute(argv[0]).string();
  int frames = 600, drawn = 120, rounds = 5;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--drawn") == 0) drawn = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[i + 1]));
  }
  const fs::path here = fs::absolute(argv[0]).parent_path();
  const std::string baseline = (here / "driver_sdl_baseline").string(), game = (here / "keepbreaker").string();
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  Log::SetMinLevel(LogLevel::Warning);
  char pattern[] = "/tmp/kb-frame-budget-XXXXXX";
  const fs::path data = mkdtemp(pattern);
  Preferences::Open(data.string());
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return 1;

  // The load on this machine comes and goes: rounds of the baseline program and then each drawn
  // game scene, a ratio per round, and the median of the rounds.
  const auto level = LargestShippedLevel();
  std::vector<double> baseRounds, loadingRounds, idleRounds, everyRowRounds;
  std::vector<double> loadingRatios, idleRatios, everyRowRatios;
  for (int round = 0; round < rounds; ++round) {
    std::string out;
    if (RunMs(baseline, {"--frames", std::to_string(frames)}, &out) < 0) {
      std::fprintf(stderr, "frame_budget: %s did not run\n", baseline.c_str());
      return 1;
    }
    const double base = Field(out, "frame_median_us");
    baseRounds.push_back(base);
    loadingRounds.push_back(LoadingSceneUs(drawn));
    loadingRatios.push_back(loadingRounds.back() / base);
    if (!level) continue;
    idleRounds.push_back(LevelSceneUs(level, true, drawn));
    idleRatios.push_back(idleRounds.back() / base);
    everyRowRounds.push_back(LevelSceneUs(level, true, drawn, true));
    everyRowRatios.push_back(everyRowRounds.back() / base);
  }
  const double baseUs = Median(baseRounds), loadingUs = Median(loadingRounds);
  const double levelDrawnUs = level ? Median(idleRounds) : -1, levelEveryRowUs = level ? Median(everyRowRounds) : -1;
  const double levelUpdateUs = level ? LevelSceneUs(level, false, frames) : -1;
  const std::string levelName = level ? fs::path(level->file).stem().string() : "";
  const int levelNumber = level ? std::atoi(levelName.c_str() + std::strcspn(levelName.c_str(), "0123456789")) : 0;
  const PlayFrames play = levelNumber > 0 ? LevelInPlay(levelNumber) : PlayFrames{};
  Preferences::Close();
  SDL_Quit();

  std::printf("Drawn frame, 1080x1920 offscreen, SDL software renderer: median of %d rounds, each the median of %d "
              "baseline frames then of %d frames of each game scene; ratio: median of the rounds' ratios\n",
              rounds, frames, drawn);
  std::printf("  %-46s %9.1f us\n", "SDL2 baseline: clear + present", baseUs);
  auto verdict = [](bool met) { return met ? "met" : "NOT MET"; };
  std::printf("  %-46s %9.1f us   ratio %.2f   target ratio < 3: %s\n", "game: loading scene", loadingUs,
              Median(loadingRatios), verdict(Median(loadingRatios) < 3));
  if (level) {
    std::printf("  %-46s %9.1f us   ratio %.2f   target ratio < 3: %s\n",
                ("game: " + level->file.substr(level->file.rfind('/') + 1) + " built, idle").c_str(), levelDrawnUs,
                Median(idleRatios), verdict(Median(idleRatios) < 3));
    std::printf("  %-46s %9.1f us   ratio %.2f   target ratio < 3: %s\n", "  the same, every row written (a moving camera)",
                levelEveryRowUs, Median(everyRowRatios), verdict(Median(everyRowRatios) < 3));
    std::printf("Update-only frame, headless: median of %d frames\n", frames);
    std::printf("  %-46s %9.1f us   %.3f%% of the 16.67 ms budget\n", "game: same level built, idle", levelUpdateUs,
                100 * levelUpdateUs / kBudgetUs);
    std::printf("  %-46s %9.1f us   %.3f%% of the 16.67 ms budget (p95 %.1f us, max %.1f us, %zu frames; %s)"
                "   target median < 50 us: %s\n",
                ("game: " + levelName + " in play, the bot playing").c_str(), play.medianUs,
                100 * play.medianUs / kBudgetUs, play.p95Us, play.maxUs, play.frames, play.result.c_str(),
                verdict(play.medianUs < 50));
  }

  const fs::path runData = data / "run";
  double peakMb = 0;
  RunMs(game, {"--headless", "--frames", "600", "--data-dir", runData.string()}, nullptr, &peakMb);
  std::printf("Peak resident memory\n  %-46s %9.1f MB\n", "keepbreaker --headless --frames 600", peakMb);

  // The whole bot run, each time from a fresh data folder so every run plays levels 1 to 60.
  std::vector<double> botMs, botMb;
  for (int run = 0; run < 3; ++run) {
    double mb = 0;
    const fs::path botData = data / ("bot" + std::to_string(run));
    botMs.push_back(RunMs(game, {"--headless", "--autoplay", "60", "--data-dir", botData.string()}, nullptr, &mb));
    botMb.push_back(mb);
  }
  std::printf("Bot run, 60 levels headless, fixed step, no drawing: median of 3 runs\n");
  std::printf("  %-46s %9.2f s    peak %.1f MB   target < 20 s and < 60 MB: %s\n",
              "keepbreaker --headless --autoplay 60", Median(botMs) / 1000, Median(botMb),
              Median(botMs) < 20000 && Median(botMb) < 60 ? "met" : "NOT MET");
  std::error_code ec;
  fs::remove_all(data, ec);
  return baseUs > 0 && peakMb > 0 ? 0 : 1;
}
