#include "platform/render/ScanlineRaster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kb {
namespace {

// Far beyond any target, small enough that the edge arithmetic stays well inside 64 bits.
constexpr double kCoordLimit = 1 << 22;

// Rounds down to a whole pixel, within the coordinate limit; false for what is not finite.
inline bool Whole(float f, int64_t* out) {
  if (!std::isfinite(f)) return false;
  const double d = std::clamp(double(f), -kCoordLimit, kCoordLimit);
  const int64_t i = int64_t(d);  // toward zero: one less where that went up
  *out = i - (double(i) > d);
  return true;
}

bool Snap(Vec2 p, int64_t* x, int64_t* y) { return Whole(p.x, x) && Whole(p.y, y); }

int64_t FloorDiv(int64_t n, int64_t d) {  // d > 0
  int64_t q = n / d;
  return q * d > n ? q - 1 : q;
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] uint32_t* BlendAvx2(uint32_t* p, uint32_t* end, uint32_t srcRB, uint32_t srcAG, uint32_t keep);
extern const bool kHasAvx2;
#endif

void Blend(uint32_t* p, uint32_t* end, uint32_t argb) {
  // Weight alpha / 255 as w / 256 with w in 0..256, so two channels share one 32-bit multiply;
  // the frame ends up as opaque as the source over it. No channel's sum passes 0xff00, so the
  // same sums in 16-bit lanes, 8 or 4 pixels at a time, give the same pixels.
  uint32_t a = argb >> 24, w = a + (a >> 7), keep = 256 - w;
  uint32_t srcRB = (argb & 0x00ff00ffu) * w, srcAG = (0x00ff0000u | ((argb >> 8) & 0xffu)) * w;
#if defined(__x86_64__)
  if (end - p >= 8 && kHasAvx2) p = BlendAvx2(p, end, srcRB, srcAG, keep);
#endif
#if defined(__SSE2__)
  if (end - p >= 4) {
    const __m128i rbSrc = _mm_set1_epi32(int(srcRB)), agSrc = _mm_set1_epi32(int(srcAG));
    const __m128i k = _mm_set1_epi16(int16_t(keep)), low = _mm_set1_epi32(0x00ff00ff), high = _mm_set1_epi32(int(0xff00ff00u));
    for (; end - p >= 4; p += 4) {
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i rb = _mm_srli_epi16(_mm_add_epi16(rbSrc, _mm_mullo_epi16(_mm_and_si128(d, low), k)), 8);
      const __m128i ag = _mm_and_si128(_mm_add_epi16(agSrc, _mm_mullo_epi16(_mm_and_si128(_mm_srli_epi32(d, 8), low), k)), high);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_or_si128(rb, ag));
    }
  }
#endif
  for (; p != end; ++p) {
    uint32_t d = *p;
    uint32_t rb = ((srcRB + (d & 0x00ff00ffu) * keep) >> 8) & 0x00ff00ffu;
    uint32_t ag = (srcAG + ((d >> 8) & 0x00ff00ffu) * keep) & 0xff00ff00u;
    *p = rb | ag;
  }
}

#if defined(__x86_64__)
// Filling is most of the work of a row and bound by stores: where the processor has them, 32-byte
// stores fill twice as much a cycle.
[[gnu::target("avx2")]] void FillAvx2(uint32_t* p, uint32_t* end, uint32_t argb) {
  const __m256i v = _mm256_set1_epi32(int(argb));
  for (; end - p > 32; p += 32) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + 8), v);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + 16), v);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + 24), v);
  }
  for (uint32_t* last = end - 8; p < last; p += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(end - 8), v);
}
extern const bool kHasAvx2 = [] {
  __builtin_cpu_init();  // this runs among the static constructors
  return __builtin_cpu_supports("avx2") != 0;
}();

