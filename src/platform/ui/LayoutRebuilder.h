#pragma once
// Lays the interface out now instead of at the end of the frame, for code that reads positions
// right after changing what a layout depends on.

namespace kb {

class RectTransform;

class LayoutRebuilder {
 public:
  static void ForceRebuild(RectTransform* rect);
};

}  // namespace kb
