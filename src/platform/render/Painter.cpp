/*
 * Turns shapes given in local space into filled outlines or triangles in target pixels. A shape's
 * bounding box is tested against the view and the occluders before it is drawn. Its outline is
 * built in scratch buffers and offered to the renderer's polygon fill; when the renderer has none,
 * the same outline is cut into triangles instead. Strokes go the same way through Ring, with
 * Polyline as the fallback. Images and text become textured quads. The painter's alpha is
 * multiplied in once on each path, either in V or in Outline.
 */
#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace kb {
namespace {

// Twice the signed area of the triangle o, a, b: positive when the turn is anticlockwise with y
// up, zero when the points lie on one line.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The point is outside only if it lies left of one side and right of another, so either winding
// works. A point exactly on a side gives zero there, sets neither flag for it and can still count
// as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
  bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

// Ear clipping of a simple polygon into triangles (three points each).
std::vector<Vec2> Triangulate(std::vector<Vec2> pts) {
  std::vector<Vec2> out;
  if (pts.size() < 3) return out;
  // The shoelace sum, twice the signed area. A clockwise polygon comes out negative and is
  // reversed, because the ear test below takes a positive Cross to mean a convex corner.
  float area = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    const Vec2& a = pts[i];
    const Vec2& b = pts[(i + 1) % pts.size()];
    area += a.x * b.y - b.x * a.y;
  }
  if (area < 0) std::reverse(pts.begin(), pts.end());
  std::vector<size_t> idx(pts.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  // Each pass removes one corner or leaves the loop, so the guard is only an upper bound on the
  // work.
  size_t guard = 0;
  while (idx.size() > 3 && guard++ < pts.size() * pts.size()) {
    bool clipped = false;
    for (size_t i = 0; i < idx.size(); ++i) {
      size_t ip = idx[(i + idx.size() - 1) % idx.size()], ic = idx[i], in = idx[(i + 1) % idx.size()];
      Vec2 a = pts[ip], b = pts[ic], c = pts[in];
      // A reflex corner, or one in line with its neighbours, cannot be an ear.
      if (Cross(a, b, c) <= 0) continue;
      bool ear = true;
      for (size_t j : idx) {
        // Compared by index, not position: a different point that merely coincides with a corner
        // of the ear still blocks it.
        if (j == ip || j == ic || j == in) continue;
        if (InTriangle(pts[j], a, b, c)) {
          ear = false;
          break;
        }
      }
      if (!ear) continue;
      out.insert(out.end(), {a, b, c});
      idx.erase(idx.begin() + i);
      clipped = true;
      break;
    }
    if (!clipped) break;  // degenerate input: fall back to a fan of what is left
  }
  // Normally three corners are left and this emits the last triangle. Five points thus give two
  // clipped ears plus this one, three triangles in all.
  for (size_t i = 1; i + 1 < idx.size(); ++i) out.insert(out.end(), {pts[idx[0]], pts[idx[i]], pts[idx[i + 1]]});
  return out;
}

// Scratch for the geometry of one shape, kept between shapes and frames to save allocations.
// A Painter lives for one drawable (or one bone); these are only used within one call.
thread_local std::vector<Vec2> tOutline, tPixels, tTriangles, tRing, tOffsets;
// Each stage has its own buffer: shapes build in tOutline, Ring in tRing and tOffsets, Outline in
// tPixels, the fallbacks in tTriangles, and Triangles here. A stage that wrote into its caller's
// buffer would overwrite the points it is still reading.
thread_local std::vector<Vertex> tVertices;

// Unit vectors of the corner arcs of a rounded rectangle with `segs` steps per quarter (4 * (segs
// + 1) of them), and of a circle of n steps (n + 1: angle 2 pi i / n for i = 0..n). Worked out once
// per step count, with the very expressions the shapes used, so the outlines do not change.
const std::vector<Vec2>& ArcTable(int segs) {
  // Indexed by step count. Segments returns 3 to 128, so each count it can give has a slot of its
  // own.
  thread_local std::vector<Vec2> tables[129];
  std::vector<Vec2>& t = tables[std::clamp(segs, 1, 128)];
  if (t.empty())
    for (int q = 0; q < 4; ++q)
      for (int i = 0; i <= segs; ++i) {
        // With 3 steps, quarter 1 and step 2 give 90 + 60 = 150 degrees. A quarter's last angle is
        // also the next one's first; both are kept because they belong to different corner
        // centres.
        float ang = (q * 90.0f + 90.0f * i / segs) * kDegToRad;
        t.push_back({std::cos(ang), std::sin(ang)});
      }
  return t;
}

// The last entry, at a full turn, repeats the direction of entry 0, so a caller takes either 0 to
// n - 1 or 1 to n to go round once.
const std::vector<Vec2>& CircleTable(int n) {
  thread_local std::vector<Vec2> tables[129];
  std::vector<Vec2>& t = tables[std::clamp(n, 1, 128)];
  if (t.empty())
    for (int i = 0; i <= n; ++i) {
      float ang = 2 * kPi * i / n;
      t.push_back({std::cos(ang), std::sin(ang)});
    }
  return t;
}

// The radius is held to half the shorter side: a 4 by 2 rectangle asked for radius 3 gets 1, and
// its short sides shrink to nothing, which leaves coinciding points between neighbouring arcs.
void RoundedOutline(const Rect& r, float radius, int segs, std::vector<Vec2>& pts) {
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  pts.clear();
  // Anticlockwise from the top right, the order in which ArcTable's quarters start at 0, 90, 180
  // and 270 degrees. Another order would cross the outline over itself.
  Vec2 centers[4] = {{r.x + r.w - radius, r.y + r.h - radius},
                     {r.x + radius, r.y + r.h - radius},
                     {r.x + radius, r.y + radius},
                     {r.x + r.w - radius, r.y + radius}};
  const std::vector<Vec2>& unit = ArcTable(segs);
  for (int q = 0; q < 4; ++q)
    for (int i = 0; i <= segs; ++i) pts.push_back(centers[q] + unit[size_t(q * (segs + 1) + i)] * radius);
}

Rect Bounds(const Vec2* pts, size_t n, float pad) {
  if (n == 0) return {};
  float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
  for (size_t i = 1; i < n; ++i) {
    x0 = std::min(x0, pts[i].x), x1 = std::max(x1, pts[i].x);
    y0 = std::min(y0, pts[i].y), y1 = std::max(y1, pts[i].y);
  }
  return {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
}

}  // namespace

Painter::Painter(Renderer& renderer, const Affine& localToPixels, float alpha)
    : _renderer(renderer), _m(localToPixels), _alpha(alpha) {
  Vec2 size = renderer.TargetSize();
  _view = {0, 0, size.x, size.y};
}

// The determinant is negative when the matrix flips y, hence the absolute value. Scales of 4 and 9
// give the square root of 36, so 6 pixels per unit.
float Painter::PixelsPerUnit() const { return std::sqrt(std::fabs(_m.Determinant())); }

bool Painter::PixelsShow(float x0, float y0, float x1, float y1) const {
  // Two pixels of margin for the back ends' own rounding; NaN compares false and is drawn.
  constexpr float kMargin = 2;
  if (x1 < _view.x - kMargin || y1 < _view.y - kMargin || x0 > _view.x + _view.w + kMargin ||
      y0 > _view.y + _view.h + kMargin)
    return false;
  // No margin here, unlike the view test: a box must lie entirely within one occluder to be
  // dropped, and two occluders that cover it only together do not count.
  for (size_t i = 0; i < _occluderCount; ++i) {
    const Rect& o = _occluders[i];
    if (x0 >= o.x && y0 >= o.y && x1 <= o.x + o.w && y1 <= o.y + o.h) return false;
  }
  return true;
}

// Without rotation or shear two opposite corners are enough, but a y flip can swap which is the
// greater, so both are put through min and max.
bool Painter::MayShow(const Rect& r) const {
  Vec2 p0 = _m.Apply({r.x, r.y}), p1 = _m.Apply({r.x + r.w, r.y + r.h});
  float x0 = std::min(p0.x, p1.x), x1 = std::max(p0.x, p1.x), y0 = std::min(p0.y, p1.y), y1 = std::max(p0.y, p1.y);
  if (_m.b != 0 || _m.c != 0) {  // rotated or sheared: the other two corners count too
    for (Vec2 q : {_m.Apply({r.x + r.w, r.y}), _m.Apply({r.x, r.y + r.h})}) {
      x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
      y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
  }
  return PixelsShow(x0, y0, x1, y1);
}

Vertex Painter::V(Vec2 local, Color c, Vec2 uv) const {
  c.a *= _alpha;
  return {_m.Apply(local), c, uv};
}

int Painter::Segments(float radius, float arcFraction) const {
  float px = radius * PixelsPerUnit();
  int n = int(std::ceil(std::sqrt(std::max(px, 1.0f)) * 4.0f * arcFraction));
  return std::clamp(n, 3, 128);
}

void Painter::Triangles(const std::vector<Vec2>& points, Color c) { Triangles(points.data(), points.size(), c); }

// The batch is kept or dropped as a whole, by the box round all its transformed points.
void Painter::Triangles(const Vec2* points, size_t count, Color c) {
  if (count < 3) return;
  std::vector<Vertex>& v = tVertices;
  v.clear();
  for (size_t i = 0; i < count; ++i) v.push_back(V(points[i], c));
  float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
  for (const Vertex& k : v) {
    x0 = std::min(x0, k.position.x), x1 = std::max(x1, k.position.x);
    y0 = std::min(y0, k.position.y), y1 = std::max(y1, k.position.y);
  }
  if (!PixelsShow(x0, y0, x1, y1)) return;
  _renderer.DrawTriangles(v.data(), int(v.size()));
}

// True means the shape is dealt with, drawn or hidden, so callers stop there; false sends them to
// their triangle fallback. This path bypasses V, so it transforms the points and applies the alpha
// itself.
bool Painter::Outline(const Vec2* points, size_t count, Color c) {
  std::vector<Vec2>& px = tPixels;
  px.clear();
  for (size_t i = 0; i < count; ++i) px.push_back(_m.Apply(points[i]));
  Rect b = Bounds(px.data(), px.size(), 0);
  if (!PixelsShow(b.x, b.y, b.x + b.w, b.y + b.h)) return true;  // nothing to draw, on any back end
  c.a *= _alpha;
  return _renderer.FillPolygon(px.data(), int(px.size()), c);
}

void Painter::FillRect(const Rect& r, Color c) {
  if (!MayShow(r)) return;
  Vec2 a{r.x, r.y}, b{r.x + r.w, r.y}, d{r.x + r.w, r.y + r.h}, e{r.x, r.y + r.h};
  const Vec2 tris[6] = {a, b, d, a, d, e};
  Triangles(tris, 6, c);
}

// The fallback fans out from the centre, which works because a rounded rectangle is convex and the
// centre sees each side of it.
void Painter::FillRoundedRect(const Rect& r, float radius, Color c) {
  if (radius <= 0) return FillRect(r, c);
  if (!MayShow(r)) return;
  std::vector<Vec2>& pts = tOutline;
  RoundedOutline(r, radius, Segments(radius, 0.25f), pts);
  if (Outline(pts.data(), pts.size(), c)) return;
  Vec2 center = r.Center();
  std::vector<Vec2>& tris = tTriangles;
  tris.clear();
  for (size_t i = 0; i < pts.size(); ++i) tris.insert(tris.end(), {center, pts[i], pts[(i + 1) % pts.size()]});
  Triangles(tris, c);
}

// The outline's corners pushed out and in by half the width along each corner's bisector (mitred
// joins, as the sides' overlapping ends make them), the inner loop the other way round so that the
// nonzero rule leaves the inside empty: one polygon rather than two triangles a side, and no pixel
// blended twice where two sides meet.
bool Painter::Ring(const std::vector<Vec2>& points, float width, Color c) {
  // Repeated points are dropped, including trailing ones that meet the first, because a side of no
  // length has no direction to take a normal from. RoundedOutline produces such points at its
  // largest radius.
  std::vector<Vec2>& corners = tRing;
  corners.clear();
  for (const Vec2& p : points)
    if (corners.empty() || (p - corners.back()).Length() > 1e-4f) corners.push_back(p);
  while (corners.size() > 1 && (corners.front() - corners.back()).Length() <= 1e-4f) corners.pop_back();
  const size_t n = corners.size();
  // Written as a negation so that a NaN width is refused as well.
  if (n < 3 || !(width > 0)) return false;
  const size_t outer = n + 1;  // the outer loop closed, then the inner one, closed the other way
  corners.resize(2 * outer);
  // Reads the original corners, so every offset has to be worked out before the loops further down
  // start overwriting them.
  auto normal = [&](size_t i) {  // of side i, to its left
    const Vec2 d = (corners[(i + 1) % n] - corners[i]).Normalized();
    return Vec2{-d.y, d.x};
  };
  std::vector<Vec2>& offsets = tOffsets;
  offsets.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const Vec2 before = normal((i + n - 1) % n), after = normal(i), bisector = (before + after).Normalized();
    // The cosine of half the turn at this corner. Dividing by it keeps the sides half a width
    // away: at a square corner with width 2 it is 0.707, so the offset is 1.414 along the
    // diagonal, or 1 on each axis.
    const float cosHalf = bisector.x * after.x + bisector.y * after.y;
    // At this limit the offset would equal the full width, so accepted corners stay below that.
    if (!(cosHalf > 0.5f)) return false;  // sharper than 120 degrees: a mitre would reach too far
    offsets[i] = bisector * (width / 2 / cosHalf);
  }
  // Its real effect is the last step, which copies corner 0 to index n and closes the outer loop.
  for (size_t i = 0; i <= n; ++i) corners[i] = corners[i % n];
  // The inner loop has to be written before the outer corners are moved, since it reads them. For
  // n = 4, k runs 0, 3, 2, 1, 0.
  for (size_t i = 0; i <= n; ++i) {
    const size_t k = (n - i) % n;
    corners[outer + i] = corners[k] - offsets[k];
  }
  for (size_t i = 0; i <= n; ++i) corners[i] = corners[i] + offsets[i % n];
  // The two loops form one point list. The step from the outer loop to the inner one and the
  // closing step back both run along corner 0's offset, so they enclose no area.
  return Outline(corners.data(), corners.size(), c);
}

void Painter::OutlineRect(const Rect& r, float width, Color c) {
  std::vector<Vec2>& pts = tOutline;
  pts = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  if (!Ring(pts, width, c)) Polyline(pts, width, c, true);
}

// Growing the box by the whole width leaves room to spare, as the stroke reaches only half of it
// beyond each side.
void Painter::OutlineRoundedRect(const Rect& r, float radius, float width, Color c) {
  if (radius <= 0) return OutlineRect(r, width, c);
  if (!MayShow({r.x - width, r.y - width, r.w + 2 * width, r.h + 2 * width})) return;
  std::vector<Vec2>& pts = tOutline;
  RoundedOutline(r, radius, Segments(radius, 0.25f), pts);
  if (!Ring(pts, width, c)) Polyline(pts, width, c, true);
}

// The larger radius sets the step count, so a long thin ellipse stays smooth along its long axis.
void Painter::FillEllipse(Vec2 center, Vec2 radii, Color c) {
  if (!MayShow({center.x - radii.x, center.y - radii.y, 2 * radii.x, 2 * radii.y})) return;
  int n = Segments(std::max(radii.x, radii.y));
  const std::vector<Vec2>& unit = CircleTable(n);
  std::vector<Vec2>& pts = tOutline;
  pts.clear();
  // Starting at table entry 1 puts it at index 0, so the fallback below pairs each point with the
  // one before it, wrapping at index 0 to the last.
  for (int i = 1; i <= n; ++i) pts.push_back(center + Vec2{unit[size_t(i)].x * radii.x, unit[size_t(i)].y * radii.y});
  if (Outline(pts.data(), pts.size(), c)) return;
  std::vector<Vec2>& tris = tTriangles;
  tris.clear();
  for (int i = 0; i < n; ++i) tris.insert(tris.end(), {center, pts[size_t((i + n - 1) % n)], pts[size_t(i)]});
  Triangles(tris, c);
}

void Painter::FillCircle(Vec2 center, float radius, Color c) { FillEllipse(center, {radius, radius}, c); }

void Painter::OutlineCircle(Vec2 center, float radius, float width, Color c) {
  float reach = std::fabs(radius) + std::fabs(width);
  if (!MayShow({center.x - reach, center.y - reach, 2 * reach, 2 * reach})) return;
  int n = Segments(radius);
  const std::vector<Vec2>& unit = CircleTable(n);
  std::vector<Vec2>& pts = tOutline;
  pts.clear();
  for (int i = 0; i < n; ++i) pts.push_back(center + unit[size_t(i)] * radius);
  if (!Ring(pts, width, c)) Polyline(pts, width, c, true);
}

// The renderer's fill is tried first, and ear clipping, whose cost rises steeply with the number
// of points, runs only when that fill is refused.
void Painter::FillPolygon(const std::vector<Vec2>& points, Color c) {
  if (points.size() < 3 || Outline(points.data(), points.size(), c)) return;
  Triangles(Triangulate(points), c);
}

void Painter::Line(Vec2 a, Vec2 b, float width, Color c) {
  const Vec2 ends[2] = {a, b};
  Rect box = Bounds(ends, 2, std::fabs(width));
  if (!MayShow(box)) return;
  Vec2 d = (b - a).Normalized();
  // The normal scaled to half the width: a line along x with width 0.2 gets (0, 0.1), and the quad
  // spans that far to either side. The ends are cut square at a and b.
  Vec2 n{-d.y * width / 2, d.x * width / 2};
  const Vec2 tris[6] = {a + n, b + n, b - n, a + n, b - n, a - n};
  Triangles(tris, 6, c);
}

void Painter::Polyline(const std::vector<Vec2>& points, float width, Color c, bool closed) {
  if (points.size() < 2) return;
  // A segment's corner reaches half the width along it and half across, about 0.71 of the width in
  // all, so padding by the full width is enough.
  if (!MayShow(Bounds(points.data(), points.size(), std::fabs(width)))) return;
  std::vector<Vec2>& tris = tTriangles;
  tris.clear();
  // A closed line has one segment more than an open one, from the last point back to the first.
  size_t n = closed ? points.size() : points.size() - 1;
  for (size_t i = 0; i < n; ++i) {
    Vec2 a = points[i], b = points[(i + 1) % points.size()];
    Vec2 d = (b - a).Normalized();
    Vec2 off{-d.y * width / 2, d.x * width / 2};
    // Extend each segment by half the width so joints close.
    a -= d * (width / 2);
    b += d * (width / 2);
    tris.insert(tris.end(), {a + off, b + off, b - off, a + off, b - off, a - off});
  }
  Triangles(tris, c);
}

void Painter::Image(TextureId tex, const Rect& r, Color tint, Rect uv) {
  if (!tex || !MayShow(r)) return;
  // uv has a top-left origin, local space is y up.
  Vertex v[6] = {V({r.x, r.y}, tint, {uv.x, uv.y + uv.h}),
                 V({r.x + r.w, r.y}, tint, {uv.x + uv.w, uv.y + uv.h}),
                 V({r.x + r.w, r.y + r.h}, tint, {uv.x + uv.w, uv.y}),
                 V({r.x, r.y}, tint, {uv.x, uv.y + uv.h}),
                 V({r.x + r.w, r.y + r.h}, tint, {uv.x + uv.w, uv.y}),
                 V({r.x, r.y + r.h}, tint, {uv.x, uv.y})};
  _renderer.DrawTriangles(v, 6, tex);
}

// The font height is rounded to whole pixels, as in Text, so both work with the same style. A size
// of 0.31 at 75 pixels per unit is 23.25, so 23 pixels, and the measured size is divided back into
// local units.
Vec2 Painter::MeasureText(const std::string& utf8, const TextOptions& opt) {
  float ppu = PixelsPerUnit();
  if (ppu <= 0) return {};
  TextStyle style{std::max(1, int(std::lround(opt.size * ppu))), opt.bold, 0};
  return _renderer.MeasureText(utf8, style) / ppu;
}

Vec2 Painter::Text(const std::string& utf8, const Rect& box, const TextOptions& opt) {
  float ppu = PixelsPerUnit();
  if (utf8.empty() || ppu <= 1e-6f || opt.size <= 0) return {};
  TextStyle style{std::max(1, int(std::lround(opt.size * ppu))), opt.bold, 0};
  Vec2 px;
  TextureId tex = _renderer.TextTexture(utf8, style, &px);
  if (!tex) return {};
  Vec2 size = px / ppu;
  // x and y are the lower left corner of the text, as local y points up. Text larger than its box
  // is neither shrunk nor cut; it runs over the edges according to its alignment.
  float x = opt.align == TextAlign::Left ? box.x : opt.align == TextAlign::Right ? box.x + box.w - size.x
                                                                                 : box.x + (box.w - size.x) / 2;
  float y = opt.valign == TextVAlign::Bottom ? box.y : opt.valign == TextVAlign::Top ? box.y + box.h - size.y
                                                                                      : box.y + (box.h - size.y) / 2;
  if (opt.outline > 0) {
    // At least one pixel, so that a thin outline does not round away to nothing at small scales.
    int outlinePx = std::max(1, int(std::lround(opt.outline * ppu)));
    TextStyle os = style;
    os.outlinePixels = outlinePx;
    Vec2 opx;
    if (TextureId otex = _renderer.TextTexture(utf8, os, &opx)) {
      // The rounded pixel width, not opt.outline, is converted back, so the shift matches the
      // outline that was really rendered. The outline is drawn first and the fill lands on top.
      float o = outlinePx / ppu;
      Image(otex, {x - o, y - o, opx.x / ppu, opx.y / ppu}, opt.outlineColor);
    }
  }
  Image(tex, {x, y, size.x, size.y}, opt.color);
  return size;
}

}  // namespace kb
