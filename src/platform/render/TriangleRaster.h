#pragma once
// Fills untextured triangles of one colour straight into a 32-bit ARGB pixel buffer: opaque
// spans are stored, translucent ones blended over. SDL's software renderer allocates and blends
// a temporary surface per triangle, which made fans (circles, rounded rects, polygons) the bulk
// of a frame; this one works span by span.
//
// Pixels as SDL's software renderer draws them: vertices snap to whole pixels, a pixel is inside
// when its centre is, and centres on an edge follow the top-left rule, so the triangles of a fan
// meet without gaps and without blending their shared edges twice.
//
// The clear is lazy: rows are filled with the clear colour when first drawn on, unless an opaque
// span covers the whole row, so a full-frame backdrop costs one pass instead of two.
#include <cstdint>
#include <vector>

#include "platform/render/Renderer.h"

namespace kb {

class TriangleRaster {
 public:
  struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open: [x0, x1) x [y0, y1)
  };

  // pitch in pixels. The buffer must outlive its use; nothing is drawn until a target is set.
  void SetTarget(uint32_t* pixels, int width, int height, int pitch);
  // Clip to a rectangle (x, y top-left, w, h in pixels); null removes the clip.
  void SetClip(const Box* clip);
  // Every row waits for the clear colour (0xAARRGGBB) until drawn on or resolved.
  void Clear(uint32_t argb);
  // Fills the rows [y0, y1) still waiting for the clear; before anyone else writes there.
  void ResolveRows(int y0, int y1);
  void ResolveAll() { ResolveRows(0, _height); }
  // Triangles (three vertices each; a trailing partial triangle is ignored) in one colour given
  // as 0..255 channels; only the vertex positions are read.
  void Fill(const Vertex* vertices, int count, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

 private:
  struct Point {
    int64_t x, y;
  };
  struct Paint;
  void Triangle(Point p0, Point p1, Point p2, const Paint& paint);
  bool TryRect(const Point* t0, const Point* t1, const Paint& paint);
  void Span(int y, int x0, int x1, const Paint& paint);

  uint32_t* _pixels = nullptr;
  int _width = 0, _height = 0, _pitch = 0;
  Box _clip;
  uint32_t _clearColor = 0;
  std::vector<uint8_t> _pendingClear;  // per row
  int _pendingCount = 0;
};

}  // namespace kb
