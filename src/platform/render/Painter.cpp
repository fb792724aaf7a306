#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace kb {
namespace {

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
  bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

// Ear clipping of a simple polygon into triangles (three points each).
std::vector<Vec2> Triangulate(std::vector<Vec2> pts) {
  std::vector<Vec2> out;
  if (pts.size() < 3) return out;
  float area = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    const Vec2& a = pts[i];
    const Vec2& b = pts[(i + 1) % pts.size()];
    area += a.x * b.y - b.x * a.y;
  }
  if (area < 0) std::reverse(pts.begin(), pts.end());
  std::vector<size_t> idx(pts.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  size_t guard = 0;
  while (idx.size() > 3 && guard++ < pts.size() * pts.size()) {
    bool clipped = false;
    for (size_t i = 0; i < idx.size(); ++i) {
      size_t ip = idx[(i + idx.size() - 1) % idx.size()], ic = idx[i], in = idx[(i + 1) % idx.size()];
      Vec2 a = pts[ip], b = pts[ic], c = pts[in];
      if (Cross(a, b, c) <= 0) continue;
      bool ear = true;
      for (size_t j : idx) {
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
  for (size_t i = 1; i + 1 < idx.size(); ++i) out.insert(out.end(), {pts[idx[0]], pts[idx[i]], pts[idx[i + 1]]});
  return out;
}

}  // namespace

float Painter::PixelsPerUnit() const { return std::sqrt(std::fabs(_m.Determinant())); }

Vertex Painter::V(Vec2 local, Color c, Vec2 uv) const {
  c.a *= _alpha;
  return {_m.Apply(local), c, uv};
}

int Painter::Segments(float radius, float arcFraction) const {
  float px = radius * PixelsPerUnit();
  int n = int(std::ceil(std::sqrt(std::max(px, 1.0f)) * 4.0f * arcFraction));
  return std::clamp(n, 3, 128);
}

void Painter::Triangles(const std::vector<Vec2>& points, Color c) {
  _scratch.clear();
  for (const Vec2& p : points) _scratch.push_back(V(p, c));
  _renderer.DrawTriangles(_scratch.data(), int(_scratch.size()));
}

bool Painter::Outline(const std::vector<Vec2>& points, Color c) {
  _pixels.clear();
  for (const Vec2& p : points) _pixels.push_back(_m.Apply(p));
  c.a *= _alpha;
  return _renderer.FillPolygon(_pixels.data(), int(_pixels.size()), c);
}

void Painter::FillRect(const Rect& r, Color c) {
  Vec2 a{r.x, r.y}, b{r.x + r.w, r.y}, d{r.x + r.w, r.y + r.h}, e{r.x, r.y + r.h};
  Triangles({a, b, d, a, d, e}, c);
}

namespace {
std::vector<Vec2> RoundedOutline(const Rect& r, float radius, int segs) {
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  std::vector<Vec2> pts;
  Vec2 centers[4] = {{r.x + r.w - radius, r.y + r.h - radius},
                     {r.x + radius, r.y + r.h - radius},
                     {r.x + radius, r.y + radius},
                     {r.x + r.w - radius, r.y + radius}};
  for (int q = 0; q < 4; ++q)
    for (int i = 0; i <= segs; ++i) {
      float ang = (q * 90.0f + 90.0f * i / segs) * kDegToRad;
      pts.push_back(centers[q] + Vec2{std::cos(ang), std::sin(ang)} * radius);
    }
  return pts;
}
}  // namespace

void Painter::FillRoundedRect(const Rect& r, float radius, Color c) {
  if (radius <= 0) return FillRect(r, c);
  std::vector<Vec2> pts = RoundedOutline(r, radius, Segments(radius, 0.25f));
  if (Outline(pts, c)) return;
  Vec2 center = r.Center();
  std::vector<Vec2> tris;
  for (size_t i = 0; i < pts.size(); ++i) tris.insert(tris.end(), {center, pts[i], pts[(i + 1) % pts.size()]});
  Triangles(tris, c);
}

void Painter::OutlineRect(const Rect& r, float width, Color c) {
  Polyline({{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}, width, c, true);
}

void Painter::OutlineRoundedRect(const Rect& r, float radius, float width, Color c) {
  if (radius <= 0) return OutlineRect(r, width, c);
  Polyline(RoundedOutline(r, radius, Segments(radius, 0.25f)), width, c, true);
}

void Painter::FillEllipse(Vec2 center, Vec2 radii, Color c) {
  int n = Segments(std::max(radii.x, radii.y));
  std::vector<Vec2> pts;
  for (int i = 1; i <= n; ++i) {
    float ang = 2 * kPi * i / n;
    pts.push_back(center + Vec2{std::cos(ang) * radii.x, std::sin(ang) * radii.y});
  }
  if (Outline(pts, c)) return;
  std::vector<Vec2> tris;
  for (int i = 0; i < n; ++i) tris.insert(tris.end(), {center, pts[size_t((i + n - 1) % n)], pts[size_t(i)]});
  Triangles(tris, c);
}

void Painter::FillCircle(Vec2 center, float radius, Color c) { FillEllipse(center, {radius, radius}, c); }

void Painter::OutlineCircle(Vec2 center, float radius, float width, Color c) {
  int n = Segments(radius);
  std::vector<Vec2> pts;
  for (int i = 0; i < n; ++i) {
    float ang = 2 * kPi * i / n;
    pts.push_back(center + Vec2{std::cos(ang), std::sin(ang)} * radius);
  }
  Polyline(pts, width, c, true);
}

void Painter::FillPolygon(const std::vector<Vec2>& points, Color c) {
  if (points.size() < 3 || Outline(points, c)) return;
  Triangles(Triangulate(points), c);
}

void Painter::Line(Vec2 a, Vec2 b, float width, Color c) {
  Vec2 d = (b - a).Normalized();
  Vec2 n{-d.y * width / 2, d.x * width / 2};
  Triangles({a + n, b + n, b - n, a + n, b - n, a - n}, c);
}

void Painter::Polyline(const std::vector<Vec2>& points, float width, Color c, bool closed) {
  if (points.size() < 2) return;
  std::vector<Vec2> tris;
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
  if (!tex) return;
  // uv has a top-left origin, local space is y up.
  Vertex v[6] = {V({r.x, r.y}, tint, {uv.x, uv.y + uv.h}),
                 V({r.x + r.w, r.y}, tint, {uv.x + uv.w, uv.y + uv.h}),
                 V({r.x + r.w, r.y + r.h}, tint, {uv.x + uv.w, uv.y}),
                 V({r.x, r.y}, tint, {uv.x, uv.y + uv.h}),
                 V({r.x + r.w, r.y + r.h}, tint, {uv.x + uv.w, uv.y}),
                 V({r.x, r.y + r.h}, tint, {uv.x, uv.y})};
  _renderer.DrawTriangles(v, 6, tex);
}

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
  float x = opt.align == TextAlign::Left ? box.x : opt.align == TextAlign::Right ? box.x + box.w - size.x
                                                                                 : box.x + (box.w - size.x) / 2;
  float y = opt.valign == TextVAlign::Bottom ? box.y : opt.valign == TextVAlign::Top ? box.y + box.h - size.y
                                                                                      : box.y + (box.h - size.y) / 2;
  if (opt.outline > 0) {
    int outlinePx = std::max(1, int(std::lround(opt.outline * ppu)));
    TextStyle os = style;
    os.outlinePixels = outlinePx;
    Vec2 opx;
    if (TextureId otex = _renderer.TextTexture(utf8, os, &opx)) {
      float o = outlinePx / ppu;
      Image(otex, {x - o, y - o, opx.x / ppu, opx.y / ppu}, opt.outlineColor);
    }
  }
  Image(tex, {x, y, size.x, size.y}, opt.color);
  return size;
}

}  // namespace kb
