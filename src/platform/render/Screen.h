#pragma once
// The size of the frame the game draws in (the 1080x1920 reference frame unless a renderer
// with another target is attached). Screen points: pixels, origin bottom-left, y up.
#include "platform/core/Math.h"

namespace kb {

class Screen {
 public:
  static Vec2 Size() { return _size; }
  static float Width() { return _size.x; }
  static float Height() { return _size.y; }
  static void SetSize(Vec2 size) { _size = size; }

 private:
  static inline Vec2 _size{1080, 1920};
};

}  // namespace kb
