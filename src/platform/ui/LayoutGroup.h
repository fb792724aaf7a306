#pragma once
// Base of the layout groups: places the active children that have a RectTransform (and no
// LayoutElement with ignoreLayout) inside this node's rectangle, less the padding. The layout
// system drives it; see LayoutSystem.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/TextAnchor.h"

namespace kb {

class LayoutElement;
class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
  bool operator==(const RectOffset&) const = default;
};

// Minimum, preferred and flexible size of a layout item along one axis.
struct LayoutSizes {
  float min = 0, preferred = 0, flexible = 0;
};

class LayoutGroup : public Component {
 public:
  RectOffset Padding() const { return _padding; }
  void SetPadding(RectOffset p) { _padding = p; }
  TextAnchor ChildAlignment() const { return _childAlignment; }
  void SetChildAlignment(TextAnchor a) { _childAlignment = a; }

  // What the group needs on an axis (0: x, 1: y), as computed by the last layout pass.
  LayoutSizes TotalSizes(int axis) const { return _totals[axis]; }

  std::vector<RectTransform*> LayoutChildren() const;
  RectTransform* GetRectTransform() const;
  // The sizes a parent layout sees for a rectangle: its LayoutElement, else its own layout
  // group's totals, else an image's native size, else nothing.
  static LayoutSizes ElementSizes(const RectTransform* rect, int axis);

 protected:
  // Layout passes, run by the layout system.
  friend class LayoutSystem;
  virtual void CalculateLayoutInput(int axis) = 0;
  virtual void SetLayout(int axis) = 0;
  // Mixes everything the layout depends on into a signature.
  virtual void HashInputs(uint64_t& h) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SetTotals(int axis, LayoutSizes s) { _totals[axis] = s; }
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Anchors the child to the top-left corner and puts it `pos` from that corner on the axis.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor);
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor);

  RectOffset _padding;
  TextAnchor _childAlignment = TextAnchor::UpperLeft;

 private:
  struct Child {
    RectTransform* rect;
    LayoutElement* element;  // null when it has none
  };
  // The active children with a rectangle, found again only when the structure changes.
  const std::vector<Child>& Children() const;

  LayoutSizes _totals[2];
  mutable std::vector<Child> _children;
  mutable uint64_t _childrenVersion = 0;
};

// Mixes values into a 64-bit signature (FNV-1a over their bytes).
void HashMix(uint64_t& h, const void* data, size_t size);
template <class T>
void HashValue(uint64_t& h, const T& v) {
  HashMix(h, &v, sizeof(T));
}

}  // namespace kb
