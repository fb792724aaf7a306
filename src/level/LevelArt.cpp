/*
 * Draws the level's pictures from plain shapes. A factory such as Sky returns a sprite whose path
 * is the prefix plus a name; Paint takes that path back, cuts the prefix off and picks the drawing
 * function by the name, which draws through a Pen. Names are matched as text, so the factories,
 * Paint and OpaqueArea must agree on the spelling. Y grows upward, so r.y is the bottom edge, and
 * later shapes cover earlier ones.
 */
#include "level/LevelArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kb {

namespace {

constexpr std::string_view kPrefix = "art:";

Sprite Art(const char* name, float w, float h) {
  Sprite s;
  s.path = std::string(kPrefix) + name;
  s.size = {w, h};
  return s;
}

// A small deterministic hash for per-brick variation (the same picture every frame).
float Noise(int a, int b) {
  // Unsigned arithmetic wraps on overflow, so negative or large inputs are fine. The low 16 bits,
  // divided by 65535, give a result from 0 to 1 inclusive.
  uint32_t h = static_cast<uint32_t>(a) * 374761393u + static_cast<uint32_t>(b) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// A factor below 1 darkens and one above 1 lightens, capped per channel: 0.9 * 1.2 = 1.08 becomes
// 1. Alpha is kept.
Color Shade(Color c, float k) { return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a}; }

struct Pen {
  Painter& p;
  Color tint;
  // Each shape below passes its colour through here; one drawn on the painter directly would miss
  // the image's tint and fade.
  Color T(Color c) const { return c * tint; }
  void Rect(const kb::Rect& r, Color c) { p.FillRect(r, T(c)); }
  void Round(const kb::Rect& r, float radius, Color c) { p.FillRoundedRect(r, radius, T(c)); }
  void Poly(std::vector<Vec2> pts, Color c) { p.FillPolygon(pts, T(c)); }
  void Circle(Vec2 c, float r, Color col) { p.FillCircle(c, r, T(col)); }
  void Ellipse(Vec2 c, Vec2 r, Color col) { p.FillEllipse(c, r, T(col)); }
  void Line(Vec2 a, Vec2 b, float w, Color c) { p.Line(a, b, w, T(c)); }
  void Outline(const kb::Rect& r, float radius, float w, Color c) { p.OutlineRoundedRect(r, radius, w, T(c)); }
};

// Fills the rectangle with mortar and lays bricks on it from the bottom row up. A wall 700 high
// with bricks 38 high has ceil(18.42) = 19 rows, and the last is cut to 700 - 684 = 16.
void Bricks(Pen& pen, const Rect& r, Color stone, Color mortar, float bw, float bh) {
  pen.Rect(r, mortar);
  int rows = static_cast<int>(std::ceil(r.h / bh));
  for (int row = 0; row < rows; ++row) {
    float y = r.y + row * bh;
    float h = std::min(bh, r.y + r.h - y);
    float offset = (row % 2) ? -bw / 2 : 0;
    for (int col = 0; r.x + offset + col * bw < r.x + r.w; ++col) {
      // Bricks are cut at both sides of the wall. With bricks 70 wide, an odd row starts at -35,
      // so its first brick shows only from 0 to 35.
      float x0 = std::max(r.x, r.x + offset + col * bw);
      float x1 = std::min(r.x + r.w, r.x + offset + (col + 1) * bw);
      if (x1 - x0 < 4) continue;
      // Brightness varies from 0.9 to 1.1, fixed by the brick's row and column.
      float k = 0.9f + 0.2f * Noise(row, col);
      pen.Round({x0 + 2.5f, y + 2.5f, x1 - x0 - 5, h - 5}, 5, Shade(stone, k));
      pen.Rect({x0 + 4, y + h - 9, x1 - x0 - 8, 4}, Shade(stone, k * 1.12f));  // lit top edge
    }
  }
}

void Wall(Pen& pen, const Rect& r, Color stone, Color mortar) {
  Bricks(pen, r, stone, mortar, 70, 38);
  // Darker sides give the tower some roundness.
  pen.Rect({r.x, r.y, 14, r.h}, Shade(mortar, 0.8f).WithAlpha(0.55f));
  pen.Rect({r.x + r.w - 14, r.y, 14, r.h}, Shade(mortar, 0.8f).WithAlpha(0.55f));
}

void RoofArt(Pen& pen, const Rect& r, Color tile, Color trim) {
  float cx = r.x + r.w / 2;
  float base = r.y + 26;
  // Battlement band under the cone.
  pen.Rect({r.x + 10, r.y, r.w - 20, 30}, Shade(trim, 0.9f));
  for (int i = 0; i < 6; ++i) {
    // Six equal slots with every other one filled, which leaves three teeth.
    float w = (r.w - 20) / 6;
    if (i % 2 == 0) pen.Rect({r.x + 10 + i * w, r.y + 24, w, 16}, trim);
  }
  pen.Poly({{r.x, base + 14}, {r.x + r.w, base + 14}, {cx, r.y + r.h}}, tile);
  // Shingle stripes.
  for (int i = 1; i < 4; ++i) {
    // The half width shrinks by the same share as the height climbed, so the stripes end on the
    // cone's sides. Halfway up a roof 480 wide it is 240 * 0.5 = 120.
    float t = i / 4.0f;
    float y = base + 14 + (r.y + r.h - base - 14) * t;
    float half = r.w / 2 * (1 - t);
    pen.Line({cx - half, y}, {cx + half, y}, 5, Shade(tile, 0.78f));
  }
  // The shaded right side comes after the stripes, so it covers their ends.
  pen.Poly({{cx, r.y + r.h}, {cx + r.w / 2, base + 14}, {cx + r.w / 2 - 26, base + 14}}, Shade(tile, 0.8f));
  // The eaves stick out 6 on each side and the ball at the tip rises 6 over the top; the margin in
  // Paint must stay larger than that.
  pen.Rect({r.x - 6, base + 6, r.w + 12, 14}, trim);
  pen.Circle({cx, r.y + r.h - 4}, 10, Color::Hex(0xffd54a));
}

void FootArt(Pen& pen, const Rect& r, Color stone) {
  pen.Round({r.x, r.y, r.w, r.h}, 8, Shade(stone, 0.75f));
  pen.Round({r.x + 12, r.y + r.h * 0.45f, r.w - 24, r.h * 0.55f}, 6, stone);
  // The joints stop at 0.42 of the height, just under the lighter block that starts at 0.45.
  for (int i = 1; i < 6; ++i) {
    float x = r.x + r.w * i / 6;
    pen.Line({x, r.y + 6}, {x, r.y + r.h * 0.42f}, 3, Shade(stone, 0.6f));
  }
}

void RoomArt(Pen& pen, const Rect& r, bool home) {
  Color frame = home ? Color::Hex(0xb07a45) : Color::Hex(0x4a4e5c);
  Color back = home ? Color::Hex(0xfbe3b4) : Color::Hex(0x6b5a4c);
  Color panel = home ? Color::Hex(0xf4d08f) : Color::Hex(0x7d6a59);
  pen.Round(r, 14, frame);  // OpaqueArea counts on this frame
  // The frame stays visible 10 wide at the sides, 4 at the bottom and 14 - 4 = 10 at the top.
  Rect in{r.x + 10, r.y + 4, r.w - 20, r.h - 14};
  pen.Round(in, 10, back);
  // Wainscot along the bottom and a beam at the top.
  pen.Rect({in.x, in.y, in.w, in.h * 0.28f}, panel);
  pen.Rect({in.x, in.y + in.h * 0.28f, in.w, 5}, Shade(panel, 0.8f));
  pen.Rect({in.x, in.y + in.h - 20, in.w, 20}, Shade(frame, 1.1f));
  // An arched window in the back wall.
  Vec2 wc{in.x + in.w * 0.5f, in.y + in.h * 0.62f};
  Color glass = home ? Color::Hex(0x9fd8ff) : Color::Hex(0x2e3550);
  // A rectangle with a circle centred on its top edge makes the arch: both meet at wc.y + 6. The
  // glass repeats the pair with radius 23 instead of 30, which leaves a rim of 7.
  pen.Rect({wc.x - 30, wc.y - 34, 60, 40}, Shade(frame, 0.9f));
  pen.Circle({wc.x, wc.y + 6}, 30, Shade(frame, 0.9f));
  pen.Rect({wc.x - 23, wc.y - 28, 46, 34}, glass);
  pen.Circle({wc.x, wc.y + 6}, 23, glass);
  pen.Line({wc.x, wc.y - 28}, {wc.x, wc.y + 29}, 4, Shade(frame, 0.9f));
  if (!home) {
    pen.Circle({wc.x + 10, wc.y + 14}, 5, Color::Hex(0xf6f1c1));  // a star at night
  }
  // Torches (visit) or picture frames (home) on both sides.
  for (float side : {-1.0f, 1.0f}) {
    Vec2 c{wc.x + side * in.w * 0.33f, in.y + in.h * 0.6f};
    if (home) {
      pen.Rect({c.x - 18, c.y - 14, 36, 30}, Color::Hex(0xa8743f));
      pen.Rect({c.x - 13, c.y - 9, 26, 20}, Color::Hex(0x8fd18a));
    } else {
      pen.Rect({c.x - 4, c.y - 20, 8, 24}, Color::Hex(0x5b3a22));
      pen.Circle({c.x, c.y + 10}, 10, Color::Hex(0xffa726).WithAlpha(0.9f));
      pen.Circle({c.x, c.y + 12}, 5, Color::Hex(0xfff176));
    }
  }
}

void FloorArt(Pen& pen, const Rect& r) {
  pen.Round(r, 6, Color::Hex(0x6d3f1c));
  Rect top{r.x + 3, r.y + r.h * 0.35f, r.w - 6, r.h * 0.6f};
  pen.Round(top, 4, Color::Hex(0xa4682f));
  for (int i = 1; i < 7; ++i) {
    // Joints are shifted 6 right and left in turn, so the planks differ in width.
    float x = r.x + r.w * i / 7 + (i % 2 ? 6 : -6);
    pen.Line({x, top.y + 2}, {x, top.y + top.h - 2}, 2.5f, Color::Hex(0x7a4a20));
  }
}

void SkyArt(Pen& pen, const Rect& r) {
  Color top = Color::Hex(0x5fb4f0), bottom = Color::Hex(0xd9f1ff);
  const int bands = 24;
  for (int i = 0; i < bands; ++i) {
    float t = i / float(bands - 1);
    // Each band is 1 taller than its share, so that no seam shows between neighbours.
    pen.Rect({r.x, r.y + r.h * i / bands, r.w, r.h / bands + 1}, Color::Lerp(bottom, top, t));
  }
  // Clouds and rolling hills, spread along the whole level.
  for (int i = 0; r.x + i * 520 < r.x + r.w; ++i) {
    float x = r.x + i * 520 + 180 * Noise(i, 7);
    float y = r.y + r.h * (0.45f + 0.14f * Noise(i, 3));
    Color cloud = Color(1, 1, 1, 0.85f);
    pen.Ellipse({x, y}, {90, 38}, cloud);
    pen.Ellipse({x + 60, y + 18}, {70, 40}, cloud);
    pen.Ellipse({x - 55, y + 8}, {55, 30}, cloud);
  }
  // The loop runs one step past the right edge. Centres are at most 700 + 200 = 900 apart and a
  // hill is 1040 wide, so the row has no gap at its widest line.
  for (int i = 0; r.x + i * 700 < r.x + r.w + 700; ++i) {
    float x = r.x + i * 700 + 200 * Noise(i, 11);
    pen.Ellipse({x, r.y + 300}, {520, 330 + 90 * Noise(i, 5)}, Color::Hex(0x9bd48a));
  }
  // The nearer row peaks at 530 to 590 above the bottom, the one behind it at 630 to 720, so the
  // far hills still show over it.
  for (int i = 0; r.x + i * 560 < r.x + r.w + 560; ++i) {
    float x = r.x + i * 560 + 260 + 150 * Noise(i, 13);
    pen.Ellipse({x, r.y + 300}, {420, 230 + 60 * Noise(i, 17)}, Color::Hex(0x7cc46d));
  }
}

void GroundArt(Pen& pen, const Rect& r) {
  pen.Rect(r, Color::Hex(0x8a5a33));
  pen.Rect({r.x, r.y + r.h - 50, r.w, 50}, Color::Hex(0x5cb848));
  pen.Rect({r.x, r.y + r.h - 12, r.w, 12}, Color::Hex(0x79d35f));
  for (int i = 0; r.x + i * 90 < r.x + r.w; ++i) {
    float x = r.x + i * 90 + 40 * Noise(i, 1);
    // Centred on the lower edge of the grass, the tufts break up its straight line.
    pen.Ellipse({x, r.y + r.h - 50}, {34, 14}, Color::Hex(0x5cb848));
    // The spots lie 110 to 310 below the top; on a low ground, those whose centre would fall under
    // the rectangle are left out.
    float py = r.y + r.h - 110 - 200 * Noise(i, 2);
    if (py > r.y) pen.Ellipse({x + 20, py}, {12 + 8 * Noise(i, 4), 8}, Color::Hex(0x6e4628));
  }
}

void HighlightArt(Pen& pen, const Rect& r, bool can) {
  Color c = can ? Color::Hex(0x5ef07a) : Color::Hex(0xff5a5a);
  pen.Round(r, 20, c.WithAlpha(0.22f));
  pen.Outline({r.x + 5, r.y + 5, r.w - 10, r.h - 10}, 18, 10, c.WithAlpha(0.95f));
}

void FlagArt(Pen& pen, const Rect& r) {
  pen.Rect({r.x, r.y, 6, r.h}, Color::Hex(0x5b3a22));
  pen.Poly({{r.x + 6, r.y + r.h}, {r.x + r.w, r.y + r.h * 0.8f}, {r.x + 6, r.y + r.h * 0.58f}}, Color::Hex(0xffd54a));
}

void BannerArt(Pen& pen, const Rect& r) {
  // A radius of half the height makes both ends round.
  pen.Round(r, r.h / 2, Color::Hex(0x1d2233).WithAlpha(0.55f));
}

}  // namespace