// Blend's sums, 8 pixels at a time; returns where it stopped (fewer than 8 left).
[[gnu::target("avx2")]] uint32_t* BlendAvx2(uint32_t* p, uint32_t* end, uint32_t srcRB, uint32_t srcAG, uint32_t keep) {
  const __m256i rbSrc = _mm256_set1_epi32(int(srcRB)), agSrc = _mm256_set1_epi32(int(srcAG));
  const __m256i k = _mm256_set1_epi16(int16_t(keep)), low = _mm256_set1_epi32(0x00ff00ff),
                high = _mm256_set1_epi32(int(0xff00ff00u));
  for (; end - p >= 8; p += 8) {
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i rb = _mm256_srli_epi16(_mm256_add_epi16(rbSrc, _mm256_mullo_epi16(_mm256_and_si256(d, low), k)), 8);
    const __m256i ag =
        _mm256_and_si256(_mm256_add_epi16(agSrc, _mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi32(d, 8), low), k)), high);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), _mm256_or_si256(rb, ag));
  }
  return p;
}
#endif

// Whole 16- or 32-byte stores, the last one overlapping.
inline void Fill(uint32_t* p, uint32_t* end, uint32_t argb) {
#if defined(__x86_64__)
  if (end - p >= 8 && kHasAvx2) return FillAvx2(p, end, argb);
#endif
#if defined(__SSE2__)
  if (end - p >= 4) {
    const __m128i v = _mm_set1_epi32(int(argb));
    for (uint32_t* last = end - 4; p < last; p += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(end - 4), v);
    return;
  }
#endif
  for (; p != end; ++p) *p = argb;
}

}  // namespace

void ScanlineRaster::SetTarget(uint32_t* pixels, int width, int height, int pitch) {
  _pixels = pixels;
  _width = std::clamp(width, 0, 0xffff);  // spans keep x in 16 bits
  _height = std::max(0, height);
  _pitch = pitch;
  // Both span blocks in one run of fresh pages, faulted in beside the start-up as the frame's are
  // (2 MB: the first frame's Clear and rows would fault its 480 pages in one by one); only what
  // the counts cover is read.
  const size_t spans = size_t(_height + kRoomySteps) * kRowCapacity;
  _spanPages = std::make_unique<ZeroPages>(2 * spans * sizeof(Span), true);
  _spans = static_cast<Span*>(_spanPages->Data());
  _written = _spans ? _spans + spans : nullptr;
  if (!_spans) _pixels = nullptr;  // no memory for the spans: nothing is drawn
  _counts.assign(size_t(_height), 0);
  _writtenCount.assign(size_t(_height), 0);
  _writtenImages.assign(size_t(_height), 0);
  _changedFirst = 0, _changedEnd = _height;
  _changedRows.assign(size_t(_height), 1);
  _line.assign(size_t(_width), 0);
  _queuedFirst = _queuedEnd = 0;
  LayOutRows();
  SetClip(nullptr);
}

void ScanlineRaster::LayOutRows() {
  const uint32_t shown = _height > _rowPhase ? uint32_t((_height - 1 - _rowPhase) / _rowStride + 1) : 0;
  const uint32_t roomy = kRowCapacity * uint32_t(std::min(_rowStride, kRoomySteps));
  _rowCapacity = size_t(shown) * roomy <= size_t(_height + kRoomySteps) * kRowCapacity ? roomy : kRowCapacity;
  _rowOffset.assign(size_t(_height), 0);  // rows not drawn hold nothing
  for (uint32_t y = uint32_t(_rowPhase), slot = 0; y < uint32_t(_height); y += uint32_t(_rowStride), ++slot)
    _rowOffset[y] = slot * _rowCapacity;
}

void ScanlineRaster::ShowEveryNthRow(int stride, int phase) {
  stride = std::max(1, stride);
  phase = std::clamp(phase, 0, stride - 1);
  if (stride == _rowStride && phase == _rowPhase) return;
  FlushAll();  // what is queued, where it is kept now
  _rowStride = stride;
  _rowPhase = phase;
  LayOutRows();
  // What the rows were last written from was kept where the rows lay.
  Invalidate(0, _height);
}

void ScanlineRaster::SetClip(const Box* clip) {
  if (!clip) {
    _clip = {0, 0, _width, _height};
    return;
  }
  _clip = {std::max(clip->x0, 0), std::max(clip->y0, 0), std::min(clip->x1, _width), std::min(clip->y1, _height)};
  if (_clip.x0 >= _clip.x1 || _clip.y0 >= _clip.y1) _clip = {};
}

