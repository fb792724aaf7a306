#pragma once
// Polls SDL's events at step 1 of each frame and hands them to the engine's listeners (input,
// device pause/resume). Tests and the bot push events through Inject, the same path.
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Signal.h"

union SDL_Event;

namespace kb {

class EventPump : public EngineSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::Input;
  static constexpr int kOrder = 10;  // pumps SDL first: everything else reads its events
  explicit EventPump(Engine& engine);
  ~EventPump() override;

  // Queue an event as if SDL had delivered it; it is dispatched at the next frame's input step.
  void Inject(const SDL_Event& e);
  // Whether real SDL events are polled (off when SDL's event subsystem is not running).
  void SetPollSdl(bool on) { _pollSdl = on; }
  bool QuitRequested() const { return _quit; }
  void RequestQuit() { _quit = true; }
  void Step() override;

  Signal<const SDL_Event&> Events;

 private:
  struct Queued;
  std::unique_ptr<std::vector<Queued>> _injected;
  bool _pollSdl = true;
  bool _quit = false;
};

}  // namespace kb
