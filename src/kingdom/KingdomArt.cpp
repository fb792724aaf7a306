/*
 * Builds each drawing as a tree of small flat-coloured nodes under the parent it is given. A
 * sprite name is split by Style and Stage, the world picks a palette, and the body functions add
 * their shapes from back to front, since a later sibling covers an earlier one. Positions are
 * measured from the centre of the parent, with y upwards. No drawing is remembered between calls,
 * so a changed stage or level needs a new one. The two particle methods only fill in settings for
 * the caller to play.
 */
#include "kingdom/KingdomArt.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "kingdom/KingdomPolygon.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace kb {

namespace {

constexpr Color kInk = Color::Hex(0x2a1a0e);

// A radius above zero also switches the shape to a rounded rectangle, and an outline of zero
// leaves the image without one. Raycasts are off so that the art does not take taps meant for the
// controls around it.
Image* Box(Node* parent, const char* name, Vec2 size, Vec2 at, Color color, float radius = 0, float outline = 0) {
  Image* img = UiFactory::CreateImage(parent, name, size, color, radius > 0 ? Image::ShapeKind::RoundedRect : Image::ShapeKind::Rect);
  img->GetRectTransform()->SetAnchoredPosition(at);
  img->SetRaycastTarget(false);
  if (radius > 0) img->SetCornerRadius(radius);
  if (outline > 0) img->SetOutline(outline, kInk);
  return img;
}

Image* Ball(Node* parent, const char* name, Vec2 size, Vec2 at, Color color, float outline = 0) {
  Image* img = UiFactory::CreateImage(parent, name, size, color, Image::ShapeKind::Circle);
  img->GetRectTransform()->SetAnchoredPosition(at);
  img->SetRaycastTarget(false);
  if (outline > 0) img->SetOutline(outline, kInk);
  return img;
}

// A polygon given in the parent's coordinates.
void Poly(Node* parent, const char* name, std::vector<Vec2> points, Color color) {
  // The bounds start from the first point, so the list must hold at least one; the loop then
  // widens them to the smallest box round all the points.
  Vec2 lo = points[0], hi = points[0];
  for (Vec2 p : points) lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  // Each side is at least 1, so a polygon with all its points on one line still gets a rect with
  // an area.
  RectTransform* rt = UiFactory::CreateRect(parent, name, {std::max(1.0f, hi.x - lo.x), std::max(1.0f, hi.y - lo.y)});
  // The node sits at the centre of the bounds and the points are rewritten relative to it. The
  // desert's Pyramid spans (180, -130) to (460, 90), so its centre is (320, -20) and its tip (320,
  // 90) becomes (0, 110).
  const Vec2 centre = (lo + hi) * 0.5f;
  rt->SetAnchoredPosition(centre);
  auto* shape = rt->GetNode()->AddComponent<KingdomPolygon>();
  for (Vec2& p : points) p = p - centre;
  shape->points = std::move(points);
  shape->SetColor(color);
}

// A triangle roof with a dark rim, its base centred at `base`.
void Roof(Node* parent, Vec2 base, float width, float height, Color color) {
  // Poly draws no outline, so the rim is a larger dark triangle laid down first: 6 wider at each
  // end, 4 lower and 7 higher. For a roof 180 wide and 110 high it is 192 by 121.
  Poly(parent, "RoofRim", {{base.x - width / 2 - 6, base.y - 4}, {base.x + width / 2 + 6, base.y - 4}, {base.x, base.y + height + 7}}, kInk);
  Poly(parent, "Roof", {{base.x - width / 2, base.y}, {base.x + width / 2, base.y}, {base.x, base.y + height}}, color);
}

// `top` is the point the pole stands on, usually a roof's tip. The pole rises 60 from there, and
// the pennant is fixed between 30 and 58 above it.
void Flag(Node* parent, Vec2 top, Color color) {
  Box(parent, "Pole", {6, 60}, top + Vec2{0, 30}, kInk);
  Poly(parent, "Flag", {{top.x + 3, top.y + 58}, {top.x + 3, top.y + 30}, {top.x + 46, top.y + 44}}, color);
}

// The palette shared by a world's backdrop and its castles, so that both change together. Look
// fills it by position, so reordering these fields would repaint each world without a compile
// error.
struct WorldLook {
  Color skyTop, skyBottom, ground, groundEdge, wall, shade, roof, accent;
};

// Earth shares its case with default, so a value outside the enum still gets a full palette.
// WorldColor returns the roof entry, so a new roof colour also changes whatever is tinted with it.
WorldLook Look(WorldType w) {
  switch (w) {
    case WorldType::Desert:
      return {Color::Hex(0xf08a3c), Color::Hex(0xffe3a3), Color::Hex(0xe9c27a), Color::Hex(0xc99a52), Color::Hex(0xe0b273),
              Color::Hex(0xb98545), Color::Hex(0x3aa6a0), Color::Hex(0x4f9d3a)};
    case WorldType::Iceland:
      return {Color::Hex(0x5d8fd6), Color::Hex(0xdff1ff), Color::Hex(0xf6fbff), Color::Hex(0xbcd9ee), Color::Hex(0xb7e0f5),
              Color::Hex(0x86bfe0), Color::Hex(0x3d6fc9), Color::Hex(0xffffff)};
    case WorldType::Inferno:
      return {Color::Hex(0x3a0f18), Color::Hex(0xe8642c), Color::Hex(0x4a2a2a), Color::Hex(0xff7a1a), Color::Hex(0x6e5050),
              Color::Hex(0x4e3434), Color::Hex(0xd6321f), Color::Hex(0xffb020)};
    case WorldType::Jade:
      return {Color::Hex(0x2f8f78), Color::Hex(0xbff0d8), Color::Hex(0x47a863), Color::Hex(0x2f7f45), Color::Hex(0xf1e4c4),
              Color::Hex(0xcdbb92), Color::Hex(0x1f7a5c), Color::Hex(0xd83c3c)};
    case WorldType::Olympus:
      return {Color::Hex(0x7fb6f5), Color::Hex(0xfff6dd), Color::Hex(0xfdfdfd), Color::Hex(0xd9e4f2), Color::Hex(0xfff8ea),
              Color::Hex(0xdccfb0), Color::Hex(0xe2b23c), Color::Hex(0x8c6bd6)};
    case WorldType::Earth:
    default:
      return {Color::Hex(0x4a7fe0), Color::Hex(0xa8d8ff), Color::Hex(0x5cb85c), Color::Hex(0x3d9443), Color::Hex(0xcdb99a),
              Color::Hex(0xa8957a), Color::Hex(0xe0503f), Color::Hex(0x2e7d32)};
  }
}

// Positions are fixed numbers and do not scale with the backdrop's size; a larger backdrop shows
// more sky and ground around the same scenery. Low parts may reach below the horizon, because
// WorldBackdrop lays the ground over them afterwards.
void Landmarks(Node* art, WorldType w, const WorldLook& look) {
  switch (w) {
    case WorldType::Desert:
      Ball(art, "Dune", {900, 300}, {-330, -260}, look.groundEdge);
      Ball(art, "Dune", {800, 260}, {360, -250}, Color::Hex(0xd8ad62));
      Poly(art, "Pyramid", {{180, -130}, {460, -130}, {320, 90}}, Color::Hex(0xd59a4a));
      // Shares the pyramid's tip and right corner but starts at the middle of its base, x = 320,
      // so it darkens exactly the right half.
      Poly(art, "PyramidShade", {{320, -130}, {460, -130}, {320, 90}}, Color::Hex(0xb57c35));
      for (float x : {-420.0f, 40.0f}) {
        Box(art, "Cactus", {34, 130}, {x, -150}, look.accent, 16);
        Box(art, "CactusArm", {26, 60}, {x + 30, -130}, look.accent, 12);
      }
      break;
    case WorldType::Iceland:
      Poly(art, "Peak", {{-560, -160}, {-160, -160}, {-360, 170}}, Color::Hex(0xcfe6f7));
      // At y = 70 the peak's slopes lie about 61 to each side of x = -360, so a cap 60 to each
      // side stays just inside them. Moving the peak means working this out again.
      Poly(art, "PeakSnow", {{-420, 70}, {-300, 70}, {-360, 170}}, Color::White());
      Poly(art, "Peak", {{100, -160}, {560, -160}, {340, 120}}, Color::Hex(0xbcdcf2));
      Poly(art, "PeakSnow", {{280, 40}, {400, 40}, {340, 120}}, Color::White());
      // The remainder repeats the heights 300, 210 and 120 while x runs from -480 to 480, which
      // scatters the flakes the same way each time without random numbers.
      for (int i = 0; i < 9; ++i) Ball(art, "Snow", {14, 14}, {-480.0f + i * 120, 300.0f - (i % 3) * 90}, Color::White());
      break;
    case WorldType::Inferno:
      Poly(art, "Volcano", {{-560, -160}, {-120, -160}, {-270, 150}, {-410, 150}}, Color::Hex(0x3b2222));
      Box(art, "Lava", {120, 30}, {-340, 140}, look.accent, 14);
      Poly(art, "LavaFlow", {{-350, 140}, {-330, 140}, {-300, -150}, {-380, -150}}, look.roof);
      for (int i = 0; i < 7; ++i) Ball(art, "Ember", {16, 16}, {-200.0f + i * 110, 250.0f - (i % 2) * 140}, look.accent);
      break;
    case WorldType::Jade:
      for (int i = 0; i < 3; ++i) Ball(art, "Hill", {520, 420}, {-420.0f + i * 420, -170}, Color::Hex(0x3c9a5c));
      for (float x : {-470.0f, -400.0f, 430.0f, 490.0f}) {
        Box(art, "Bamboo", {18, 300}, {x, -40}, Color::Hex(0x6cbf4a), 8);
        Box(art, "BambooKnot", {24, 6}, {x, 0}, Color::Hex(0x3f8a2a));
      }
      Ball(art, "Sun", {150, 150}, {330, 300}, Color::Hex(0xffe0a0));
      break;
    case WorldType::Olympus:
      // The clouds are 300 wide and 240 apart, so neighbours overlap by 60 and join into one bank.
      for (int i = 0; i < 5; ++i) Ball(art, "Cloud", {300, 160}, {-480.0f + i * 240, -190.0f + (i % 2) * 30}, Color::White());
      for (float x : {-440.0f, -360.0f, 380.0f, 460.0f}) {
        Box(art, "Column", {34, 240}, {x, -20}, look.wall, 4);
        Box(art, "Capital", {54, 18}, {x, 105}, look.shade, 4);
      }
      Ball(art, "Sun", {170, 170}, {0, 330}, Color::Hex(0xfff0b0));
      break;
    case WorldType::Earth:
    default:
      Ball(art, "Hill", {800, 380}, {-380, -220}, Color::Hex(0x6cc46f));
      Ball(art, "Hill", {760, 340}, {400, -230}, Color::Hex(0x63bb66));
      for (float x : {-400.0f, 400.0f}) {
        Box(art, "Trunk", {26, 80}, {x, -140}, Color::Hex(0x8a5a2b));
        Ball(art, "Leaves", {120, 120}, {x, -70}, look.accent);
      }
      Ball(art, "Cloud", {200, 80}, {-260, 300}, Color::White());
      Ball(art, "Cloud", {160, 70}, {300, 260}, Color::White());
      break;
  }
}

// Stage is 1 or more here, since Castle returns early for less, and any number from 3 up draws the
// finished keep. The towers come first so that the keep's wall, reaching 75 from the middle,
// covers their inner edges at 70.
void KeepBody(Node* a, int stage, const WorldLook& look) {
  // The ground line of the castle: half of 340 puts the bottom edge at -170, and 10 more gives
  // -160. The other bodies and Castle work out the same value, so all of them must change
  // together.
  const float base = -kb::KingdomArt::kCastleSize.y / 2 + 10;
  if (stage >= 2)
    for (float x : {-105.0f, 105.0f}) {
      // Boxes are placed by their centre, so a piece standing on the ground goes half its height
      // above base: 210 high, base + 105.
      Box(a, "Tower", {70, 210}, {x, base + 105}, look.wall, 0, 5);
      Box(a, "TowerShade", {16, 200}, {x + 22, base + 105}, look.shade);
      Box(a, "Slit", {14, 34}, {x, base + 150}, kInk, 7);
      if (stage >= 3) Roof(a, {x, base + 210}, 90, 80, look.roof);
      else
        for (int i = 0; i < 2; ++i) Box(a, "Merlon", {22, 22}, {x - 18 + i * 36.0f, base + 220}, look.wall, 0, 4);
    }
  Box(a, "Keep", {150, 180}, {0, base + 90}, look.wall, 0, 5);
  Box(a, "KeepShade", {24, 170}, {55, base + 90}, look.shade);
  Box(a, "Gate", {60, 84}, {0, base + 42}, kInk, 28);
  if (stage >= 3) {
    // The roof stands on the keep's wall top at 180, and its height of 110 puts the tip at 290,
    // where the flag's pole begins.
    Roof(a, {0, base + 180}, 180, 110, look.roof);
    Flag(a, {0, base + 290}, look.accent);
    Box(a, "Window", {30, 30}, {0, base + 130}, Color::Hex(0xffd866), 8, 3);
  } else {
    // Centred at 192 and 28 high, the merlons start at 178, 2 below the wall top, so no gap shows
    // between them and the wall.
    for (int i = 0; i < 3; ++i) Box(a, "Merlon", {28, 28}, {-50 + i * 50.0f, base + 192}, look.wall, 0, 4);
  }
}

void TowerBody(Node* a, int stage, const WorldLook& look) {
  const float base = -kb::KingdomArt::kCastleSize.y / 2 + 10;
  // The balcony, roof and flag are all placed from h, so they follow when the shaft's height
  // changes. The 50 added beside it is the height of the base block below.
  const float h = stage >= 2 ? 240 : 150;
  Box(a, "Base", {170, 50}, {0, base + 25}, look.shade, 0, 5);
  Box(a, "Tower", {110, h}, {0, base + 50 + h / 2}, look.wall, 0, 5);
  Box(a, "TowerShade", {22, h - 10}, {36, base + 50 + h / 2}, look.shade);
  Box(a, "Door", {44, 64}, {0, base + 82}, kInk, 20);
  // Counting from 1 leaves the lowest floor to the door. Stage 1 has one window at base + 145;
  // stage 2 adds another at base + 220, which needs the taller shaft. Stage 3 lights them.
  for (int i = 1; i < (stage >= 2 ? 3 : 2); ++i) Box(a, "Window", {26, 36}, {0, base + 70 + i * 75.0f}, stage >= 3 ? Color::Hex(0xffd866) : kInk, 12, 3);
  if (stage >= 2) {
    Box(a, "Balcony", {150, 22}, {0, base + 50 + h}, look.shade, 6, 4);
  }
  if (stage >= 3) {
    // The balcony ends at 61 + h, so the roof starts just above it. The finished tower rises past
    // its rect: with h = 240 the tip is at -160 + 182 + 240 = 262, while the top edge of
    // kCastleSize is at 170.
    Roof(a, {0, base + 62 + h}, 150, 120, look.roof);
    Flag(a, {0, base + 182 + h - 10}, look.accent);
  }
}

void HallBody(Node* a, int stage, const WorldLook& look) {
  const float base = -kb::KingdomArt::kCastleSize.y / 2 + 10;
  Box(a, "Hall", {260, 120}, {0, base + 60}, look.wall, 0, 5);
  Box(a, "HallShade", {260, 18}, {0, base + 10}, look.shade);
  // Starting at -96 and stepping by 64 ends at 96, which keeps the row centred; another number of
  // arches needs another start.
  for (int i = 0; i < 4; ++i) Box(a, "Arch", {34, 60}, {-96 + i * 64.0f, base + 50}, kInk, 16);
  if (stage >= 2) {
    Box(a, "Gallery", {180, 70}, {0, base + 155}, look.wall, 0, 5);
    for (int i = 0; i < 3; ++i) Box(a, "Window", {24, 30}, {-55 + i * 55.0f, base + 158}, stage >= 3 ? Color::Hex(0xffd866) : kInk, 10, 3);
  }
  // The dome and the merlons are alternatives, as both sit on top of the gallery around base +
  // 200. Stage 1 gets neither, having no gallery.
  if (stage >= 3) {
    Ball(a, "Dome", {150, 130}, {0, base + 200}, look.roof, 5);
    Box(a, "DomeBase", {160, 20}, {0, base + 192}, look.shade, 0, 4);
    Flag(a, {0, base + 262}, look.accent);
    Roof(a, {-115, base + 120}, 70, 50, look.roof);
    Roof(a, {115, base + 120}, 70, 50, look.roof);
  } else if (stage == 2) {
    for (int i = 0; i < 4; ++i) Box(a, "Merlon", {24, 24}, {-75 + i * 50.0f, base + 200}, look.wall, 0, 4);
  }
}

// `main` fills the large surfaces, `dark` the legs, poles and boards behind or below them, and
// `trim` the small ornaments.
struct Wood {
  Color main, dark, trim;
};

// The look of a piece at a level: battered grey, plain wood, painted, gilded.
Wood WoodOf(int level, Color paint) {
  // Levels 2 and 3 share the paint and differ in trim alone, cream against gold. Their dark tone
  // is the paint moved 35 percent towards the ink, so a new paint needs no second colour.
  switch (level) {
    case 0: return {Color::Hex(0x9a948c), Color::Hex(0x6f6a63), Color::Hex(0x6f6a63)};
    case 1: return {Color::Hex(0xc58a4f), Color::Hex(0x8e5a2c), Color::Hex(0x8e5a2c)};
    case 2: return {paint, Color::Lerp(paint, kInk, 0.35f), Color::Hex(0xfff4df)};
    default: return {paint, Color::Lerp(paint, kInk, 0.35f), Color::Hex(0xffc83d)};
  }
}

// The kind is matched by name, and one without a branch is drawn as the plain box named Thing, so
// a new piece needs its own branch here. Most details test for a minimum level, so they add up as
// the level rises.
void FurnitureBody(Node* a, const std::string& kind, int level) {
  // For a height of 230 this is -115 + 8 = -107. Furniture gives its heights from here, the same
  // line on which the shadow is centred.
  const float floor = -kb::KingdomArt::kFurnitureSize.y / 2 + 8;
  const Wood w = WoodOf(level, kind == "plant" || kind == "belt" ? Color::Hex(0x3d8fe0) : Color::Hex(0xe8534a));
  const float o = 5;
  auto legs = [&](float width, float height) {
    // `width` is the outer span, and each leg's centre lies 14 inside its end: a span of 200 puts
    // the legs at -86 and 86.
    for (float x : {-width / 2 + 14, width / 2 - 14}) Box(a, "Leg", {16, height}, {x, floor + height / 2}, w.dark, 4, 3);
  };
  if (kind == "desk" || kind == "table") {
    legs(kind == "desk" ? 200 : 170, 70);
    Box(a, "Top", {kind == "desk" ? 210.0f : 180.0f, 28}, {0, floor + 80}, w.main, 8, o);
    if (kind == "desk") Box(a, "Front", {150, 60}, {0, floor + 40}, w.main, 8, o);
    if (level >= 1) Box(a, "Book", {44, 16}, {-50, floor + 102}, Color::Hex(0x3d8fe0), 3, 3);
    if (level >= 2) Ball(a, "Bell", {30, 24}, {50, floor + 104}, Color::Hex(0xffc83d), 3);
    if (level >= 3) Box(a, "Trim", {200, 8}, {0, floor + 80}, w.trim, 3);
  } else if (kind == "plant") {
    Box(a, "Pot", {80, 70}, {0, floor + 35}, level == 0 ? w.main : Color::Hex(0xd9773a), 14, o);
    const int leaves = level + 1;
    // One leaf more than `leaves` is drawn, because `leaves` is the number of gaps between them.
    // Level 0 puts two at -30 and 30; level 3 puts five from -30 to 30, 15 apart. The remainder
    // lifts every second leaf by 20.
    for (int i = 0; i < leaves + 1; ++i)
      Ball(a, "Leaf", {60.0f + level * 12, 70.0f + level * 14}, {-30.0f + i * 60.0f / std::max(1, leaves), floor + 100.0f + level * 8 + (i % 2) * 20},
           level == 0 ? Color::Hex(0x8a8a5a) : Color::Hex(0x4caf50), 4);
    if (level >= 3) Ball(a, "Flower", {34, 34}, {0, floor + 160}, Color::Hex(0xff7eb6), 3);
  } else if (kind == "lamp") {
    Box(a, "Base", {70, 16}, {0, floor + 8}, w.dark, 6, 3);
    // The pole grows by 10 a level while its centre rises by 5, so its foot stays at 8 on the
    // base: level 2 is 140 high, centred at 78. The shade and glow rise by the full 10.
    Box(a, "Pole", {12, 120 + level * 10.0f}, {0, floor + 68 + level * 5.0f}, w.dark, 4);
    Poly(a, "Shade", {{-50, floor + 120 + level * 10.0f}, {50, floor + 120 + level * 10.0f}, {28, floor + 180 + level * 10.0f}, {-28, floor + 180 + level * 10.0f}},
         level == 0 ? w.main : Color::Hex(0xffd866));
    if (level >= 2) Ball(a, "Glow", {130, 60}, {0, floor + 110 + level * 10.0f}, Color(1, 0.9f, 0.5f, 0.35f));
  } else if (kind == "shelf" || kind == "display") {
    Box(a, "Frame", {170, 190}, {0, floor + 95}, w.main, 6, o);
    for (int i = 0; i < 3; ++i) Box(a, "Board", {150, 10}, {0, floor + 30 + i * 60.0f}, w.dark, 3);
    // Two items are added per level, three to a row from the bottom board up. At level 2 the
    // fourth, i = 3, starts the second row at x = -50 and floor + 113. Level 3 fills two rows, and
    // the top board stays empty.
    for (int i = 0; i < level * 2; ++i)
      Box(a, "Item", {26, 34}, {-50.0f + (i % 3) * 50, floor + 53 + (i / 3) * 60.0f}, i % 2 ? Color::Hex(0x3d8fe0) : Color::Hex(0xffc83d), 5, 3);
    if (level >= 3) Box(a, "Crest", {60, 24}, {0, floor + 200}, w.trim, 8, 3);
  } else if (kind == "crate") {
    Box(a, "Crate", {140, 120}, {0, floor + 60}, w.main, 6, o);
    Box(a, "Slat", {140, 12}, {0, floor + 60}, w.dark);
    if (level >= 2) Box(a, "Crate", {100, 80}, {20, floor + 160}, w.main, 6, o);
    if (level >= 1) Box(a, "Stamp", {40, 40}, {-30, floor + 90}, w.trim, 20, 3);
  } else if (kind == "ladder") {
    for (float x : {-40.0f, 40.0f}) Box(a, "Rail", {14, 200}, {x, floor + 100}, w.dark, 4, 3);
    // The rungs share a fixed 180 of height, so more of them stand closer: three are 60 apart at
    // level 0, six are 30 apart at level 3.
    for (int i = 0; i < 3 + level; ++i) Box(a, "Rung", {80, 10}, {0, floor + 20 + i * (180.0f / (3 + level))}, w.main, 3, 2);
  } else if (kind == "sofa" || kind == "bed") {
    // One branch serves both: the bed's back is a narrow headboard at the left end, the sofa's a
    // wide one behind the whole seat. Cushions and star move with it.
    const bool bed = kind == "bed";
    Box(a, "Back", {bed ? 60.0f : 200, bed ? 150.0f : 90}, {bed ? -80.0f : 0, floor + (bed ? 80.0f : 90)}, w.dark, 14, o);
    Box(a, "Seat", {210, 60}, {0, floor + 40}, w.main, 18, o);
    if (level >= 1) Box(a, "Cushion", {bed ? 60.0f : 70, 34}, {bed ? -60.0f : -50, floor + 82}, w.trim, 12, 3);
    if (level >= 2) Box(a, "Cushion", {70, 34}, {50, floor + 82}, bed ? Color::Hex(0x9b59d0) : w.trim, 12, 3);
    if (level >= 3) Ball(a, "Star", {30, 30}, {bed ? -80.0f : 0, floor + (bed ? 170.0f : 150)}, Color::Hex(0xffc83d), 3);
  } else if (kind == "banner") {
    Box(a, "Pole", {12, 210}, {-60, floor + 105}, w.dark, 4);
    // The fourth point lies midway between the lower corners and above them, cutting a notch into
    // the hem, so this outline is concave. The notch deepens with the level, from 120 at level 0
    // to 144 at level 3.
    Poly(a, "Cloth", {{-54, floor + 200}, {70, floor + 200}, {70, floor + 90}, {8, floor + 120 + level * 8.0f}, {-54, floor + 90}},
         level == 0 ? w.main : Color::Hex(0x9b59d0));
    if (level >= 2) Ball(a, "Badge", {44, 44}, {8, floor + 160}, Color::Hex(0xffc83d), 3);
  } else if (kind == "machine" || kind == "belt") {
    if (kind == "belt") {
      Box(a, "Belt", {210, 34}, {0, floor + 60}, Color::Hex(0x4a4a55), 16, o);
      for (int i = 0; i < 4; ++i) Ball(a, "Roller", {24, 24}, {-75 + i * 50.0f, floor + 60}, Color::Hex(0x9a9aa8), 3);
      legs(180, 44);
      for (int i = 0; i < level; ++i) Box(a, "Box", {40, 36}, {-60 + i * 60.0f, floor + 96}, Color::Hex(0xc58a4f), 4, 3);
    } else {
      Box(a, "Body", {170, 150}, {0, floor + 75}, level == 0 ? w.main : Color::Hex(0x6b7b8c), 10, o);
      Ball(a, "Dial", {60, 60}, {-35, floor + 100}, Color::Hex(0xfff4df), 4);
      // One light per level from the top down, at 120, 90 and 60. The third is green, so green
      // appears only on a machine of level 3 or more.
      for (int i = 0; i < level; ++i) Ball(a, "Light", {20, 20}, {40, floor + 120 - i * 30.0f}, i == 2 ? Color::Hex(0x35b864) : Color::Hex(0xffc83d), 3);
      Box(a, "Chimney", {30, 50}, {55, floor + 170}, Color::Hex(0x4a4a55), 4, 3);
    }
  } else {
    Box(a, "Thing", {120, 120}, {0, floor + 60}, w.main, 12, o);
  }
  // Crack and sparkles come after the branches so that they lie over the finished piece. Their
  // places are the same for each kind.
  if (level == 0) Poly(a, "Crack", {{-20, floor + 30}, {0, floor + 70}, {-6, floor + 70}, {-26, floor + 30}}, kInk);
  if (level >= 3) {
    Ball(a, "Sparkle", {18, 18}, {80, floor + 170}, Color::White());
    Ball(a, "Sparkle", {12, 12}, {-85, floor + 140}, Color::White());
  }
}

}  // namespace