void ScanlineRaster::Clear(uint32_t rgb) {
  if (!_spans) return;
  if (_rowStride > 1) std::fill(_counts.begin(), _counts.end(), 0u);  // rows not drawn hold nothing
  for (int y = _rowPhase; y < _height; y += _rowStride) {
    _spans[_rowOffset[size_t(y)]] = Span{0, uint16_t(_width), rgb | 0xff000000u};
    _counts[size_t(y)] = 1;
  }
  _images.clear();
  _queuedFirst = 0;
  _queuedEnd = _height;
}

void ScanlineRaster::FillTriangles(const Vertex* v, int count, uint32_t argb) {
  if (!_pixels || (argb >> 24) == 0 || _clip.x0 >= _clip.x1) return;
  Point pts[6];
  auto snap = [&](int first, int n) {
    for (int k = 0; k < n; ++k)
      if (!Snap(v[first + k].position, &pts[k].x, &pts[k].y)) return false;
    return true;
  };
  for (int i = 0; i + 3 <= count; i += 3) {
    if (i + 6 <= count && snap(i, 6) && TryRect(pts, pts + 3, argb)) {
      i += 3;
      continue;
    }
    if (snap(i, 3)) Polygon(pts, 3, argb);
  }
}

void ScanlineRaster::FillPolygon(const Vec2* points, int count, uint32_t argb) {
  if (!_pixels || (argb >> 24) == 0 || _clip.x0 >= _clip.x1 || count < 3) return;
  _points.resize(size_t(count));
  for (int i = 0; i < count; ++i)
    if (!Snap(points[i], &_points[i].x, &_points[i].y)) return;
  Polygon(_points.data(), count, argb);
}

[[gnu::always_inline]] inline void ScanlineRaster::Push(int y, Span s) {
  uint32_t& n = _counts[size_t(y)];
  if (n == _rowCapacity) FlushRow(y, false);  // a crowded row is written early: the same pixels
  _spans[_rowOffset[size_t(y)] + n++] = s;
}

// Callers mark the rows they add to with Queue, once per shape.
[[gnu::always_inline]] inline void ScanlineRaster::AddSpan(int y, int64_t x0, int64_t x1, uint32_t argb) {
  x0 = std::max<int64_t>(x0, _clip.x0);
  x1 = std::min<int64_t>(x1, _clip.x1);
  if (x0 >= x1) return;
  if (_collecting) [[unlikely]]
    _collecting->push_back({y, int(x0), int(x1)});
  else
    Push(y, Span{uint16_t(x0), uint16_t(x1), argb});
}

void ScanlineRaster::Queue(int64_t y0, int64_t y1) {
  if (y0 >= y1) return;
  if (_queuedFirst >= _queuedEnd) _queuedFirst = int(y0), _queuedEnd = int(y1);
  _queuedFirst = std::min(_queuedFirst, int(y0));
  _queuedEnd = std::max(_queuedEnd, int(y1));
}

// Two triangles that split an axis-aligned rectangle along a diagonal: the same pixels as the
// general path, found cheaply, as most shapes are rectangles.
bool ScanlineRaster::TryRect(const Point* t0, const Point* t1, uint32_t argb) {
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
  x0 = std::max<int64_t>(x0, _clip.x0);
  x1 = std::min<int64_t>(x1, _clip.x1);
  if (x0 >= x1) return true;
  Queue(ya, yb);
  for (int y = int(FirstShown(ya)); y < yb; y += _rowStride) Push(y, Span{uint16_t(x0), uint16_t(x1), argb});
  return true;
}

