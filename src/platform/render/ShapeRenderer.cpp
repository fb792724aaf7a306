/*
 * Records shapes as plain data and replays them through a Painter on each draw. Each Add call sets
 * just the fields its kind uses, leaves the rest at their defaults and returns the renderer, so
 * calls can be chained. Draw leaves the list as it is, so shapes persist from frame to frame until
 * cleared.
 */
#include "platform/render/ShapeRenderer.h"

namespace kb {

ShapeRenderer& ShapeRenderer::AddRect(Rect r, Color c) {
  Shape s;
  s.kind = Shape::Kind::Rect;
  s.rect = r;
  s.color = c;
  _shapes.push_back(std::move(s));
  return *this;
}

ShapeRenderer& ShapeRenderer::AddRoundedRect(Rect r, float radius, Color c) {
  Shape s;
  s.kind = Shape::Kind::RoundedRect;
  s.rect = r;
  s.radius = radius;
  s.color = c;
  _shapes.push_back(std::move(s));
  return *this;
}

ShapeRenderer& ShapeRenderer::AddRectOutline(Rect r, float width, Color c) {
  Shape s;
  s.kind = Shape::Kind::RectOutline;
  s.rect = r;
  s.width = width;
  s.color = c;
  _shapes.push_back(std::move(s));
  return *this;
}

ShapeRenderer& ShapeRenderer::AddCircle(Vec2 center, float radius, Color c) {
  Shape s;
  s.kind = Shape::Kind::Circle;
  s.center = center;
  s.radius = radius;
  s.color = c;
  _shapes.push_back(std::move(s));
  return *this;
}

ShapeRenderer& ShapeRenderer::AddEllipse(Vec2 center, Vec2 radii, Color c) {
  Shape s;
  s.kind = Shape::Kind::Ellipse;
  // Kept as a bounding box, so radii of (2, 1) are stored as a size of 4 by 2, which Draw halves
  // back to 2 and 1.
  s.rect = Rect::FromCenter(center, radii * 2);
  s.color = c;
  _shapes.push_back(std::move(s));
  return *this;
}

ShapeRenderer& ShapeRenderer::AddPolygon(std::vector<Vec2> points, Color c) {
  Shape s;
  s.kind = Shape::Kind::Polygon;
  // The list is taken by value and moved on, so a caller passing a temporary pays for no copy.
  s.points = std::move(points);
  s.color = c;
  _shapes.push_back(std::move(s));
  return *this;
}

ShapeRenderer& ShapeRenderer::AddLine(std::vector<Vec2> points, float width, Color c) {
  Shape s;
  s.kind = Shape::Kind::Line;
  s.points = std::move(points);
  s.width = width;
  s.color = c;
  _shapes.push_back(std::move(s));
  return *this;
}

void ShapeRenderer::Draw(Painter& p) {
  for (const Shape& s : _shapes) {
    // Tinted into a local, so the stored colour survives and changing the tint each frame does not
    // compound.
    Color c = s.color * _tint;
    // There is no default case: a new kind without one here would draw nothing.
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
