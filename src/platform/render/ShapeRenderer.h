#pragma once
// A drawable made of simple vector shapes in the node's local space: backgrounds, towers,
// placeholder art. Shapes draw in the order they were added.
#include <string>
#include <vector>

#include "platform/render/Drawable.h"

namespace kb {

struct Shape {
  enum class Kind { Rect, RoundedRect, Circle, Ellipse, Polygon, Line, RectOutline } kind = Kind::Rect;
  Rect rect;                  // Rect, RoundedRect, RectOutline; Ellipse uses its centre and half size
  Vec2 center;                // Circle
  float radius = 0;           // Circle radius, RoundedRect corner radius
  std::vector<Vec2> points;   // Polygon, Line (polyline)
  float width = 0.05f;        // Line and outline width
  Color color;
};

class ShapeRenderer : public Drawable {
 public:
  ShapeRenderer& AddRect(Rect r, Color c);
  ShapeRenderer& AddRoundedRect(Rect r, float radius, Color c);
  ShapeRenderer& AddRectOutline(Rect r, float width, Color c);
  ShapeRenderer& AddCircle(Vec2 center, float radius, Color c);
  ShapeRenderer& AddEllipse(Vec2 center, Vec2 radii, Color c);
  ShapeRenderer& AddPolygon(std::vector<Vec2> points, Color c);
  ShapeRenderer& AddLine(std::vector<Vec2> points, float width, Color c);
  void Clear() { _shapes.clear(); }
  std::vector<Shape>& Shapes() { return _shapes; }
  // Multiplies every shape's colour (fades and flashes).
  Color Tint() const { return _tint; }
  void SetTint(Color c) { _tint = c; }
  void Draw(Painter& painter) override;

 private:
  std::vector<Shape> _shapes;
  Color _tint = Color::White();
};

// A line of text in the world (power numbers, floating labels).
class TextRenderer : public Drawable {
 public:
  const std::string& Text() const { return _text; }
  void SetText(std::string t) { _text = std::move(t); }
  TextOptions& Options() { return _options; }
  Rect Box() const { return _box; }
  void SetBox(Rect r) { _box = r; }
  void Draw(Painter& painter) override { painter.Text(_text, _box, _options); }

 private:
  std::string _text;
  TextOptions _options;
  Rect _box{-1, -0.25f, 2, 0.5f};
};

}  // namespace kb