void ScanlineRaster::Polygon(const Point* pts, int count, uint32_t argb) {
  int64_t minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
  for (int i = 1; i < count; ++i) {
    minX = std::min(minX, pts[i].x), maxX = std::max(maxX, pts[i].x);
    minY = std::min(minY, pts[i].y), maxY = std::max(maxY, pts[i].y);
  }
  if (maxX <= _clip.x0 || minX >= _clip.x1 || maxY <= _clip.y0 || minY >= _clip.y1) return;
  _edges.clear();
  // Direction changes along the outline: two means every row meets one edge going down and one
  // going up (triangles, rounded rectangles, ellipses), so each row is one span between them.
  int firstDir = 0, lastDir = 0, turns = 0;
  size_t down = 0;
  for (int i = 0; i < count; ++i) {
    Point a = pts[i], b = pts[i + 1 < count ? i + 1 : 0];
    if (a.y == b.y) continue;  // rows are sampled between whole pixels: never on a flat edge
    int dir = a.y < b.y ? 1 : -1;
    if (!firstDir) firstDir = dir;
    turns += lastDir && dir != lastDir;
    lastDir = dir;
    if (dir < 0) std::swap(a, b);
    // A row is crossed while its centre y + 0.5 lies in [a.y, b.y); only rows drawn count.
    int64_t y = FirstShown(std::max<int64_t>(a.y, _clip.y0)), yEnd = std::min<int64_t>(b.y, _clip.y1);
    if (y >= yEnd) continue;
    // First pixel whose centre x + 0.5 is at or right of the edge on row y: ceil(n / denom).
    int64_t dx = b.x - a.x, dy = b.y - a.y, denom = 2 * dy;
    int64_t n = 2 * a.x * dy - dy + (2 * (y - a.y) + 1) * dx;
    int64_t q = -FloorDiv(-n, denom);
    // Stepped from one row drawn to the next.
    const int64_t rise = 2 * dx * _rowStride, stepQ = FloorDiv(rise, denom);
    _edges.push_back({y, yEnd, dir, q, q * denom - n, denom, stepQ, rise - stepQ * denom});
    down += dir > 0;
  }
  turns += lastDir != firstDir;
  if (_edges.empty()) return;
  Queue(std::max<int64_t>(minY, _clip.y0), std::min<int64_t>(maxY, _clip.y1));
  auto step = [](Edge& e) {
    // Without a branch: along a curve the carry comes at no steady rhythm.
    e.r -= e.stepR;
    const int64_t carry = e.r >> 63;  // -1 when the remainder went below zero
    e.r += carry & e.denom;
    e.q += e.stepQ - carry;
  };
  auto byY = [](const Edge& a, const Edge& b) { return a.y < b.y; };
  if (turns == 2) {
    // Round the outline the edges going down follow each other from the top, those going up from
    // the bottom: each chain is in order once turned to start at its top, no sorting needed.
    if (down == 0 || down == _edges.size()) return;
    _chain.resize(_edges.size());
    Edge *l = _chain.data(), *lEnd = l + down, *r = lEnd, *rEnd = l + _edges.size();
    for (const Edge& e : _edges) *(e.dir > 0 ? l++ : --rEnd) = e;
    l = _chain.data(), rEnd = l + _edges.size();
    std::rotate(l, std::min_element(l, lEnd, byY), lEnd);
    std::rotate(r, std::min_element(r, rEnd, byY), rEnd);
    // Row by row down each stretch where the same two edges bound the shape.
    for (int64_t y = std::max(l->y, r->y);;) {
      while (l != lEnd && l->yEnd <= y) ++l;
      while (r != rEnd && r->yEnd <= y) ++r;
      if (l == lEnd || r == rEnd) break;
      for (const int64_t stop = std::min(l->yEnd, r->yEnd); y < stop; y += _rowStride) {
        AddSpan(int(y), std::min(l->q, r->q), std::max(l->q, r->q), argb);
        step(*l);
        step(*r);
      }
    }
    return;
  }
  std::sort(_edges.begin(), _edges.end(), byY);
  int64_t yEnd = 0;
  for (const Edge& e : _edges) yEnd = std::max(yEnd, e.yEnd);
  size_t next = 0;  // edges before it have started
  _active.clear();
  for (int64_t y = _edges[0].y; y < yEnd; y += _rowStride) {
    if (_active.empty() && next < _edges.size()) y = std::max(y, _edges[next].y);
    while (next < _edges.size() && _edges[next].y == y) _active.push_back(uint32_t(next++));
    std::erase_if(_active, [&](uint32_t i) { return _edges[i].yEnd <= y; });
    _crossings.clear();
    for (uint32_t i : _active) {
      Edge& e = _edges[i];
      _crossings.push_back({e.q, e.dir});
      step(e);
    }
    std::sort(_crossings.begin(), _crossings.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
    int winding = 0;
    int64_t start = 0;
    for (const Crossing& c : _crossings) {
      int before = winding;
      winding += c.dir;
      if (before == 0 && winding != 0) start = c.x;
      if (before != 0 && winding == 0) AddSpan(int(y), start, c.x, argb);
    }
  }
}


ScanlineRaster::ImageRuns ScanlineRaster::MakeRuns(const uint32_t* image, int width, int height, int pitch) {
  ImageRuns out;
  if (!image || width <= 0 || height <= 0 || width > 0xffff) return out;
  out.width = width;
  out.height = height;
  out.rowFirst.reserve(size_t(height) + 1);
  for (int y = 0; y < height; ++y) {
    out.rowFirst.push_back(uint32_t(out.runs.size()));
    const uint32_t* src = image + std::ptrdiff_t(y) * pitch;
    for (int x = 0; x < width;) {
      if ((src[x] >> 24) == 0) {
        ++x;
        continue;
      }
      const bool white = src[x] == 0xffffffffu;
      int end = x + 1;
      while (end < width && (src[end] >> 24) != 0 && (src[end] == 0xffffffffu) == white) ++end;
      out.runs.push_back({uint16_t(x), uint16_t(end), white});
      x = end;
    }
  }
  out.rowFirst.push_back(uint32_t(out.runs.size()));
  return out;
}

namespace {

// One image pixel tinted (0xAARRGGBB) over one target pixel; kColoured: the tint is not white.
template <bool kColoured>
[[gnu::always_inline]] inline void PutTinted(uint32_t* p, uint32_t s, uint32_t tint) {
  const uint32_t ta = tint >> 24;
  const uint32_t sa = ((s >> 24) * ta * 257 + 32768) >> 16;  // both alphas, out of 255
  if (sa == 0) return;
  if (kColoured) {
    const uint32_t r = ((s >> 16) & 0xff) * ((tint >> 16) & 0xff) * 257 + 32768,
                   g = ((s >> 8) & 0xff) * ((tint >> 8) & 0xff) * 257 + 32768,
                   b = (s & 0xff) * (tint & 0xff) * 257 + 32768;
    s = (r >> 16) << 16 | (g >> 16) << 8 | (b >> 16);
  }
  s = (s & 0x00ffffffu) | sa << 24;
  if (sa == 255)
    *p = s;
  else
    Blend(p, p + 1, s);
}

}  // namespace

void ScanlineRaster::DrawImage(const uint32_t* image, int width, int height, int pitch, Vec2 a, Vec2 b, Vec2 uvA,
                               Vec2 uvB, uint32_t tint, const ImageRuns* runs) {
  if (!_pixels || !image || width <= 0 || height <= 0 || (tint >> 24) == 0) return;
  for (float f : {a.x, a.y, b.x, b.y, uvA.x, uvA.y, uvB.x, uvB.y})
    if (!std::isfinite(f)) return;
  if (a.x > b.x) std::swap(a.x, b.x), std::swap(uvA.x, uvB.x);
  if (a.y > b.y) std::swap(a.y, b.y), std::swap(uvA.y, uvB.y);
  // Placed as SDL places a copy: the corner snapped down, the size cut to whole pixels.
  auto whole = [](double v) { return int64_t(std::floor(std::clamp(v, -kCoordLimit, kCoordLimit))); };
  int64_t x0 = whole(a.x), x1 = x0 + whole(double(b.x) - double(a.x));
  int64_t y0 = whole(a.y), y1 = y0 + whole(double(b.y) - double(a.y));
  if (x0 >= x1 || y0 >= y1) return;
  int cx0 = int(std::max<int64_t>(x0, _clip.x0)), cx1 = int(std::min<int64_t>(x1, _clip.x1));
  int cy0 = int(std::max<int64_t>(y0, _clip.y0)), cy1 = int(std::min<int64_t>(y1, _clip.y1));
  if (cx0 >= cx1 || cy0 >= cy1) return;
  if (runs && runs->width == width && runs->height == height && x1 - x0 == width && y1 - y0 == height &&
      uvA.x == 0 && uvB.x == 1 && uvA.y == 0 && uvB.y == 1) {
    // At its own size, the right way up (text): each row of the image waits in its target row
    // like a shape and is drawn from its runs when the row is written.
    if (_images.size() + size_t(cy1 - cy0) > kImageSpanLimit) FlushAll();
    Queue(cy0, cy1);
    for (int y = int(FirstShown(cy0)); y < cy1; y += _rowStride) {
      const size_t ty = size_t(y - y0);
      const ImageRuns::Run *first = runs->runs.data() + runs->rowFirst[ty], *last = runs->runs.data() + runs->rowFirst[ty + 1];
      if (first == last) continue;
      const int64_t ra = std::max<int64_t>(x0 + first->x0, cx0), rb = std::min<int64_t>(x0 + (last - 1)->x1, cx1);
      if (ra >= rb) continue;
      Push(y, Span{uint16_t(ra), uint16_t(rb), uint32_t(_images.size())});  // alpha 0: an image row
      _images.push_back({image + std::ptrdiff_t(ty) * pitch, first, last, int(x0), int(ra), int(rb), tint});
    }
    return;
  }
  FlushRows(cy0, cy1);
  Invalidate(cy0, cy1);
  // Each pixel centre maps to a texel.
  auto texel = [](int64_t i, int64_t lo, int64_t hi, float ta, float tb, int size) {
    double t = (double(i - lo) + 0.5) / double(hi - lo);
    double u = (double(ta) + (double(tb) - double(ta)) * t) * size;
    return int(std::clamp(std::floor(u), 0.0, double(size - 1)));
  };
  _columns.resize(size_t(cx1 - cx0));
  for (int x = cx0; x < cx1; ++x) _columns[size_t(x - cx0)] = texel(x, x0, x1, uvA.x, uvB.x, width);
  for (int y = cy0; y < cy1; ++y) {
    const uint32_t* src = image + std::ptrdiff_t(texel(y, y0, y1, uvA.y, uvB.y, height)) * pitch;
    uint32_t* line = _pixels + std::ptrdiff_t(y) * _pitch;
    for (int x = cx0; x < cx1; ++x) PutTinted<true>(line + x, src[_columns[size_t(x - cx0)]], tint);
  }
}

void ScanlineRaster::DrawImageTriangles(const uint32_t* image, int width, int height, int pitch, const Vertex* v,
                                        int count, uint32_t tint) {
  if (!_pixels || !image || width <= 0 || height <= 0 || (tint >> 24) == 0 || _clip.x0 >= _clip.x1) return;
  for (int i = 0; i + 3 <= count; i += 3) {
    Point pts[3];
    bool finite = true;
    for (int k = 0; k < 3; ++k)
      finite = finite && Snap(v[i + k].position, &pts[k].x, &pts[k].y) && std::isfinite(v[i + k].uv.x) &&
               std::isfinite(v[i + k].uv.y);
    if (!finite) continue;
    // uv at a point of the target: the same weights of the corners' uv as of their positions.
    const double ax = v[i].position.x, ay = v[i].position.y;
    const double e1x = v[i + 1].position.x - ax, e1y = v[i + 1].position.y - ay;
    const double e2x = v[i + 2].position.x - ax, e2y = v[i + 2].position.y - ay;
    const double det = e1x * e2y - e1y * e2x;
    if (!(std::fabs(det) > 1e-9)) continue;
    const double du1 = v[i + 1].uv.x - v[i].uv.x, dv1 = v[i + 1].uv.y - v[i].uv.y;
    const double du2 = v[i + 2].uv.x - v[i].uv.x, dv2 = v[i + 2].uv.y - v[i].uv.y;
    // d(weight)/dx and /dy of the second and third corner, then of u and v, in texels.
    const double w1x = e2y / det, w1y = -e2x / det, w2x = -e1y / det, w2y = e1x / det;
    const double ux = (du1 * w1x + du2 * w2x) * width, uy = (du1 * w1y + du2 * w2y) * width;
    const double vx = (dv1 * w1x + dv2 * w2x) * height, vy = (dv1 * w1y + dv2 * w2y) * height;
    _runs.clear();
    _collecting = &_runs;
    Polygon(pts, 3, 0);
    _collecting = nullptr;
    if (_runs.empty()) continue;
    int y0 = _runs.front().y, y1 = y0 + 1;
    for (const Run& r : _runs) y0 = std::min(y0, r.y), y1 = std::max(y1, r.y + 1);
    FlushRows(y0, y1);
    Invalidate(y0, y1);
    for (const Run& r : _runs) {
      // At the centre of the run's first pixel, then a pixel at a time.
      const double px = r.x0 + 0.5 - ax, py = r.y + 0.5 - ay;
      double u = v[i].uv.x * width + ux * px + uy * py, t = v[i].uv.y * height + vx * px + vy * py;
      uint32_t* line = _pixels + std::ptrdiff_t(r.y) * _pitch;
      for (int x = r.x0; x < r.x1; ++x, u += ux, t += vx) {
        const int tx = int(std::clamp(std::floor(u), 0.0, double(width - 1)));
        const int ty = int(std::clamp(std::floor(t), 0.0, double(height - 1)));
        PutTinted<true>(line + x, image[std::ptrdiff_t(ty) * pitch + tx], tint);
      }
    }
  }
}

void ScanlineRaster::Invalidate(int y0, int y1) {
  y0 = std::max(y0, 0), y1 = std::min(y1, _height);
  for (int y = y0; y < y1; ++y) _writtenCount[size_t(y)] = 0;
  MarkChanged(y0, y1);
}

void ScanlineRaster::MarkChanged(int y0, int y1) {
  if (y0 >= y1) return;
  if (y0 >= 0 && size_t(y1) <= _changedRows.size()) std::fill(_changedRows.begin() + y0, _changedRows.begin() + y1, uint8_t{1});
  if (_changedFirst >= _changedEnd) {
    _changedFirst = y0, _changedEnd = y1;
    return;
  }
  _changedFirst = std::min(_changedFirst, y0);
  _changedEnd = std::max(_changedEnd, y1);
}

ScanlineRaster::Rows ScanlineRaster::TakeChangedRows() {
  _takenRows.swap(_changedRows);
  _changedRows.assign(_takenRows.size(), 0);
  Rows rows{_changedFirst, std::max(_changedFirst, _changedEnd), &_takenRows};
  _changedFirst = _changedEnd = 0;
  return rows;
}

void ScanlineRaster::FlushRows(int y0, int y1, bool done) {
  y0 = std::max(y0, _queuedFirst);
  y1 = std::min(y1, _queuedEnd);
  for (int y = y0; y < y1; ++y) FlushRow(y, done);
#if defined(__SSE2__)
  if (done && y0 < y1) _mm_sfence();  // the streamed rows are in memory before anyone reads them
#endif
  if (y0 <= _queuedFirst && y1 >= _queuedEnd) {
    _queuedFirst = _queuedEnd = 0;
    _images.clear();
  }
}

namespace {

// Copies a finished row out with stores that do not pull the target into the cache.
void StreamRow(uint32_t* dst, const uint32_t* src, int n) {
#if defined(__SSE2__)
  int i = 0;
  for (; i < n && (reinterpret_cast<uintptr_t>(dst + i) & 15); ++i) dst[i] = src[i];
  for (; i + 4 <= n; i += 4)
    _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)));
  for (; i < n; ++i) dst[i] = src[i];
