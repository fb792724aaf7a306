/*
 * Plain value types with inline arithmetic, no shared state and no allocation. Affine ties the
 * vectors to the scene: TRS builds a matrix from position, degrees and scale, operator* chains a
 * parent with a child, Inverse leads back, and Translation, RotationDeg and ScaleXY read the parts
 * out again. Angles are degrees in arguments and results, and radians only around the
 * trigonometric calls. Interpolation and colour arithmetic do not clamp, so callers that need a
 * range use Clamp01.
 */
#pragma once
// Small 2D math used across the engine: vectors, colours, rectangles and affine transforms.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kb {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares the floats exactly, without a tolerance.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  constexpr float SqrLength() const { return x * x + y * y; }
  // A length of 1e-9 or less gives the zero vector instead of a division by almost nothing. (3, 4)
  // has length 5 and gives (0.6, 0.8).
  Vec2 Normalized() const { float l = Length(); return l > 1e-9f ? Vec2{x / l, y / l} : Vec2{}; }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  // t may leave 0..1 and then extrapolates: from 0 to 10 with t = 2 gives 20.
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
  static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
};

// Colour with float channels 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  // 0xRRGGBB or 0xRRGGBBAA (when hasAlpha).
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // Reads the low 24 bits only; alpha comes from the argument. 0xff8000 gives r = 1, g = 128/255
    // (about 0.502) and b = 0.
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Works as a tint: white leaves the other colour unchanged.
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rectangle given by its lower-left corner and size (y up).
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), w(w_), h(h_) {}
  static constexpr Rect FromCenter(Vec2 c, Vec2 size) { return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y}; }
  constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + w, y + h}; }
  // All four edges count as inside, so a point on the border between two touching rectangles is in
  // both.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  // Strict comparisons: rectangles that merely share an edge do not overlap. With x 0..2 and x
  // 2..3 the test 2 < 2 fails.
  constexpr bool Overlaps(const Rect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
  constexpr bool operator==(const Rect&) const = default;
};

// 2D affine transform: [a c tx; b d ty]. Points map as (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales first, then rotates, then translates. With scale 2, rotation 90 and translation (5, 0),
  // the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
  static Affine TRS(Vec2 t, float rotationDeg, Vec2 s) {
    float r = rotationDeg * kDegToRad, cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  static constexpr Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Affine Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }

  // The right operand acts first, so a parent's matrix stands on the left of its child's.
  constexpr Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves the translation out, as directions and offsets need.
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  constexpr float Determinant() const { return a * d - b * c; }
  Affine Inverse() const {
    float det = Determinant();
    // A collapsed matrix, such as one with a zero scale, has no inverse; the identity is returned
    // to keep infinities out.
    if (std::fabs(det) < 1e-12f) return {};
    float id = 1.0f / det;
    // With scale 2 and tx = 6 the inverse has scale 0.5 and tx = -3, so 8 goes back to 1.
    return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
  }
  Vec2 Translation() const { return {tx, ty}; }
  float RotationDeg() const { return std::atan2(b, a) * kRadToDeg; }
  Vec2 ScaleXY() const {
    float sx = std::sqrt(a * a + b * b);
    // The determinant carries the sign, so mirroring shows up in y while x is never negative.
    // Scale (-1, 1) reads as (1, -1) with a rotation of 180 degrees, which is the same matrix.
    return {sx, sx > 1e-12f ? Determinant() / sx : 0.0f};
  }
};

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// For a maxDelta of zero or more it cannot overshoot: from 2 towards 5 in steps of 2 it gives 4,
// then 5.
inline float MoveTowards(float cur, float target, float maxDelta) {
  if (std::fabs(target - cur) <= maxDelta) return target;
  return cur + (target > cur ? maxDelta : -maxDelta);
}

}  // namespace kb
