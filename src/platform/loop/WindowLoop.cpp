#include "platform/loop/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/AppLifecycle.h"
#include "platform/loop/FrameRateReport.h"
#include "platform/render/EventPump.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"

namespace kb {
namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kMaxStepsPerDisplayedFrame = 4;  // a stall never spirals into catch-up
// Out of view the loop wakes for the system's events only; this is just how often it looks
// whether it should still be asleep at all.
constexpr int kOutOfViewWaitMs = 1000;

double SecondsNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The shortest time between two drawn frames: one refresh of the window's display, and never
// more often than the game steps.
double DrawInterval(Engine& engine) {
  auto* sdl = dynamic_cast<SdlRenderer*>(engine.System<RenderSystem>().GetRenderer());
  SDL_DisplayMode mode{};
  int display = sdl && sdl->Window() ? SDL_GetWindowDisplayIndex(sdl->Window()) : -1;
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0 && mode.refresh_rate < 60)
    return 1.0 / mode.refresh_rate;
  return 0;
}

}  // namespace

WindowLoop::WindowLoop(Engine& engine, const CommandLine& cl)
    : _engine(engine), _cl(cl), _limit(cl.frames.value_or(-1)) {}

void WindowLoop::Run() {
  EventPump& pump = _engine.System<EventPump>();
  AppLifecycle& lifecycle = _engine.System<AppLifecycle>();
  FrameRateReport report(_engine, _cl, true);
  const double drawInterval = DrawInterval(_engine);
  double lastDrawn = 0;
  _last = SecondsNow();
  _accumulator = 0;
  while (!pump.QuitRequested() && !AtLimit()) {
    if (lifecycle.OutOfView()) {
      SleepOutOfView();
      report.Restart();
      continue;
    }
    double now = SecondsNow();
    _accumulator += now - _last;
    _last = now;
    int steps = _cl.fixedStep ? 1 : static_cast<int>(_accumulator / kStep);
    if (steps > kMaxStepsPerDisplayedFrame) {
      steps = kMaxStepsPerDisplayedFrame;
      _accumulator = 0;
    } else if (!_cl.fixedStep) {
      _accumulator -= steps * kStep;
    }
    if (steps == 0) {
      // Asleep until the next step is due, rather than polling the clock.
      SDL_Delay(static_cast<Uint32>(std::max(1.0, std::floor((kStep - _accumulator) * 1000))));
      continue;
    }
    const bool draw = now - lastDrawn >= drawInterval * 0.95;
    for (int i = 0; i < steps && !AtLimit(); ++i) {
      bool lastOfBatch = i == steps - 1 || _frames == _limit - 1;
      bool shot = !_cl.screenshot.empty() && _frames == _limit - 1;
      _engine.SetDrawEnabled(lastOfBatch && (draw || shot));
      if (shot) _engine.RequestScreenshot(_cl.screenshot);
      _engine.Step(kStep);
      ++_frames;
      // A step that put the window out of view: the rest of the batch waits until it is back.
      if (pump.QuitRequested() || lifecycle.OutOfView()) break;
    }
    if (draw) {
      lastDrawn = now;
      double end = SecondsNow();
      report.Frame(end, end - now);
    }
  }
  if (!_cl.screenshot.empty() && _limit < 0) {
    _engine.RequestScreenshot(_cl.screenshot);
    _engine.SetDrawEnabled(true);
    _engine.Step(kStep);
  }
}

void WindowLoop::SleepOutOfView() {
  EventPump& pump = _engine.System<EventPump>();
  AppLifecycle& lifecycle = _engine.System<AppLifecycle>();
  Log::Info("Window out of view: nothing is stepped or drawn until it is shown again");
  const double start = SecondsNow();
  int wakeUps = 0;
  _engine.SetDrawEnabled(false);
  while (lifecycle.OutOfView() && !pump.QuitRequested() && !AtLimit()) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, kOutOfViewWaitMs) != 1) continue;
    // The game takes it as it takes every event, at the input step of a frame (the one that
    // shows the window again among them).
    pump.Inject(e);
    _engine.Step(kStep);
    ++_frames;
    ++wakeUps;
  }
  if (!lifecycle.OutOfView())
    Log::Info("Window in view again after ", SecondsNow() - start, " s out of view (", wakeUps,
              " undrawn steps for the system's events)");
  // Going on from where it stood, not catching up the time away.
  _last = SecondsNow();
  _accumulator = 0;
  _engine.SetDrawEnabled(true);
}

}  // namespace kb