Sprite LevelArt::Sky() { return Art("sky", 4000, 3000); }
Sprite LevelArt::Ground() { return Art("ground", 4000, 600); }
Sprite LevelArt::TowerWall() { return Art("wall", 430, 700); }
Sprite LevelArt::HomeTowerWall() { return Art("wall_home", 430, 700); }
Sprite LevelArt::JapanTowerWall() { return Art("wall_japan", 430, 700); }
Sprite LevelArt::Roof() { return Art("roof", 480, 230); }
Sprite LevelArt::HomeRoof() { return Art("roof_home", 480, 230); }
Sprite LevelArt::Foot() { return Art("foot", 470, 70); }
Sprite LevelArt::HomeFoot() { return Art("foot_home", 470, 70); }
Sprite LevelArt::Room() { return Art("room", 368.83f, 306); }
Sprite LevelArt::HomeRoom() { return Art("room_home", 368.83f, 306); }
Sprite LevelArt::Floor() { return Art("floor", 390, 26); }
Sprite LevelArt::HighlightCan() { return Art("highlight_can", 384, 322); }
Sprite LevelArt::HighlightCant() { return Art("highlight_cant", 384, 322); }
Sprite LevelArt::Flag() { return Art("flag", 70, 90); }
Sprite LevelArt::Banner() { return Art("banner", 160, 56); }

