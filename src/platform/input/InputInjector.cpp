/*
 * Builds SDL events by hand and passes them to the EventPump, keeping no state of its own between
 * calls. The event methods first ask the engine for InputSystem, because its constructor is what
 * connects to the pump. Pointer calls all end in Touch, while Mouse and DeviceTouch imitate
 * hardware and so go through the coordinate conversion as well.
 */
#include "platform/input/InputInjector.h"

#include <SDL.h>

#include <cstring>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/EventPump.h"

namespace kb {

void InputInjector::Touch(unsigned type, Vec2 screenPoint, int finger) {
  _engine.System<InputSystem>();  // make sure someone listens
  SDL_Event e{};
  e.type = type;
  // With this id InputSystem takes x and y as screen points and the finger id as the finger's
  // index, without mapping either.
  e.tfinger.touchId = InputSystem::kInjectedTouchId;
  e.tfinger.fingerId = finger;
  e.tfinger.x = screenPoint.x;
  e.tfinger.y = screenPoint.y;
  e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
  _engine.System<EventPump>().Inject(e);
}

void InputInjector::PointerDown(Vec2 p, int finger) { Touch(SDL_FINGERDOWN, p, finger); }
void InputInjector::PointerMove(Vec2 p, int finger) { Touch(SDL_FINGERMOTION, p, finger); }
void InputInjector::PointerUp(Vec2 p, int finger) { Touch(SDL_FINGERUP, p, finger); }

void InputInjector::Tap(Vec2 p, int finger) {
  PointerDown(p, finger);
  PointerUp(p, finger);
}

Vec2 InputInjector::ToScreen(Vec2 worldPoint, const Camera* camera) {
  if (!camera) camera = Camera::Main();
  // Without any camera the world point is used as the screen point unchanged.
  return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

void InputInjector::PointerDownAt(Vec2 w, const Camera* c, int finger) { PointerDown(ToScreen(w, c), finger); }
void InputInjector::PointerMoveTo(Vec2 w, const Camera* c, int finger) { PointerMove(ToScreen(w, c), finger); }
void InputInjector::PointerUpAt(Vec2 w, const Camera* c, int finger) { PointerUp(ToScreen(w, c), finger); }

void InputInjector::Mouse(Phase phase, Vec2 windowPixels) {
  _engine.System<InputSystem>();
  // Zeroing leaves `which` at 0, so InputSystem does not take the event for a mouse event
  // synthesised from a touch and drop it.
  SDL_Event e{};
  if (phase == Phase::Move) {
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<Sint32>(windowPixels.x);
    e.motion.y = static_cast<Sint32>(windowPixels.y);
  } else {
    e.type = phase == Phase::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(windowPixels.x);
    e.button.y = static_cast<Sint32>(windowPixels.y);
  }
  _engine.System<EventPump>().Inject(e);
}

void InputInjector::DeviceTouch(Phase phase, long long deviceFinger, Vec2 windowFraction) {
  _engine.System<InputSystem>();
  SDL_Event e{};
  e.type = phase == Phase::Down ? SDL_FINGERDOWN : phase == Phase::Up ? SDL_FINGERUP : SDL_FINGERMOTION;
  // Differs from kInjectedTouchId, so the position is read as window fractions and InputSystem
  // assigns the finger index itself.
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = deviceFinger;
  e.tfinger.x = windowFraction.x;
  e.tfinger.y = windowFraction.y;
  _engine.System<EventPump>().Inject(e);
}

void InputInjector::TypeText(const std::string& utf8) {
  _engine.System<InputSystem>();
  // SDL delivers text in pieces of at most 31 bytes, cut between characters.
  size_t i = 0;
  while (i < utf8.size()) {
    // Takes up to 31 bytes, then backs up while the next piece would start inside a character.
    // With 30 ASCII bytes followed by a two-byte character, n goes from 31 to 30 and the character
    // opens the next piece. Stopping at 1 keeps the loop advancing even on malformed text.
    size_t n = std::min<size_t>(SDL_TEXTINPUTEVENT_TEXT_SIZE - 1, utf8.size() - i);
    while (n > 1 && i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) >> 6) == 0x2) --n;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::memcpy(e.text.text, utf8.data() + i, n);
    e.text.text[n] = '\0';
    _engine.System<EventPump>().Inject(e);
    i += n;
  }
}

void InputInjector::PressKey(InputKey key) {
  _engine.System<InputSystem>();
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  switch (key) {
    case InputKey::Backspace: e.key.keysym.sym = SDLK_BACKSPACE; break;
    case InputKey::Delete: e.key.keysym.sym = SDLK_DELETE; break;
    case InputKey::Return: e.key.keysym.sym = SDLK_RETURN; break;
    case InputKey::Escape: e.key.keysym.sym = SDLK_ESCAPE; break;
    // Space stands for any key that KeyOf does not map, which it reports as Other.
    case InputKey::Other: e.key.keysym.sym = SDLK_SPACE; break;
  }
  _engine.System<EventPump>().Inject(e);
}

}  // namespace kb
