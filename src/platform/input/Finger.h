#pragma once
// One finger on the screen (or the mouse, index -1) as the input system tracks it. Positions are
// screen points: the 1080x1920 reference frame, origin bottom-left, y up.
#include "platform/core/Math.h"
#include "platform/render/Camera.h"

namespace kb {

struct Finger {
  int index = 0;
  Vec2 screenPosition;
  Vec2 lastScreenPosition;   // where it was at the end of the previous frame
  Vec2 startScreenPosition;  // where it went down
  bool down = false;         // went down this frame
  bool up = false;           // went up this frame (it is dropped at the next frame)
  bool set = true;           // is on the screen now
  bool startedOverGui = false;  // went down over an interface graphic rather than a collider
  float age = 0;             // seconds since it went down, unscaled

  Vec2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
  Vec2 WorldPosition(const Camera& camera) const { return camera.ScreenToWorldPoint(screenPosition); }
};

}  // namespace kb
