#pragma once
// Places children in cells of one size, row by row (or column by column) from a corner.
#include "platform/core/Math.h"
#include "platform/ui/LayoutGroup.h"

namespace kb {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100, 100};
  Vec2 spacing{};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

 protected:
  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;
  void HashInputs(uint64_t& h) const override;
};

}  // namespace kb
