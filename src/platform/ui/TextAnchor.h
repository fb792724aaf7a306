#pragma once
// Where content sits in a rectangle: text in a label, children in a layout group.

namespace kb {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// 0, 0.5 or 1 from the left (axis 0) or from the top (axis 1).
inline float AlignmentOnAxis(TextAnchor a, int axis) {
  int i = static_cast<int>(a);
  return (axis == 0 ? i % 3 : i / 3) * 0.5f;
}

}  // namespace kb
