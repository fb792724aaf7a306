// The window's frame loop, with the real engine, event pump, lifecycle and an offscreen renderer:
// while the window is out of view nothing is stepped or drawn, and the game goes on (drawn again)
// once it is shown.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "platform/core/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/device/AppLifecycle.h"
#include "platform/loop/WindowLoop.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/EventPump.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "support/TempDir.h"

namespace kb {
namespace {

std::atomic<int> g_steps{0};
std::atomic<int> g_stepsWhenShown{-1};

void PushWindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  SDL_PushEvent(&e);
}

// Counts the steps and the frames it is drawn in. At its 10th step the system hides the window
// and, a moment later, shows it again.
class HiddenAtTen : public Drawable {
 public:
  void Update() override {
    if (++g_steps != 10) return;
    PushWindowEvent(SDL_WINDOWEVENT_HIDDEN);
    SDL_AddTimer(
        300,
        [](Uint32, void*) -> Uint32 {
          g_stepsWhenShown = g_steps.load();
          PushWindowEvent(SDL_WINDOWEVENT_SHOWN);
          return 0;
        },
        nullptr);
  }
  void Draw(Painter& painter) override {
    painter.FillRect({-1, -1, 2, 2}, Color(1, 0, 0));
    drawnAt.push_back(g_steps);
  }
  std::vector<int> drawnAt;
};

TEST(WindowLoop, OutOfViewNothingIsSteppedOrDrawnUntilTheWindowIsShownAgain) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER), 0) << SDL_GetError();
  test::TempDir dir;
  Preferences::Open(dir.Path());
  {
    Engine engine;
    engine.System<EventPump>();
    AppLifecycle& lifecycle = engine.System<AppLifecycle>();
    engine.System<RenderSystem>().SetRenderer(SdlRenderer::CreateOffscreen(64, 64));
    engine.CreateNode("camera")->AddComponent<Camera>();
    auto* counter = engine.CreateNode("counter")->AddComponent<HiddenAtTen>();
    int pauses = 0;
    lifecycle.Paused.Connect([&] { ++pauses; });
    Preferences::Store().SetInt("COIN_TOTAL", 75);

    CommandLine cl;
    cl.fixedStep = true;
    cl.frames = 30;
    WindowLoop(engine, cl).Run();

    EXPECT_EQ(g_steps, 30);
    // Step 11 took the event that hid the window; the next step is the one that took the event
    // showing it again, 300 ms later: none ran in between.
    EXPECT_EQ(g_stepsWhenShown, 11);
    EXPECT_EQ(pauses, 1);
    SqlitePreferenceStore onDisk(dir.File(Preferences::kFileName));
    EXPECT_EQ(onDisk.GetInt("COIN_TOTAL"), 75) << "saved as the game was paused";
    // Every step was drawn but the one that woke it up, out of view; then the game is drawn again.
    std::vector<int> expected;
    for (int s = 1; s <= 30; ++s)
      if (s != 12) expected.push_back(s);
    EXPECT_EQ(counter->drawnAt, expected);
    EXPECT_FALSE(lifecycle.OutOfView());
  }
  Preferences::Close();
  SDL_Quit();
}

}  // namespace
}  // namespace kb
