#pragma once
// Draws shapes, text and images in a node's local space (y up) through a Renderer.
// A drawable gets a Painter whose matrix maps its local space to target pixels. Shapes that fall
// wholly outside its view (the target, or the clip) are dropped before any geometry is built.
#include <string>
#include <vector>

#include "platform/render/Renderer.h"

namespace kb {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextOptions {
  float size = 0.5f;  // height of a line in local units
  bool bold = false;
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  Color color = Color::White();
  float outline = 0;  // outline width in local units; 0 for none
  Color outlineColor = Color::Black();
};

class Painter {
 public:
  Painter(Renderer& renderer, const Affine& localToPixels, float alpha = 1.0f);
  // The same renderer, view and alpha with another matrix (a bone, a particle space).
  Painter(const Painter& parent, const Affine& localToPixels)
      : _renderer(parent._renderer),
        _m(localToPixels),
        _alpha(parent._alpha),
        _view(parent._view),
        _occluders(parent._occluders),
        _occluderCount(parent._occluderCount) {}

  Renderer& GetRenderer() const { return _renderer; }
  const Affine& Matrix() const { return _m; }
  float Alpha() const { return _alpha; }
  // How many target pixels one local unit covers (geometric mean of both axes).
  float PixelsPerUnit() const;
  // Pixels that may be drawn on (the whole target unless narrowed, e.g. to a clip).
  const Rect& View() const { return _view; }
  void SetView(const Rect& pixels) { _view = pixels; }
  // Rectangles of target pixels that what is drawn later covers with opaque colour (the array
  // outlives the Painter): a shape wholly inside one is not drawn.
  void SetOccluders(const Rect* pixels, size_t count) {
    _occluders = pixels;
    _occluderCount = count;
  }
  // False only when nothing of the local rectangle can show: outside the view, or under an
  // occluder. Whole groups of shapes can be skipped on it.
  bool MayShow(const Rect& local) const;

  void FillRect(const Rect& r, Color c);
  void FillRoundedRect(const Rect& r, float radius, Color c);
  void OutlineRect(const Rect& r, float width, Color c);
  void OutlineRoundedRect(const Rect& r, float radius, float width, Color c);
  void FillCircle(Vec2 center, float radius, Color c);
  void FillEllipse(Vec2 center, Vec2 radii, Color c);
  void OutlineCircle(Vec2 center, float radius, float width, Color c);
  // Any simple polygon (convex or not), points in order.
  void FillPolygon(const std::vector<Vec2>& points, Color c);
  void Line(Vec2 a, Vec2 b, float width, Color c);
  void Polyline(const std::vector<Vec2>& points, float width, Color c, bool closed = false);
  // Text placed in a box; returns the size the text took in local units.
  Vec2 Text(const std::string& utf8, const Rect& box, const TextOptions& opt);
  // Width and height of a text in local units for these options.
  Vec2 MeasureText(const std::string& utf8, const TextOptions& opt);
  // Image (or part of it: uv in 0..1, top-left origin) stretched over a rectangle.
  void Image(TextureId tex, const Rect& r, Color tint = Color::White(), Rect uv = {0, 0, 1, 1});

  // Triangles in local space (three points per triangle).
  void Triangles(const std::vector<Vec2>& points, Color c);

 private:
  Vertex V(Vec2 local, Color c, Vec2 uv = {}) const;
  int Segments(float radius, float arcFraction = 1.0f) const;
  // Whether a box of target pixels meets the view.
  bool PixelsShow(float x0, float y0, float x1, float y1) const;
  void Triangles(const Vec2* points, size_t count, Color c);
  // A filled outline through the renderer's own polygon fill; false when it has none.
  bool Outline(const Vec2* points, size_t count, Color c);
  // The line round a closed convex outline as one ring through the polygon fill; false when the
  // back end has none or the outline turns too sharply for it.
  bool Ring(const std::vector<Vec2>& points, float width, Color c);
  Renderer& _renderer;
  Affine _m;
  float _alpha;
  Rect _view;
  const Rect* _occluders = nullptr;
  size_t _occluderCount = 0;
};

}  // namespace kb
