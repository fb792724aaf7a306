#include "events/WheelFace.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Node.h"
#include "platform/ui/RectTransform.h"

namespace kb {

void WheelFace::Draw(Painter& painter) {
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  const kb::Rect r = rt->LocalRect();
  const Vec2 c = r.Center();
  const float outer = std::min(r.w, r.h) / 2;
  const float radius = outer - 26;
  constexpr float kDeg = 3.14159265f / 180;
  painter.FillCircle(c, outer, outline);
  painter.FillCircle(c, outer - 6, rim);
  for (int i = 0; i < 8; ++i) {
    const float from = SlotAngle(i) - 22.5f, to = SlotAngle(i) + 22.5f;
    std::vector<Vec2> wedge{c};
    for (int k = 0; k <= 12; ++k) {
      const float a = (from + (to - from) * static_cast<float>(k) / 12) * kDeg;
      wedge.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
    }
    painter.FillPolygon(wedge, i % 2 == 0 ? colorA : colorB);
    painter.Polyline({c, wedge[1]}, 4, outline, false);
  }
  // Studs on the rim between the wedges.
  for (int i = 0; i < 8; ++i) {
    const float a = (SlotAngle(i) - 22.5f) * kDeg;
    painter.FillCircle({c.x + (outer - 13) * std::cos(a), c.y + (outer - 13) * std::sin(a)}, 8, kb::Color::White());
  }
}

}  // namespace kb