// With no slash, find gives npos and substr keeps the whole name, so a bare "keep" is still a
// valid style.
std::string KingdomArt::Style(const std::string& sprite) { return sprite.substr(0, sprite.find('/')); }

int KingdomArt::Stage(const std::string& sprite) {
  const size_t at = sprite.find('/');
  // atoi gives 0 when no digits follow, so "keep/" and "keep/x" count as stage 0, just like a name
  // without a slash. Reading from at + 1 stays within the string, as a trailing slash leads to its
  // terminator.
  return at == std::string::npos ? 0 : std::atoi(sprite.c_str() + at + 1);
}

Color KingdomArt::WorldColor(WorldType world) { return Look(world).roof; }

Color KingdomArt::RoomColor(RoomType room) {
  // Indexed by the enum's numeric value, so the order must follow RoomType. The unsigned cast lets
  // a single comparison catch values past either end, which get the first colour.
  static constexpr std::array<Color, 6> colours{Color::Hex(0xf2c57c), Color::Hex(0xb9c7d6), Color::Hex(0xf4a6b8),
                                               Color::Hex(0xc7b8ea), Color::Hex(0xa7d4a0), Color::Hex(0x9ec9f0)};
  const auto i = static_cast<size_t>(room);
  return i < colours.size() ? colours[i] : colours[0];
}

