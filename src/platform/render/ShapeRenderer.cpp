#include "platform/render/ShapeRenderer.h"

namespace kb {

ShapeRenderer& ShapeRenderer::Push(Shape s) {
  _shapes.push_back(std::move(s));
  return *this;
}

ShapeRenderer& ShapeRenderer::AddRect(Rect r, Color c) { return Push({.kind = Shape::Kind::Rect, .rect = r, .color = c}); }

ShapeRenderer& ShapeRenderer::AddRoundedRect(Rect r, float radius, Color c) {
  return Push({.kind = Shape::Kind::RoundedRect, .rect = r, .radius = radius, .color = c});
}

ShapeRenderer& ShapeRenderer::AddRectOutline(Rect r, float width, Color c) {
  return Push({.kind = Shape::Kind::RectOutline, .rect = r, .width = width, .color = c});
}

ShapeRenderer& ShapeRenderer::AddCircle(Vec2 center, float radius, Color c) {
  return Push({.kind = Shape::Kind::Circle, .center = center, .radius = radius, .color = c});
}

ShapeRenderer& ShapeRenderer::AddEllipse(Vec2 center, Vec2 radii, Color c) {
  return Push({.kind = Shape::Kind::Ellipse, .rect = Rect::FromCenter(center, radii * 2), .color = c});
}

ShapeRenderer& ShapeRenderer::AddPolygon(std::vector<Vec2> points, Color c) {
  return Push({.kind = Shape::Kind::Polygon, .points = std::move(points), .color = c});
}

ShapeRenderer& ShapeRenderer::AddLine(std::vector<Vec2> points, float width, Color c) {
  return Push({.kind = Shape::Kind::Line, .points = std::move(points), .width = width, .color = c});
}

void ShapeRenderer::Draw(Painter& p) {
  for (const Shape& s : _shapes) {
    Color c = s.color * _tint;
    switch (s.kind) {
      case Shape::Kind::Rect: p.FillRect(s.rect, c); break;
      case Shape::Kind::RoundedRect: p.FillRoundedRect(s.rect, s.radius, c); break;
      case Shape::Kind::RectOutline: p.OutlineRect(s.rect, s.width, c); break;
      case Shape::Kind::Circle: p.FillCircle(s.center, s.radius, c); break;
      case Shape::Kind::Ellipse: p.FillEllipse(s.rect.Center(), {s.rect.w / 2, s.rect.h / 2}, c); break;
      case Shape::Kind::Polygon: p.FillPolygon(s.points, c); break;
      case Shape::Kind::Line: p.Polyline(s.points, s.width, c); break;
    }
  }
}

}  // namespace kb
