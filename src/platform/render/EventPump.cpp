/*
 * Each step emits the injected events first and then whatever SDL has waiting, through one signal,
 * and an SDL_QUIT from either source sets the quit flag.
 */
#include "platform/render/EventPump.h"

#include <SDL.h>

namespace kb {

struct EventPump::Queued {
  SDL_Event event;
};

EventPump::EventPump(Engine& engine) : EngineSystem(engine), _injected(std::make_unique<std::vector<Queued>>()) {}

EventPump::~EventPump() = default;

void EventPump::Inject(const SDL_Event& e) { _injected->push_back({e}); }

void EventPump::Step() {
  std::vector<Queued> batch;
  // Emptying the queue before dispatch means an event that a listener injects waits for the next
  // step instead of growing the vector being walked.
  batch.swap(*_injected);
  for (auto& q : batch) {
    if (q.event.type == SDL_QUIT) _quit = true;
    Events.Emit(q.event);
  }
  if (!_pollSdl || SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) _quit = true;
    Events.Emit(e);
  }
}

}  // namespace kb