void KingdomArt::WorldBackdrop(Node* parent, WorldType world, Vec2 size) {
  const WorldLook look = Look(world);
  Node* art = UiFactory::CreateStretched(parent, "WorldBackdrop")->GetNode();
  const int bands = 24;
  for (int i = 0; i < bands; ++i) {
    // Dividing by bands - 1 makes the first band exactly skyTop and the last exactly skyBottom.
    const float t = i / float(bands - 1);
    // Each band is 2 taller than its share of the height, so rounding leaves no thin lines between
    // neighbours.
    Box(art, "Sky", {size.x, size.y / bands + 2}, {0, size.y / 2 - (i + 0.5f) * size.y / bands}, Color::Lerp(look.skyTop, look.skyBottom, t));
  }
  Landmarks(art, world, look);
  // Comes after the landmarks to cover their feet. Centred at -0.32 and 0.36 high, it runs from
  // the bottom edge up to -0.14 of the height, which is where the edge strip lies.
  Box(art, "Ground", {size.x, size.y * 0.36f}, {0, -size.y * 0.32f}, look.ground);
  Box(art, "GroundEdge", {size.x, 14}, {0, -size.y * 0.14f}, look.groundEdge);
}

Node* KingdomArt::Castle(Node* parent, const std::string& sprite, WorldType world) {
  Node* a = UiFactory::CreateRect(parent, "CastleArt", kCastleSize)->GetNode();
  const WorldLook look = Look(world);
  const int stage = Stage(sprite);
  const std::string style = Style(sprite);
  const float base = -kCastleSize.y / 2 + 10;
  Ball(a, "Plot", {280, 60}, {0, base}, Color(0.35f, 0.22f, 0.1f, 0.45f));
  if (stage <= 0) {
    // Nothing built: a staked plot waiting for its first stones.
    for (float x : {-110.0f, 110.0f}) Box(a, "Stake", {12, 60}, {x, base + 30}, Color::Hex(0x8a5a2b), 3, 3);
    Box(a, "Rope", {220, 5}, {0, base + 50}, Color::Hex(0xfff4df));
    Box(a, "Stones", {60, 30}, {-30, base + 14}, look.shade, 10, 3);
    Box(a, "Stones", {40, 24}, {30, base + 12}, look.wall, 10, 3);
    return a;
  }
  // A style other than tower or hall falls through to the keep, so an unknown name still draws a
  // castle.
  if (style == "tower")
    TowerBody(a, stage, look);
  else if (style == "hall")
    HallBody(a, stage, look);
  else
    KeepBody(a, stage, look);
  return a;
}

