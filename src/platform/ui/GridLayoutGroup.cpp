/*
 * Measures and places children in a grid of equal cells. CalculateLayoutInput reports the width
 * and then the height the grid wants; SetLayout sizes the children in its horizontal pass and
 * positions them on both axes in its vertical pass. The horizontal pass has to come first, because
 * the flexible row count and the final placement read the rectangle's settled width.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace kb {
namespace {
// Division rounded up, for counting the lines n items fill: 7 items at 3 per line need 3 lines.
int CeilDiv(int n, int d) { return d <= 0 ? n : (n + d - 1) / d; }
}  // namespace

void GridLayoutGroup::CalculateLayoutInput(int axis) {
  int n = static_cast<int>(LayoutChildren().size());
  int count = std::max(1, constraintCount);
  if (axis == 0) {
    // With no constraint the grid can shrink to one column but prefers a roughly square shape: 10
    // children ask for 4 columns.
    int minColumns = 1, preferredColumns = static_cast<int>(std::ceil(std::sqrt(float(n))));
    if (constraint == Constraint::FixedColumnCount)
      minColumns = preferredColumns = count;
    else if (constraint == Constraint::FixedRowCount)
      minColumns = preferredColumns = CeilDiv(n, count);
    auto width = [&](int columns) { return _padding.Horizontal() + (cellSize.x + spacing.x) * columns - spacing.x; };
    // The max keeps the preferred width at one column or more when there are no children.
    SetTotals(0, {width(minColumns), width(std::max(minColumns, preferredColumns)), -1});
    return;
  }
  int minRows = 1;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = CeilDiv(n, count);
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = count;
  } else {
    float width = GetRectTransform()->Size().x;
    // A row of k cells has k - 1 gaps, so one spacing is added before dividing: width 320, cell
    // 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps rounding error from losing a cell
    // that fits exactly.
    int perRow = std::max(1, static_cast<int>(std::floor((width - _padding.Horizontal() + spacing.x + 0.001f) /
                                                         (cellSize.x + spacing.x))));
    minRows = CeilDiv(n, perRow);
  }
  float space = _padding.Vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
  SetTotals(1, {space, space, -1});
}

void GridLayoutGroup::SetLayout(int axis) {
  auto children = LayoutChildren();
  if (axis == 0) {
    for (RectTransform* c : children) {
      c->SetAnchors({0, 1}, {0, 1});
      c->SetSizeDelta(cellSize);
    }
    return;
  }
  int n = static_cast<int>(children.size());
  // Also keeps the clamps below valid, as their upper bound would be 0 with no children.
  if (n == 0) return;
  Vec2 size = GetRectTransform()->Size();
  int count = std::max(1, constraintCount);
  int cellsX = 1, cellsY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellsX = count;
    if (n > cellsX) cellsY = CeilDiv(n, cellsX);
  } else if (constraint == Constraint::FixedRowCount) {
    cellsY = count;
    if (n > cellsY) cellsX = CeilDiv(n, cellsY);
  } else {
    auto fit = [](float avail, float cell, float gap) {
      return cell + gap <= 0 ? INT_MAX : std::max(1, static_cast<int>(std::floor((avail + gap + 0.001f) / (cell + gap))));
    };
    cellsX = fit(size.x - _padding.Horizontal(), cellSize.x, spacing.x);
    cellsY = fit(size.y - _padding.Vertical(), cellSize.y, spacing.y);
  }
  // Decodes the corner from the enum's order, so reordering Corner breaks it: LowerRight is 3,
  // giving 1 on both axes.
  int cornerX = static_cast<int>(startCorner) % 2;
  int cornerY = static_cast<int>(startCorner) / 2;
  int perMain, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    perMain = cellsX;
    // Only the cells in use count towards the aligned block: 2 children in a grid 5 columns wide
    // make it 2 wide.
    actualX = std::clamp(cellsX, 1, n);
    actualY = std::clamp(cellsY, 1, CeilDiv(n, perMain));
  } else {
    perMain = cellsY;
    actualY = std::clamp(cellsY, 1, n);
    actualX = std::clamp(cellsX, 1, CeilDiv(n, perMain));
  }
  Vec2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
  Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
  for (int i = 0; i < n; ++i) {
    int x = startAxis == Axis::Horizontal ? i % perMain : i / perMain;
    int y = startAxis == Axis::Horizontal ? i / perMain : i % perMain;
    // Mirrors the index within the used block: with 3 columns, child 5 falls in column 2, which
    // becomes column 0 when starting from the right.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(children[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x, 1);
    SetChildAlongAxis(children[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y, 1);
  }
}

// Covers the settings this class adds to the base; a new field that affects placement belongs here
// too.
void GridLayoutGroup::HashInputs(uint64_t& h) const {
  LayoutGroup::HashInputs(h);
  HashValue(h, cellSize);
  HashValue(h, spacing);
  int settings[4] = {static_cast<int>(startCorner), static_cast<int>(startAxis), static_cast<int>(constraint),
                     constraintCount};
  HashMix(h, settings, sizeof settings);
}

}  // namespace kb
