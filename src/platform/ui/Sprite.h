#pragma once
// An image file drawn by Image: a path under assets/ (or absolute), its size in pixels when known
// ahead (else read from the texture when drawn), and the borders that 9-slicing keeps unstretched.
#include <string>

#include "platform/core/Math.h"

namespace kb {

struct Sprite {
  std::string path;
  Vec2 size;  // pixels; zero when unknown
  float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;

  bool Empty() const { return path.empty(); }
  bool operator==(const Sprite&) const = default;
};

}  // namespace kb