void KingdomArt::RoomBackdrop(Node* parent, RoomType room, Vec2 size) {
  Node* art = UiFactory::CreateStretched(parent, "RoomBackdrop")->GetNode();
  const Color wall = RoomColor(room);
  Box(art, "Wall", size, {0, 0}, wall);
  // Each stripe is half as wide as its step, and the quarter step sets the first one flush with
  // the left edge: for a width of 1600 it is 100 wide and centred at -750.
  for (int i = 0; i < 8; ++i) Box(art, "Stripe", {size.x / 16, size.y * 0.7f}, {-size.x / 2 + (i + 0.25f) * size.x / 8, size.y * 0.15f}, Color::Lerp(wall, Color::White(), 0.18f));
  Box(art, "Window", {220, 180}, {-size.x * 0.25f, size.y * 0.25f}, Color::Hex(0xa8d8ff), 12, 8);
  Box(art, "WindowBar", {8, 180}, {-size.x * 0.25f, size.y * 0.25f}, Color::Hex(0x2a1a0e));
  Box(art, "Frame", {160, 110}, {size.x * 0.25f, size.y * 0.27f}, Color::Hex(0xfff4df), 6, 8);
  Ball(art, "Picture", {60, 60}, {size.x * 0.25f, size.y * 0.27f}, Color::Lerp(wall, kInk, 0.3f));
  // The floor ends at -0.2 of the height, where the stripes begin and the skirting hides the join.
  Box(art, "Floor", {size.x, size.y * 0.3f}, {0, -size.y * 0.35f}, Color::Hex(0xb07a48));
  for (int i = 0; i < 6; ++i) Box(art, "Plank", {4, size.y * 0.3f}, {-size.x / 2 + (i + 1) * size.x / 7, -size.y * 0.35f}, Color::Hex(0x8e5a2c));
  Box(art, "Skirting", {size.x, 16}, {0, -size.y * 0.2f}, Color::Hex(0x8e5a2c));
}