// A path shorter than the prefix simply compares unequal, as substr stops at the end of the text.
bool LevelArt::IsArt(std::string_view path) { return path.substr(0, kPrefix.size()) == kPrefix; }

// Reports a part of the rectangle that the art fills completely, judged by shape alone: the caller
// has to check the tint's alpha, as ArtImage does. A change to the base shape of a wall, the
// ground or a room must be matched here.
bool LevelArt::OpaqueArea(std::string_view path, const Rect& r, Rect* opaque) {
  if (!IsArt(path)) return false;
  std::string_view name = path.substr(kPrefix.size());
  if (name == "wall" || name == "wall_home" || name == "wall_japan" || name == "ground") {
    *opaque = r;  // the mortar, the earth: one opaque rectangle under the rest
    return true;
  }
  if (name == "room" || name == "room_home") {
    constexpr float kFrameRadius = 14;  // RoomArt's frame: full width between its rounded corners
    // Without this, a low room would give an empty or negative height. At the native 306 the area
    // starts 14 up and is 306 - 28 = 278 high.
    if (r.h <= 2 * kFrameRadius) return false;
    *opaque = {r.x, r.y + kFrameRadius, r.w, r.h - 2 * kFrameRadius};
    return true;
  }
  return false;
}

// Callers check IsArt first: the prefix is cut off without a look at it, and substr throws on a
// path shorter than that.
void LevelArt::Paint(std::string_view path, Painter& p, const Rect& r, Color tint) {
  if (tint.a <= 0) return;
  std::string_view name = path.substr(kPrefix.size());
  // Art off the screen costs nothing. Some reaches past its rectangle: the roof's eaves a little,
  // the sky's hills and clouds far.
  const float reach = name == "sky" ? 1600.0f : 40.0f;
  if (!p.MayShow({r.x - reach, r.y - reach, r.w + 2 * reach, r.h + 2 * reach})) return;
  Pen pen{p, tint};
  if (name == "sky") SkyArt(pen, r);
  else if (name == "ground") GroundArt(pen, r);
  else if (name == "wall") Wall(pen, r, Color::Hex(0x9aa0ad), Color::Hex(0x5d6270));
  else if (name == "wall_home") Wall(pen, r, Color::Hex(0xe3c08e), Color::Hex(0x9c7447));
  else if (name == "wall_japan") Wall(pen, r, Color::Hex(0xc0504d), Color::Hex(0x6e2a28));
  else if (name == "roof") RoofArt(pen, r, Color::Hex(0xc94a3b), Color::Hex(0x7d8391));
  else if (name == "roof_home") RoofArt(pen, r, Color::Hex(0x3f7fd8), Color::Hex(0xc79d62));
  else if (name == "foot") FootArt(pen, r, Color::Hex(0x8a909d));
  else if (name == "foot_home") FootArt(pen, r, Color::Hex(0xd2ab78));
  else if (name == "room") RoomArt(pen, r, false);
  else if (name == "room_home") RoomArt(pen, r, true);
  else if (name == "floor") FloorArt(pen, r);
  else if (name == "highlight_can") HighlightArt(pen, r, true);
  else if (name == "highlight_cant") HighlightArt(pen, r, false);
  else if (name == "flag") FlagArt(pen, r);
  else if (name == "banner") BannerArt(pen, r);
  else pen.Rect(r, Color::Hex(0xff00ff));  // a missing art name stands out
}

}  // namespace kb
