#pragma once
// Stacks children in a row or a column with spacing between them. By default children keep
// their own sizes (control off, no expansion); with ChildControlWidth/Height the group sets
// their sizes from their LayoutElement, and ChildForceExpand shares the room left over. With
// ChildScaleWidth/Height a child's scale counts, so a child shrinking by its scale closes the
// gap it leaves.
#include "platform/ui/LayoutGroup.h"

namespace kb {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return _spacing; }
  void SetSpacing(float s) { _spacing = s; }
  bool childControlWidth = false, childControlHeight = false;
  bool childForceExpandWidth = false, childForceExpandHeight = false;
  bool childScaleWidth = false, childScaleHeight = false;
  bool reverseArrangement = false;

 protected:
  void HashInputs(uint64_t& h) const override;
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}
  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

 private:
  LayoutSizes ChildSizes(const RectTransform* child, int axis) const;
  float _spacing = 0;
  bool _vertical;
};

}  // namespace kb
