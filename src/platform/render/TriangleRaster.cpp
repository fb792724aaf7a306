#include "platform/render/TriangleRaster.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cmath>
#include <utility>

namespace kb {
namespace {

// Far beyond any target, small enough that products of coordinates stay exact in a double.
constexpr double kCoordLimit = 1 << 22;

bool Snap(Vec2 p, int64_t* x, int64_t* y) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  *x = int64_t(std::floor(std::clamp(double(p.x), -kCoordLimit, kCoordLimit)));
  *y = int64_t(std::floor(std::clamp(double(p.y), -kCoordLimit, kCoordLimit)));
  return true;
}

}  // namespace

// The colour prepared for storing (opaque) or for blending two channels at a time.
struct TriangleRaster::Paint {
  uint32_t argb = 0;
  bool opaque = false;
  uint32_t srcRB = 0, srcAG = 0;  // source channels pre-multiplied by the weight
  uint32_t keep = 0;              // weight of the destination, out of 256
};

void TriangleRaster::SetTarget(uint32_t* pixels, int width, int height, int pitch) {
  _pixels = pixels;
  _width = std::max(0, width);
  _height = std::max(0, height);
  _pitch = pitch;
  _pendingClear.assign(size_t(_height), 0);
  _pendingCount = 0;
  SetClip(nullptr);
}

void TriangleRaster::SetClip(const Box* clip) {
  Box full{0, 0, _width, _height};
  if (!clip) {
    _clip = full;
    return;
  }
  _clip = {std::max(clip->x0, 0), std::max(clip->y0, 0), std::min(clip->x1, _width), std::min(clip->y1, _height)};
  if (_clip.x0 >= _clip.x1 || _clip.y0 >= _clip.y1) _clip = {};
}

void TriangleRaster::Clear(uint32_t argb) {
  _clearColor = argb;
  std::fill(_pendingClear.begin(), _pendingClear.end(), uint8_t(1));
  _pendingCount = _height;
}

void TriangleRaster::ResolveRows(int y0, int y1) {
  if (_pendingCount == 0 || !_pixels) return;
  y0 = std::max(y0, 0);
  y1 = std::min(y1, _height);
  for (int y = y0; y < y1; ++y) {
    if (!_pendingClear[size_t(y)]) continue;
    _pendingClear[size_t(y)] = 0;
    --_pendingCount;
    std::fill_n(_pixels + std::ptrdiff_t(y) * _pitch, _width, _clearColor);
  }
}

void TriangleRaster::Fill(const Vertex* v, int count, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  if (!_pixels || a == 0 || _clip.x0 >= _clip.x1) return;
  Paint paint;
  paint.argb = uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
  paint.opaque = a == 255;
  // Weight a / 255 as w / 256 with w in 0..256, so two channels fit one 32-bit multiply.
  uint32_t w = uint32_t(a) + (uint32_t(a) >> 7);
  paint.srcRB = (paint.argb & 0x00ff00ffu) * w;
  paint.srcAG = (0x00ff0000u | g) * w;  // the frame ends up as opaque as source over it
  paint.keep = 256 - w;

  Point pts[6];
  for (int i = 0; i + 3 <= count;) {
    int n = i + 6 <= count ? 6 : 3;
    bool ok = true;
    for (int k = 0; k < n && ok; ++k) ok = Snap(v[i + k].position, &pts[k].x, &pts[k].y);
    if (!ok && n == 6) {  // a broken second triangle must not drop the first
      n = 3;
      ok = true;
      for (int k = 0; k < 3 && ok; ++k) ok = Snap(v[i + k].position, &pts[k].x, &pts[k].y);
    }
    if (ok && n == 6 && TryRect(pts, pts + 3, paint)) {
      i += 6;
      continue;
    }
    if (ok) Triangle(pts[0], pts[1], pts[2], paint);
    i += 3;
  }
}

