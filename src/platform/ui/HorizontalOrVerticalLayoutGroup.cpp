/*
 * Stacks children along one axis and fits them one by one on the other. CalculateLayoutInput
 * totals the children's sizes for an axis, and SetLayout later reads those totals to decide how
 * far children shrink, grow or shift, so the totals must be current before it runs. Both take each
 * child's sizes from ChildSizes and apply its scale the same way, which keeps measurement and
 * placement in agreement.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/ui/RectTransform.h"

namespace kb {
namespace {
float Axis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

// An uncontrolled child reports its own size as both minimum and preferred, so it never shrinks.
// Forced expansion gives it a flexible weight of at least 1.
LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform* child, int axis) const {
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  LayoutSizes s;
  if (!control) {
    s.min = s.preferred = Axis(child->SizeDelta(), axis);
  } else {
    s = ElementSizes(child, axis);
  }
  if (expand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
  bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  float padding = axis == 0 ? _padding.Horizontal() : _padding.Vertical();
  // True when this axis runs across the stacking direction: the horizontal axis of a column, or
  // the vertical axis of a row.
  bool across = _vertical != (axis == 1);
  LayoutSizes total{padding, padding, 0};
  auto children = LayoutChildren();
  for (RectTransform* c : children) {
    LayoutSizes s = ChildSizes(c, axis);
    if (useScale) {
      float k = Axis(c->GetNode()->LocalScale(), axis);
      s.min *= k;
      s.preferred *= k;
      // The weight is scaled too because SetLayout multiplies the grown size by the scale;
      // otherwise the shares would not add up to the surplus.
      s.flexible *= k;
    }
    if (across) {
      total.min = std::max(s.min + padding, total.min);
      total.preferred = std::max(s.preferred + padding, total.preferred);
      total.flexible = std::max(s.flexible, total.flexible);
    } else {
      total.min += s.min + _spacing;
      total.preferred += s.preferred + _spacing;
      total.flexible += s.flexible;
    }
  }
  // Each child added a spacing, but n children have n - 1 gaps: three of 50 with spacing 10 come
  // to 180 - 10 = 170. An empty group keeps just its padding.
  if (!across && !children.empty()) {
    total.min -= _spacing;
    total.preferred -= _spacing;
  }
  total.preferred = std::max(total.min, total.preferred);
  SetTotals(axis, total);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  RectTransform* self = GetRectTransform();
  if (!self) return;
  float size = Axis(self->Size(), axis);
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  float align = AlignmentOnAxis(_childAlignment, axis);
  bool across = _vertical != (axis == 1);
  auto children = LayoutChildren();
  if (reverseArrangement) std::reverse(children.begin(), children.end());

  if (across) {
    float inner = size - (axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    for (RectTransform* c : children) {
      LayoutSizes s = ChildSizes(c, axis);
      float k = useScale ? Axis(c->GetNode()->LocalScale(), axis) : 1.0f;
      // The child takes the inner size within its limits: with 200 available, minimum 50 and
      // preferred 120 it gets 120, or the full 200 if flexible.
      float required = std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
      float start = StartOffset(axis, required * k);
      if (control) {
        SetChildAlongAxis(c, axis, start, required, k);
      } else {
        float offsetInCell = (required - Axis(c->SizeDelta(), axis)) * align;
        SetChildAlongAxis(c, axis, start + offsetInCell, k);
      }
    }
    return;
  }

  LayoutSizes total = TotalSizes(axis);
  float pos = axis == 0 ? _padding.left : _padding.top;
  float flexMultiplier = 0;
  // Room beyond the preferred total shifts the whole block by the alignment when nothing is
  // flexible. Otherwise it is shared by weight: 100 spare over a total weight of 2 gives 50 per
  // unit.
  float surplus = size - total.preferred;
  if (surplus > 0) {
    if (total.flexible == 0)
      pos = StartOffset(axis, total.preferred - (axis == 0 ? _padding.Horizontal() : _padding.Vertical()));
    else
      flexMultiplier = surplus / total.flexible;
  }
  float lerp = 0;
  // Below the preferred total, children shrink together: size 150 between 100 and 200 puts each
  // one halfway between its minimum and preferred size. The check avoids dividing by zero.
  if (total.min != total.preferred) lerp = Clamp01((size - total.min) / (total.preferred - total.min));
  for (RectTransform* c : children) {
    LayoutSizes s = ChildSizes(c, axis);
    float k = useScale ? Axis(c->GetNode()->LocalScale(), axis) : 1.0f;
    float childSize = Lerp(s.min, s.preferred, lerp) + s.flexible * flexMultiplier;
    if (control) {
      SetChildAlongAxis(c, axis, pos, childSize, k);
    } else {
      // The child keeps its own size and is aligned inside its share: a width of 100 in a share of
      // 150, centred, moves by 25.
      float offsetInCell = (childSize - Axis(c->SizeDelta(), axis)) * align;
      SetChildAlongAxis(c, axis, pos + offsetInCell, k);
    }
    pos += childSize * k + _spacing;
  }
}

// The direction is left out because it is fixed at construction.
void HorizontalOrVerticalLayoutGroup::HashInputs(uint64_t& h) const {
  LayoutGroup::HashInputs(h);
  bool flags[7] = {childControlWidth, childControlHeight, childForceExpandWidth, childForceExpandHeight,
                   childScaleWidth,   childScaleHeight,   reverseArrangement};
  HashMix(h, flags, sizeof flags);
  HashValue(h, _spacing);
}

}  // namespace kb
