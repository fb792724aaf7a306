#pragma once
// Pause and resume of the application, from the window and the system: the game is paused while
// its window has no focus, is minimised or hidden, or the app is in the background. Each change
// is raised once. After Paused's listeners ran (they may still write), the preference store is
// saved, as it is when the app is told to quit.
#include "platform/core/EngineSystem.h"
#include "platform/core/Signal.h"

union SDL_Event;

namespace kb {

class AppLifecycle : public EngineSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::Input;
  static constexpr int kOrder = 20;  // pause and resume before the touches of the frame
  // Listens to the engine's EventPump (created if needed).
  explicit AppLifecycle(Engine& engine);
  ~AppLifecycle() override;
  void Step() override {}

  bool IsPaused() const { return _paused; }
  // Nothing of the game can be seen: the window is minimised or hidden, or the app is in the
  // background (a window without focus is paused but still in view).
  bool OutOfView() const { return _minimised || _background; }
  Signal<> Paused;
  Signal<> Resumed;

 private:
  void OnEvent(const SDL_Event& e);
  void Update();

  SignalHandle _handle = 0;
  bool _paused = false;
  bool _unfocused = false;
  bool _minimised = false;
  bool _background = false;
};

}  // namespace kb