// Two triangles that split an axis-aligned rectangle along a diagonal: filled as one, which is
// the same pixels and lets a full-width rectangle stand in for the clear.
bool TriangleRaster::TryRect(const Point* t0, const Point* t1, const Paint& paint) {
  int64_t x0 = t0[0].x, x1 = t0[0].x, y0 = t0[0].y, y1 = t0[0].y;
  for (const Point* t : {t0, t1})
    for (int k = 0; k < 3; ++k) {
      x0 = std::min(x0, t[k].x), x1 = std::max(x1, t[k].x);
      y0 = std::min(y0, t[k].y), y1 = std::max(y1, t[k].y);
    }
  if (x0 == x1 || y0 == y1) return false;
  unsigned masks[2] = {0, 0};
  for (int j = 0; j < 2; ++j) {
    const Point* t = j ? t1 : t0;
    for (int k = 0; k < 3; ++k) {
      if ((t[k].x != x0 && t[k].x != x1) || (t[k].y != y0 && t[k].y != y1)) return false;
      masks[j] |= 1u << ((t[k].x == x1 ? 1 : 0) | (t[k].y == y1 ? 2 : 0));
    }
  }
  // Each triangle leaves out one corner, and the two left-out corners are opposite.
  unsigned m0 = 15u & ~masks[0], m1 = 15u & ~masks[1];
  if (std::popcount(m0) != 1 || std::popcount(m1) != 1) return false;
  if (std::countr_zero(m0) + std::countr_zero(m1) != 3) return false;
  int ya = int(std::max<int64_t>(y0, _clip.y0)), yb = int(std::min<int64_t>(y1, _clip.y1));
  int xa = int(std::clamp<int64_t>(x0, _clip.x0, _clip.x1)), xb = int(std::clamp<int64_t>(x1, _clip.x0, _clip.x1));
  for (int y = ya; y < yb; ++y) Span(y, xa, xb, paint);
  return true;
}

void TriangleRaster::Triangle(Point a, Point b, Point c, const Paint& paint) {
  if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) == 0) return;  // no area, no pixels
  if (a.y > b.y) std::swap(a, b);
  if (b.y > c.y) std::swap(b, c);
  if (a.y > b.y) std::swap(a, b);
  // A row is inside while its centre y + 0.5 lies in [a.y, c.y).
  int y0 = int(std::max<int64_t>(a.y, _clip.y0)), y1 = int(std::min<int64_t>(c.y, _clip.y1));
  if (y0 >= y1) return;
  int64_t minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
  if (maxX <= _clip.x0 || minX >= _clip.x1) return;
  // The first pixel whose centre is at or right of the edge (top to bottom) on row y. Every
  // triangle sharing the edge works it out the same way, so their spans meet exactly.
  auto edgeX = [](const Point& top, const Point& bottom, int y) {
    double x = double(top.x) + (double(y) + 0.5 - double(top.y)) * double(bottom.x - top.x) / double(bottom.y - top.y);
    return int64_t(std::ceil(x - 0.5));
  };
  for (int y = y0; y < y1; ++y) {
    int64_t xl = edgeX(a, c, y);
    int64_t xs = y < b.y ? edgeX(a, b, y) : edgeX(b, c, y);
    if (xs < xl) std::swap(xs, xl);
    xl = std::clamp<int64_t>(xl, _clip.x0, _clip.x1);
    xs = std::clamp<int64_t>(xs, _clip.x0, _clip.x1);
    Span(y, int(xl), int(xs), paint);
  }
}

void TriangleRaster::Span(int y, int x0, int x1, const Paint& paint) {
  if (x0 >= x1) return;
  uint32_t* row = _pixels + std::ptrdiff_t(y) * _pitch;
  if (_pendingCount > 0 && _pendingClear[size_t(y)]) {
    _pendingClear[size_t(y)] = 0;
    --_pendingCount;
    if (!(paint.opaque && x0 == 0 && x1 == _width)) std::fill_n(row, _width, _clearColor);
  }
  if (paint.opaque) {
    std::fill(row + x0, row + x1, paint.argb);
    return;
  }
  const uint32_t srcRB = paint.srcRB, srcAG = paint.srcAG, keep = paint.keep;
  for (uint32_t* p = row + x0; p != row + x1; ++p) {
    uint32_t d = *p;
    uint32_t rb = ((srcRB + (d & 0x00ff00ffu) * keep) >> 8) & 0x00ff00ffu;
    uint32_t ag = (srcAG + ((d >> 8) & 0x00ff00ffu) * keep) & 0xff00ff00u;
    *p = rb | ag;
  }
}

}  // namespace kb