#else
  std::memcpy(dst, src, size_t(n) * sizeof(uint32_t));
#endif
}

}  // namespace

template <int kShift>
void ScanlineRaster::DrawImageRow(uint32_t* line, const ImageRow& row) {
  const uint32_t ta = row.tint >> 24, solid = (row.tint & 0x00ffffffu) | ta << 24;  // opaque white tinted
  const bool coloured = (row.tint & 0x00ffffffu) != 0x00ffffffu;
  for (const ImageRuns::Run* run = row.first; run != row.last; ++run) {
    const int ra = std::max(row.x0 + run->x0, row.cx0) >> kShift, rb = std::min(row.x0 + run->x1, row.cx1) >> kShift;
    if (ra >= rb) continue;
    if (!run->white) {
      // Pixel i of the line is column (i << kShift) | kShift of the row.
      const uint32_t* src = row.pixels + ((ra << kShift) | kShift) - row.x0;
      if (coloured)
        for (int x = ra; x < rb; ++x, src += 1 << kShift) PutTinted<true>(line + x, *src, row.tint);
      else
        for (int x = ra; x < rb; ++x, src += 1 << kShift) PutTinted<false>(line + x, *src, row.tint);
    } else if (ta == 255) {
      Fill(line + ra, line + rb, solid);
    } else {
      Blend(line + ra, line + rb, solid);
    }
  }
}

