/*
 * Draws ten points, alternating between an outer and an inner radius, as a filled polygon with an
 * optional closed outline.
 */
#include "ui/StarGraphic.h"

#include <cmath>
#include <vector>

#include "platform/ui/RectTransform.h"

namespace kb {

void StarGraphic::Draw(Painter& painter) {
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  kb::Rect r = rt->LocalRect();
  // A 100 by 100 rectangle gives radii 50 and 22.5 around y 47.
  Vec2 c{r.x + r.w / 2, r.y + r.h * 0.47f};
  float outer = std::min(r.w, r.h) * 0.5f, inner = outer * 0.45f;
  std::vector<Vec2> points;
  for (int i = 0; i < 10; ++i) {
    float a = 3.14159265f / 2 + i * 3.14159265f / 5;
    float rad = i % 2 == 0 ? outer : inner;
    points.push_back({c.x + rad * std::cos(a), c.y + rad * std::sin(a)});
  }
  painter.FillPolygon(points, DrawColor());
  // The outline takes on the fill's alpha, so both fade together.
  if (outline > 0) painter.Polyline(points, outline, outlineColor * kb::Color(1, 1, 1, DrawColor().a), true);
}

}  // namespace kb
