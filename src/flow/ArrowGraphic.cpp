/*
 * Turns the node's local rectangle into polygon points for the chosen style, then fills the shape
 * and strokes its outline on top.
 */
#include "flow/ArrowGraphic.h"

#include <algorithm>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/ui/RectTransform.h"

namespace kb {

void ArrowGraphic::Shape(Painter& painter, const std::vector<Vec2>& points, kb::Color c) const {
  painter.FillPolygon(points, c);
  // Scaled by the fill's alpha, so the outline fades with the arrow.
  if (outline > 0) painter.Polyline(points, outline, outlineColor * kb::Color(1, 1, 1, c.a), true);
}

void ArrowGraphic::Draw(Painter& painter) {
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  Rect r = rt->LocalRect();
  if (r.w <= 1) return;
  const kb::Color c = DrawColor();
  const float x0 = r.x, mid = r.y + r.h / 2;
  if (style == Style::Chevrons) {
    const float h = chevronHeight, depth = h * 0.5f, thick = h * 0.34f, top = mid + h / 2, bottom = mid - h / 2;
    // At height 56 a chevron is 47.04 wide, so with spacing 46 a width of 100 fits two. The
    // minimum step of 1 ends the loop even when spacing is zero or negative.
    for (float x = x0; x + depth + thick <= x0 + r.w + 0.5f; x += std::max(spacing, 1.0f))
      Shape(painter,
            {{x, top}, {x + thick, top}, {x + thick + depth, mid}, {x + thick, bottom}, {x, bottom}, {x + depth, mid}}, c);
    return;
  }
  if (r.h <= 1) return;
  const float y0 = r.y, h = r.h;
  switch (style) {
    case Style::Chevrons:
      break;
    case Style::Solid: {
      // The head is 44 long in a 200 by 40 rectangle, but 27 in a 60 by 40 one.
      const float head = std::min(r.w * 0.45f, h * 1.1f), shaft = h * 0.22f;
      const float neck = x0 + r.w - head;
      Shape(painter,
            {{x0, mid - shaft}, {neck, mid - shaft}, {neck, y0}, {x0 + r.w, mid}, {neck, y0 + h}, {neck, mid + shaft},
             {x0, mid + shaft}},
            c);
      break;
    }
    case Style::Tail:
      Shape(painter, {{x0, y0 + h}, {x0 + r.w, y0 + h}, {x0 + r.w / 2, y0}}, c);
      break;
  }
}

}  // namespace kb
