/*
 * Paints a face from circles and one polyline, scaled to the largest circle that fits the
 * rectangle, with y pointing up.
 */
#include "ui/FaceGraphic.h"

#include <algorithm>
#include <vector>

#include "platform/ui/RectTransform.h"

namespace kb {

void FaceGraphic::Draw(Painter& painter) {
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  kb::Rect r = rt->LocalRect();
  Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
  float rad = std::min(r.w, r.h) / 2;
  const kb::Color ink = kb::Color::Hex(0x2a1a0e);
  // A full ink disc under a slightly smaller coloured one leaves an outline 8% of the radius wide.
  painter.FillCircle(c, rad, ink);
  painter.FillCircle(c, rad * 0.92f, DrawColor());
  painter.FillCircle({c.x - rad * 0.35f, c.y + rad * 0.22f}, rad * 0.11f, ink);
  painter.FillCircle({c.x + rad * 0.35f, c.y + rad * 0.22f}, rad * 0.11f, ink);
  // The mouth: a parabola that smiles above 3 and frowns below.
  const float bend = (std::clamp(mood, 1, 5) - 3) * 0.13f * rad;
  std::vector<Vec2> mouth;
  for (int i = 0; i <= 12; ++i) {
    float t = i / 12.0f * 2 - 1;
    // The corners stay at 0.35 of the radius below the centre and only the middle moves: mood 5
    // drops it to 0.61, mood 1 lifts it to 0.09, mood 3 leaves a straight line.
    mouth.push_back({c.x + t * rad * 0.45f, c.y - rad * 0.35f - bend * (1 - t * t)});
  }
  painter.Polyline(mouth, rad * 0.09f, ink);
  if (mood >= 5) {
    painter.FillCircle({c.x - rad * 0.6f, c.y - rad * 0.12f}, rad * 0.12f, kb::Color::Hex(0xff8a80, 0.8f));
    painter.FillCircle({c.x + rad * 0.6f, c.y - rad * 0.12f}, rad * 0.12f, kb::Color::Hex(0xff8a80, 0.8f));
  }
}

}  // namespace kb