// The spans in drawing order over a line of the row (kShift 1: of its odd columns; a span [x0, x1)
// covers those of them at [x0 >> 1, x1 >> 1)).
template <int kShift>
void ScanlineRaster::PutRow(uint32_t* line, const Span* spans, uint32_t n) {
  for (const Span* s = spans; s != spans + n; ++s) {
    const uint32_t alpha = s->argb >> 24;
    if (alpha == 255)
      Fill(line + (s->x0 >> kShift), line + (s->x1 >> kShift), s->argb);
    else if (alpha)
      Blend(line + (s->x0 >> kShift), line + (s->x1 >> kShift), s->argb);
    else
      DrawImageRow<kShift>(line, _images[s->argb]);
  }
}

void ScanlineRaster::FlushRow(int y, bool done) {
  uint32_t& count = _counts[size_t(y)];
  if (count == 0) return;
  const Span* row = _spans + _rowOffset[size_t(y)];
  uint32_t* target = _pixels + std::ptrdiff_t(y) * _pitch;
  // Only what lies over the last opaque span across the whole row shows; such a row does not
  // depend on what the target held, so it is put together in _line and copied out.
  auto across = [&](const Span& s) { return s.x0 == 0 && s.x1 == _width && (s.argb >> 24) == 255; };
  uint32_t first = count - 1;
  while (first > 0 && !across(row[first])) --first;
  const bool whole = across(row[first]);
  // A whole row written from colour spans alone is remembered; when it comes again with the
  // same spans (the next frame, a still backdrop), the target already shows them.
  const uint32_t n = count - first;
  Span* written = _written + _rowOffset[size_t(y)];
  uint16_t& writtenCount = _writtenCount[size_t(y)];
  // Image rows are told apart by what they draw from, when images keep their pixels.
  bool remember = whole && _reuseRows;
  uint64_t images = 0;
  for (uint32_t i = first; i < count && remember; ++i) {
    if (row[i].argb >> 24) continue;
    if (!_imagesKeep) {
      remember = false;
      break;
    }
    const ImageRow& r = _images[row[i].argb];
    for (uint64_t v : {uint64_t(reinterpret_cast<uintptr_t>(r.pixels)), uint64_t(reinterpret_cast<uintptr_t>(r.first)),
                       uint64_t(reinterpret_cast<uintptr_t>(r.last)), uint64_t(uint32_t(r.x0)) << 32 | uint32_t(r.cx0),
                       uint64_t(uint32_t(r.cx1)) << 32 | r.tint})
      images = (images ^ v) * 0x9E3779B97F4A7C15ull + (images >> 29);
  }
  uint64_t& writtenImages = _writtenImages[size_t(y)];
  // With a sink, what a row was last written from is what the sink got: only the frame's end
  // may leave such a row alone, a row written early must be in the target.
  const bool sunk = done && _sink;
  if (remember && (sunk || !_sink) && writtenCount == n && writtenImages == images &&
      std::memcmp(written, row + first, n * sizeof(Span)) == 0) {
    count = 0;
    return;
  }
  if (sunk)
    _changedRows[size_t(y)] = 0;  // the sink has it as it is now, whatever was drawn before
  else
    MarkChanged(y, y + 1);
  if (remember) std::memcpy(written, row + first, n * sizeof(Span));
  writtenCount = uint16_t(remember ? n : 0);
  writtenImages = images;
  uint32_t* line = whole ? _line.data() : target;
  if (sunk && _oddColumns) {
    if (whole) {
      PutRow<1>(line, row + first, n);
    } else {
      // Drawn in place over what the row holds; the sink takes its odd columns.
      PutRow<0>(target, row + first, n);
      line = _line.data();
      for (int i = 0; 2 * i + 1 < _width; ++i) line[i] = target[2 * i + 1];
    }
  } else {
    PutRow<0>(line, row + first, n);
  }
  if (sunk) {
    _sink(_sinkContext, y, line);
  } else if (whole) {
    if (done)
      StreamRow(target, line, _width);
    else
      std::memcpy(target, line, size_t(_width) * sizeof(uint32_t));
  }
  count = 0;
}

}  // namespace kb
