/*
 * Fills the points as one polygon around the centre of the rectangle, and draws nothing for fewer
 * than three points or a fully transparent colour.
 */
#include "kingdom/KingdomPolygon.h"

#include "platform/render/Painter.h"
#include "platform/ui/RectTransform.h"

namespace kb {

void KingdomPolygon::Draw(Painter& painter) {
  RectTransform* rt = GetRectTransform();
  const kb::Color c = DrawColor();
  if (!rt || points.size() < 3 || c.a <= 0) return;
  const Vec2 centre = rt->LocalRect().Center();
  // The points are moved in a copy, so repeated drawing does not shift them further.
  std::vector<Vec2> shifted;
  shifted.reserve(points.size());
  for (Vec2 p : points) shifted.push_back(p + centre);
  painter.FillPolygon(shifted, c);
}

}  // namespace kb