Node* KingdomArt::Furniture(Node* parent, const std::string& sprite) {
  Node* a = UiFactory::CreateRect(parent, "FurnitureArt", kFurnitureSize)->GetNode();
  Ball(a, "Shadow", {200, 30}, {0, -kFurnitureSize.y / 2 + 8}, Color(0, 0, 0, 0.18f));
  FurnitureBody(a, Style(sprite), Stage(sprite));
  return a;
}

Node* KingdomArt::Hammer(Node* parent) {
  // Pivot at the end of the handle, so the swing turns about the hand.
  RectTransform* root = UiFactory::CreateRect(parent, "Hammer", {10, 10});
  Node* n = root->GetNode();
  Box(n, "Handle", {18, 110}, {0, 55}, Color::Hex(0x8a5a2b), 6, 4);
  Box(n, "Head", {90, 44}, {0, 120}, Color::Hex(0x7b8794), 8, 5);
  Box(n, "Face", {16, 44}, {-40, 120}, Color::Hex(0x4a5563), 4, 3);
  return n;
}

Node* KingdomArt::Spanner(Node* parent) {
  RectTransform* root = UiFactory::CreateRect(parent, "Spanner", {10, 10});
  Node* n = root->GetNode();
  // Turned about its middle, like a spanner working a nut.
  Box(n, "Shaft", {26, 150}, {0, 0}, Color::Hex(0x9aa6b2), 10, 5);
  Ball(n, "Jaw", {80, 80}, {0, 80}, Color::Hex(0x9aa6b2), 6);
  // The gap and the ring's hole are dark shapes painted over the metal, not openings, so they must
  // come after the parts they seem to cut.
  Box(n, "Gap", {28, 44}, {0, 104}, Color::Hex(0x2a1a0e), 5);
  Ball(n, "Ring", {50, 50}, {0, -80}, Color::Hex(0x9aa6b2), 6);
  Ball(n, "RingHole", {24, 24}, {0, -80}, Color::Hex(0x2a1a0e));
  return n;
}

