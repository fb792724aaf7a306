/*
 * Folds window and application events from the EventPump into three flags, and reports a pause
 * while at least one is set. OnEvent changes the flags, then Update compares the combined state
 * with the last one and emits only on a difference.
 */
#include "platform/device/AppLifecycle.h"

#include <SDL.h>

#include "platform/core/Engine.h"
#include "platform/render/EventPump.h"
#include "platform/storage/Preferences.h"

namespace kb {

AppLifecycle::AppLifecycle(Engine& engine) : EngineSystem(engine) {
  _handle = engine.System<EventPump>().Events.Connect([this](const SDL_Event& e) { OnEvent(e); });
}

// The listener captures this, so it must be disconnected before the object goes.
AppLifecycle::~AppLifecycle() {
  // The pump was created before this system, so it is destroyed after it.
  if (EventPump* pump = GetEngine().FindSystem<EventPump>()) pump->Events.Disconnect(_handle);
}

void AppLifecycle::OnEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: _unfocused = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: _unfocused = false; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: _minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: _minimised = false; break;
        default: return;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: _background = true; break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND: _background = false; break;
    case SDL_QUIT:
    // Saves directly, without passing through Update, so quitting raises no Paused.
    case SDL_APP_TERMINATING: Preferences::Save(); return;
    default: return;
  }
  Update();
}

void AppLifecycle::Update() {
  bool paused = _unfocused || _minimised || _background;
  // Losing focus and then minimising raises one Paused; Resumed waits until all three flags are
  // clear.
  if (paused == _paused) return;
  // Stored before emitting, so a listener that asks IsPaused gets the new state.
  _paused = paused;
  if (paused) {
    Paused.Emit();
    Preferences::Save();
  } else {
    Resumed.Emit();
  }
}

}  // namespace kb
