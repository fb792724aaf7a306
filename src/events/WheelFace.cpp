/*
 * Draws a prize wheel and places what stands on it. Draw and SlotNode both take their angles from
 * SlotAngle, which keeps each item over its own wedge; changing the angles in one place only would
 * part them.
 */
#include "events/WheelFace.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/UiStyle.h"

namespace kb {

Node* WheelFace::SlotNode(Node* wheel, int index, float radian) {
  const float angle = SlotAngle(index);
  const float a = angle * 3.14159265f / 180;
  RectTransform* rt = UiFactory::CreateRect(wheel, "Slot" + std::to_string(index), {150, 200},
                                            {std::cos(a) * radian, std::sin(a) * radian});
  Node* n = rt->GetNode();
  // Turning by the angle less 90 points the node's top away from the centre: slot 0 at 67.5
  // degrees is turned by -22.5.
  n->SetLocalRotation(angle - 90);
  return n;
}

Label* WheelFace::SlotCaption(Node* slot) {
  Label* text = UiStyle::CreateHeadline(slot, "Text", "", 46, {150, 60}, {0, -42});
  text->SetAlignment(TextAnchor::MiddleCenter);
  return text;
}

void WheelFace::Draw(Painter& painter) {
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  const kb::Rect r = rt->LocalRect();
  const Vec2 c = r.Center();
  const float outer = std::min(r.w, r.h) / 2;
  const float radius = outer - 26;
  constexpr float kDeg = 3.14159265f / 180;
  // Later shapes cover earlier ones, so the order is outline, rim, wedges, studs.
  painter.FillCircle(c, outer, outline);
  painter.FillCircle(c, outer - 6, rim);
  for (int i = 0; i < 8; ++i) {
    // Each wedge spans 45 degrees, so wedge 0 runs from 45 to 90. Its arc is cut into 12 steps of
    // 3.75 degrees, giving 13 points after the centre.
    const float from = SlotAngle(i) - 22.5f, to = SlotAngle(i) + 22.5f;
    std::vector<Vec2> wedge{c};
    for (int k = 0; k <= 12; ++k) {
      const float a = (from + (to - from) * static_cast<float>(k) / 12) * kDeg;
      wedge.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
    }
    painter.FillPolygon(wedge, i % 2 == 0 ? colorA : colorB);
    // Point 1 is the first on the arc, so each wedge draws one edge and its neighbour supplies the
    // other.
    painter.Polyline({c, wedge[1]}, 4, outline, false);
  }
  // Studs on the rim between the wedges.
  for (int i = 0; i < 8; ++i) {
    const float a = (SlotAngle(i) - 22.5f) * kDeg;
    painter.FillCircle({c.x + (outer - 13) * std::cos(a), c.y + (outer - 13) * std::sin(a)}, 8, kb::Color::White());
  }
}

}  // namespace kb