Node* KingdomArt::Lock(Node* parent, float size, Vec2 at) {
  Node* n = UiFactory::CreateRect(parent, "Lock", {size, size}, at)->GetNode();
  // All measures are fractions of `size`. The body comes last to hide the lower part of the
  // shackle, whose hole is a painted grey and does not show the background.
  Ball(n, "Shackle", {size * 0.6f, size * 0.7f}, {0, size * 0.2f}, Color::Hex(0x4a5563), size * 0.06f);
  Ball(n, "Hole", {size * 0.34f, size * 0.44f}, {0, size * 0.2f}, Color::Hex(0xd0d6de));
  Box(n, "Body", {size * 0.8f, size * 0.55f}, {0, -size * 0.15f}, Color::Hex(0xffc83d), size * 0.1f, size * 0.05f);
  return n;
}

ParticleSettings KingdomArt::Smoke() {
  ParticleSettings s;
  s.burstCount = 18;
  s.lifetimeMin = 0.6f;
  s.lifetimeMax = 1.1f;
  s.speedMin = 40;
  s.speedMax = 120;
  s.emitRadius = 40;
  // With y upwards, the positive value makes the dust drift up while the drag slows it.
  s.gravity = {0, 60};
  s.drag = 1.5f;
  s.sizeMin = 30;
  s.sizeMax = 60;
  s.endSize = 2.2f;
  s.startColor = Color(0.93f, 0.9f, 0.86f, 0.85f);
  s.worldSpace = false;
  return s;
}

ParticleSettings KingdomArt::Celebration() {
  ParticleSettings s;
  s.burstCount = 60;
  s.rateOverTime = 25;
  // The shower goes on until its owner stops it. At 25 a second and up to 2.2 seconds each, the
  // steady flow keeps at most about 55 pieces alive besides the burst.
  s.looping = true;
  s.lifetimeMin = 1.2f;
  s.lifetimeMax = 2.2f;
  s.speedMin = 200;
  s.speedMax = 500;
  s.spread = 70;
  s.gravity = {0, -500};
  s.sizeMin = 14;
  s.sizeMax = 24;
  s.spinMin = -300;
  s.spinMax = 300;
  s.shape = ParticleSettings::Shape::Square;
  s.palette = {Color::Hex(0xe8534a), Color::Hex(0xffc83d), Color::Hex(0x35b864), Color::Hex(0x3d8fe0), Color::Hex(0x9b59d0)};
  s.worldSpace = false;
  return s;
}

}  // namespace kb
