#pragma once
// Pushes the pointer events a player would make into the engine, through the same path as SDL's
// own (EventPump::Inject); they are handled at the next frame's input step. Positions are exact
// screen points, or world points seen through a camera (the main camera when none is given).
#include <string>

#include "platform/core/Math.h"
#include "platform/input/InputKey.h"

namespace kb {

class Camera;
class Engine;

class InputInjector {
 public:
  explicit InputInjector(Engine& engine) : _engine(engine) {}

  void PointerDown(Vec2 screenPoint, int finger = 0);
  void PointerMove(Vec2 screenPoint, int finger = 0);
  void PointerUp(Vec2 screenPoint, int finger = 0);
  // Down and up at the same point (one frame).
  void Tap(Vec2 screenPoint, int finger = 0);

  void PointerDownAt(Vec2 worldPoint, const Camera* camera = nullptr, int finger = 0);
  void PointerMoveTo(Vec2 worldPoint, const Camera* camera = nullptr, int finger = 0);
  void PointerUpAt(Vec2 worldPoint, const Camera* camera = nullptr, int finger = 0);

  // Events as a device sends them: the mouse in window pixels, a touch screen in fractions of
  // the window (a finger of the device, not a screen point).
  enum class Phase { Down, Move, Up };
  void Mouse(Phase phase, Vec2 windowPixels);
  void DeviceTouch(Phase phase, long long deviceFinger, Vec2 windowFraction);

  // Typed text (as the on-screen keyboard sends it) and single keys.
  void TypeText(const std::string& utf8);
  void PressKey(InputKey key);

  // The screen point of a world point through the camera (the main camera when null).
  static Vec2 ToScreen(Vec2 worldPoint, const Camera* camera);

 private:
  void Touch(unsigned type, Vec2 screenPoint, int finger);
  Engine& _engine;
};

}  // namespace kb
