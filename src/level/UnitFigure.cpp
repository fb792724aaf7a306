/*
 * Paints a unit or item as a stack of flat shapes picked by class name. Draw wraps the painter,
 * the graphic's colour, the flip flag and the local rectangle in a Pen, lays down a shadow and
 * hands the Pen to one of four figure routines. Those routines think in fractions of the
 * rectangle, and the Pen does the scaling, mirroring and tinting. Later shapes cover earlier ones,
 * so the order of the calls is part of each picture.
 */
#include "level/UnitFigure.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "level/LevelFormat.h"
#include "platform/ui/RectTransform.h"

namespace kb {

namespace {

// Monster paints the torso and legs from body, and the head and belly from skin. The accent shows
// only on figures with horns, a shell, a raised weapon or a ghost's mouth.
struct Look {
  Color body, skin, accent;
};

// Factors below 1 darken and factors above 1 lighten. Channels are capped at 1 and alpha is left
// alone: 0.9 times 1.35 would be 1.215 and becomes 1.
Color Shade(Color c, float k) { return {std::fmin(1.0f, c.r * k), std::fmin(1.0f, c.g * k), std::fmin(1.0f, c.b * k), c.a}; }

// 32-bit FNV-1a with unsigned wraparound. The cast to uint8_t stops bytes above 127 from being
// sign-extended where char is signed. Unlike std::hash, the result does not vary between standard
// libraries.
uint32_t Hash(std::string_view s) {
  uint32_t h = 2166136261u;
  for (char ch : s) h = (h ^ static_cast<uint8_t>(ch)) * 16777619u;
  return h;
}

Look MonsterLook(std::string_view name) {
  struct Entry { std::string_view key; Look look; };
  static const Entry kLooks[] = {
      {"EnemyMelee", {Color::Hex(0x8d6e4a), Color::Hex(0x7cb85a), Color::Hex(0xc9ccd6)}},
      {"EnemyGoblin", {Color::Hex(0x6b8e23), Color::Hex(0x9ccc65), Color::Hex(0xffeb3b)}},
      {"EnemyWolf", {Color::Hex(0x78808c), Color::Hex(0x9aa3ad), Color::Hex(0xf5f5f5)}},
      {"EnemyWolfGhost", {Color::Hex(0x8fb8d8), Color::Hex(0xbfe0f5), Color::Hex(0xffffff)}},
      {"EnemyBear", {Color::Hex(0x7b4f2c), Color::Hex(0xa0693d), Color::Hex(0xe0b98a)}},
      {"EnemyDemon", {Color::Hex(0xb3261e), Color::Hex(0xe2453c), Color::Hex(0x2b1a1a)}},
      {"EnemyDragon", {Color::Hex(0x2e8b57), Color::Hex(0x4fbf7a), Color::Hex(0xffd54a)}},
      {"EnemyDragonGold", {Color::Hex(0xc89b1e), Color::Hex(0xf2c94c), Color::Hex(0xff7043)}},
      {"EnemyGhost", {Color::Hex(0xe8ecf7), Color::Hex(0xf7f9ff), Color::Hex(0x5a6aa0)}},
      {"EnemySpider", {Color::Hex(0x2f2a3a), Color::Hex(0x4a4258), Color::Hex(0xff5252)}},
      {"EnemySpider2", {Color::Hex(0x4a2f5a), Color::Hex(0x6d4a85), Color::Hex(0x76ff03)}},
      {"EnemyYeti", {Color::Hex(0xe6eef5), Color::Hex(0x9fc3dd), Color::Hex(0x4a6d8c)}},
      {"EnemyFire", {Color::Hex(0xff7a1a), Color::Hex(0xffb74d), Color::Hex(0xfff176)}},
      {"EnemyKappa", {Color::Hex(0x3c8d5a), Color::Hex(0x7ed39a), Color::Hex(0x8d6e4a)}},
      {"EnemyPoliceStick", {Color::Hex(0x2c4a8c), Color::Hex(0xf1c27d), Color::Hex(0xffd54a)}},
      {"EnemyBossChild", {Color::Hex(0xd0457a), Color::Hex(0xf48fb1), Color::Hex(0x3a1f2d)}},
      {"EnemyBoss", {Color::Hex(0x5e2b97), Color::Hex(0x9c6ade), Color::Hex(0xffd54a)}},
      {"EnemyDragonHead", {Color::Hex(0x1e7d4f), Color::Hex(0x45b07a), Color::Hex(0xffd54a)}},
      {"EnemyIceDragon", {Color::Hex(0x4f8fd6), Color::Hex(0xa6d4fa), Color::Hex(0xffffff)}},
      {"EnemyPoisonSnake", {Color::Hex(0x5f9e2f), Color::Hex(0xa5d65a), Color::Hex(0x7b1fa2)}},
      {"EnemyUmibozu", {Color::Hex(0x283d5c), Color::Hex(0x4b6a94), Color::Hex(0xe0f7fa)}},
      {"EnemyWendigo", {Color::Hex(0x5d4a3a), Color::Hex(0xd7ccc8), Color::Hex(0xff1744)}},
  };
  // The whole name must match, so "EnemyWolfGhost" does not stop at "EnemyWolf" and the order of
  // the rows does not matter.
  for (const Entry& e : kLooks)
    if (e.key == name) return e.look;
  // Anything else: a monster in a colour of its own, the same every time.
  uint32_t h = Hash(name);
  // The mask clears bit 0x40 in each channel, and the addition sets it again in red alone. Nothing
  // can carry past 0xffffff, and red is at least 0x40, so the body is never black. Low hash bits
  // of 0xffffff give 0xffbfbf.
  Color body = Color::Hex(0x400000 + (h & 0xbfbfbf));
  return {body, Shade(body, 1.35f), Color::Hex(0xffffff)};
}

// Holds a reference to the painter, so a Pen must not outlive the Draw call that made it. With
// flip, x is negated before it is shifted: in a rectangle 100 wide, x = 0.3 lands 20 from the left
// edge instead of 80.
struct Pen {
  Painter& p;
  Color tint;
  bool flip;
  Rect r;
  // Figure space: x from -0.5 to 0.5 across the rectangle, y from 0 (feet) to 1 (top).
  Vec2 P(float x, float y) const { return {r.x + r.w * (0.5f + (flip ? -x : x)), r.y + r.h * y}; }
  // Lengths scale by the height alone, so circles stay round in a rectangle that is not square.
  // Ellipse scales each radius by its own side: in a 100 by 200 rectangle, a circle of 0.17 has
  // radius 34, while an ellipse's rx of 0.3 gives 30.
  float S(float v) const { return v * r.h; }
  // Each shape method passes its colour through here, which is how the graphic's colour reaches
  // the whole figure.
  Color T(Color c) const { return c * tint; }
  void Ellipse(float x, float y, float rx, float ry, Color c) { p.FillEllipse(P(x, y), {r.w * rx, r.h * ry}, T(c)); }
  void Circle(float x, float y, float rad, Color c) { p.FillCircle(P(x, y), S(rad), T(c)); }
  void Round(float x0, float y0, float x1, float y1, float rad, Color c) {
    Vec2 a = P(x0, y0), b = P(x1, y1);
    // Flipping swaps the left and right corners, so the rectangle is rebuilt from the smaller
    // coordinates and the absolute differences. A plain b - a would give a negative width.
    Rect q{std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    // The radius is capped at half the shorter side, so thin bars end in half circles at most.
    p.FillRoundedRect(q, std::fmin(S(rad), std::fmin(q.w, q.h) / 2), T(c));
  }
  void Poly(std::initializer_list<Vec2> pts, Color c) {
    // Outlines may be concave, as the crowns and the flame are, and flipping reverses their
    // winding.
    std::vector<Vec2> v;
    for (Vec2 q : pts) v.push_back(P(q.x, q.y));
    p.FillPolygon(v, T(c));
  }
  void Line(float x0, float y0, float x1, float y1, float w, Color c) { p.Line(P(x0, y0), P(x1, y1), S(w), T(c)); }
  void Eyes(float y, float spread, float size, bool angry) {
    // The pupils sit 0.02 further towards negative x than the whites, so the gaze turns that way
    // and mirrors with flip. A spread of 0.07 puts the whites at -0.09 and 0.05 and the pupils at
    // -0.11 and 0.03.
    for (float s : {-1.0f, 1.0f}) {
      Circle(-0.02f + s * spread, y, size, Color::White());
      Circle(-0.04f + s * spread, y, size * 0.55f, Color::Hex(0x1b1b24));
      if (angry) Line(-0.02f + s * spread - 0.06f * s, y + size * 1.6f, -0.02f + s * spread + 0.05f * s,
                      y + size * 1.0f, 0.02f, Color::Hex(0x1b1b24));
    }
  }
};

// Built from the feet up. The legs reach 0.22 and the armour starts at 0.18, so the overlap hides
// the joint. The eyes come after the helmet and sit below its rim at 0.75.
void Hero(Pen& f) {
  Color armour = Color::Hex(0x3a7bd5), steel = Color::Hex(0xd6dbe4), skin = Color::Hex(0xffd3a6);
  f.Round(-0.2f, 0.0f, -0.05f, 0.22f, 0.04f, Color::Hex(0x2b3550));
  f.Round(0.05f, 0.0f, 0.2f, 0.22f, 0.04f, Color::Hex(0x2b3550));
  f.Round(-0.3f, 0.18f, 0.3f, 0.58f, 0.1f, armour);
  f.Round(-0.3f, 0.3f, 0.3f, 0.36f, 0.02f, Color::Hex(0xffd54a));
  f.Circle(0.0f, 0.72f, 0.17f, skin);
  f.Poly({{-0.3f, 0.75f}, {0.3f, 0.75f}, {0.22f, 0.92f}, {-0.22f, 0.92f}}, steel);
  f.Circle(0.0f, 0.92f, 0.05f, Color::Hex(0xe53935));
  f.Eyes(0.7f, 0.07f, 0.03f, false);
  // Sword held forward.
  f.Line(0.32f, 0.38f, 0.55f, 0.72f, 0.035f, steel);
  f.Line(0.26f, 0.42f, 0.38f, 0.34f, 0.03f, Color::Hex(0x8d6e4a));
}

// The hair goes down before the face, so only its rim shows around the head.
void Princess(Pen& f) {
  Color dress = Color::Hex(0xf06292), skin = Color::Hex(0xffdcb8), hair = Color::Hex(0xffca28);
  f.Poly({{-0.36f, 0.0f}, {0.36f, 0.0f}, {0.14f, 0.55f}, {-0.14f, 0.55f}}, dress);
  f.Round(-0.16f, 0.45f, 0.16f, 0.62f, 0.05f, Shade(dress, 1.15f));
  f.Ellipse(0.0f, 0.74f, 0.3f, 0.16f, hair);
  f.Circle(0.0f, 0.74f, 0.14f, skin);
  f.Poly({{-0.12f, 0.86f}, {-0.06f, 0.97f}, {0.0f, 0.88f}, {0.06f, 0.97f}, {0.12f, 0.86f}}, Color::Hex(0xffd54a));
  f.Eyes(0.73f, 0.055f, 0.025f, false);
}

// Spider, fire and ghost are complete figures that return early. Everything else shares one body,
// with extra parts chosen by name before and after it.
void Monster(Pen& f, std::string_view name, bool big) {
  Look l = MonsterLook(name);
  bool ghost = name == "EnemyGhost" || name == "EnemyWolfGhost";
  // On a shorter name substr yields the whole name, so no length check is needed. The prefix also
  // takes in "EnemySpider2".
  bool spider = name.substr(0, 11) == "EnemySpider";
  bool fire = name == "EnemyFire";
  if (spider) {
    // Four pairs of legs fan out from one point on each side. The feet end at heights 0.05, 0.13,
    // 0.21 and 0.29.
    for (int i = 0; i < 4; ++i) {
      float y = 0.25f + i * 0.08f;
      f.Line(-0.1f, 0.35f, -0.48f, y - 0.2f, 0.03f, l.body);
      f.Line(0.1f, 0.35f, 0.48f, y - 0.2f, 0.03f, l.body);
    }
    // The thread hangs from the top edge, and its lower end at 0.55 disappears under the body,
    // which reaches 0.58.
    f.Line(0.0f, 1.0f, 0.0f, 0.55f, 0.01f, Color::Hex(0xdddddd));
    f.Ellipse(0.0f, 0.38f, 0.34f, 0.2f, l.body);
    f.Ellipse(-0.1f, 0.5f, 0.2f, 0.12f, l.skin);
    f.Eyes(0.52f, 0.06f, 0.035f, true);
    return;
  }
  if (fire) {
    f.Poly({{-0.36f, 0.05f}, {0.36f, 0.05f}, {0.25f, 0.6f}, {0.08f, 0.45f}, {0.0f, 0.95f}, {-0.15f, 0.55f},
            {-0.28f, 0.7f}},
           l.body);
    f.Poly({{-0.22f, 0.08f}, {0.22f, 0.08f}, {0.12f, 0.45f}, {0.0f, 0.65f}, {-0.14f, 0.42f}}, l.skin);
    f.Eyes(0.3f, 0.07f, 0.035f, true);
    return;
  }
  if (ghost) {
    // The hem zigzags between 0.06 and 0.16. The ellipse below is centred on the flat top edge at
    // 0.62 with the same half width of 0.34, so it rounds off the shoulders.
    f.Poly({{-0.34f, 0.08f}, {-0.2f, 0.16f}, {-0.08f, 0.06f}, {0.06f, 0.16f}, {0.2f, 0.06f}, {0.34f, 0.14f},
            {0.34f, 0.62f}, {-0.34f, 0.62f}},
           l.body.WithAlpha(0.9f));
    f.Ellipse(0.0f, 0.62f, 0.34f, 0.28f, l.body.WithAlpha(0.9f));
    f.Eyes(0.64f, 0.09f, 0.045f, false);
    f.Ellipse(-0.04f, 0.48f, 0.06f, 0.05f, l.accent);
    return;
  }
  // Horns, ears or spikes first, so the head covers their roots.
  if (name == "EnemyDemon" || name == "EnemyBossChild" || big) {
    f.Poly({{-0.22f, 0.78f}, {-0.1f, 0.84f}, {-0.3f, 1.0f}}, l.accent);
    f.Poly({{0.22f, 0.78f}, {0.1f, 0.84f}, {0.3f, 1.0f}}, l.accent);
  } else if (name.find("Wolf") != std::string_view::npos || name == "EnemyBear" || name == "EnemyGoblin") {
    // "EnemyWolfGhost" also contains "Wolf" but has already returned as a ghost. The bear's ears
    // peak at 0.90, the others at 0.98.
    float h = name == "EnemyBear" ? 0.06f : 0.14f;
    f.Poly({{-0.26f, 0.72f}, {-0.08f, 0.78f}, {-0.22f, 0.84f + h}}, l.body);
    f.Poly({{0.26f, 0.72f}, {0.08f, 0.78f}, {0.22f, 0.84f + h}}, l.body);
  }
  if (name == "EnemyKappa") f.Ellipse(0.18f, 0.38f, 0.2f, 0.22f, l.accent);  // the shell on his back
  // As a prefix test this covers "EnemyDragonGold" and "EnemyDragonHead" but not "EnemyIceDragon".
  // The wing comes before the torso, which hides its root.
  if (name.substr(0, 11) == "EnemyDragon") {
    f.Poly({{0.1f, 0.5f}, {0.5f, 0.85f}, {0.42f, 0.45f}}, Shade(l.body, 0.8f));  // wing
  }
  f.Round(-0.18f, 0.0f, -0.04f, 0.2f, 0.04f, Shade(l.body, 0.7f));
  f.Round(0.04f, 0.0f, 0.18f, 0.2f, 0.04f, Shade(l.body, 0.7f));
  f.Round(-0.32f, 0.15f, 0.32f, 0.6f, 0.12f, l.body);
  f.Ellipse(0.0f, 0.3f, 0.2f, 0.12f, Shade(l.skin, 1.1f));
  f.Circle(0.0f, 0.7f, 0.19f, l.skin);
  f.Eyes(0.72f, 0.075f, 0.035f, true);
  // A grin with two teeth.
  f.Round(-0.1f, 0.6f, 0.06f, 0.64f, 0.02f, Color::Hex(0x3a1010));
  f.Poly({{-0.07f, 0.64f}, {-0.04f, 0.64f}, {-0.055f, 0.61f}}, Color::White());
  f.Poly({{0.0f, 0.64f}, {0.03f, 0.64f}, {0.015f, 0.61f}}, Color::White());
  // Drawn after the head so that the crown's base at 0.86 overlaps the top of it.
  if (big) {
    f.Poly({{-0.16f, 0.86f}, {-0.1f, 0.98f}, {-0.04f, 0.9f}, {0.0f, 1.0f}, {0.04f, 0.9f}, {0.1f, 0.98f}, {0.16f, 0.86f}},
           Color::Hex(0xffd54a));
  }
  if (name == "EnemyMelee" || name == "EnemyPoliceStick") {
    f.Line(-0.3f, 0.35f, -0.5f, 0.7f, 0.04f, l.accent);  // weapon raised towards the hero
  }
}

void Item(Pen& f, std::string_view name) {
  if (name == "ItemMultiOrDivi") {
    f.Round(-0.3f, 0.05f, 0.3f, 0.6f, 0.14f, Color::Hex(0x7e57c2));
    f.Round(-0.1f, 0.58f, 0.1f, 0.78f, 0.03f, Color::Hex(0xb39ddb));
    f.Round(-0.14f, 0.76f, 0.14f, 0.84f, 0.02f, Color::Hex(0x8d6e4a));
    f.Ellipse(-0.1f, 0.42f, 0.08f, 0.1f, Color(1, 1, 1, 0.45f));
  } else if (name == "ItemEquip") {
    f.Line(-0.3f, 0.1f, 0.3f, 0.85f, 0.07f, Color::Hex(0xdfe4ec));
    f.Line(-0.32f, 0.38f, 0.05f, 0.1f, 0.06f, Color::Hex(0xffc107));
    f.Line(-0.42f, 0.0f, -0.26f, 0.2f, 0.07f, Color::Hex(0x8d6e4a));
  } else if (name == "ItemTrap") {
    f.Round(-0.45f, 0.0f, 0.45f, 0.12f, 0.03f, Color::Hex(0x616161));
    for (int i = 0; i < 5; ++i) {
      // Spike centres run from -0.36 to 0.36. Each is 0.16 wide at a step of 0.18, which leaves
      // gaps of 0.02.
      float x = -0.36f + i * 0.18f;
      f.Poly({{x - 0.08f, 0.1f}, {x + 0.08f, 0.1f}, {x, 0.55f}}, Color::Hex(0xb0bec5));
    }
  } else if (name == "ItemChest") {
    f.Round(-0.45f, 0.0f, 0.45f, 0.5f, 0.05f, Color::Hex(0x9c5b2a));
    f.Round(-0.45f, 0.45f, 0.45f, 0.75f, 0.12f, Color::Hex(0xb86f35));
    // The band covers the seam where the lid overlaps the box, between 0.45 and 0.5.
    f.Round(-0.45f, 0.42f, 0.45f, 0.5f, 0.02f, Color::Hex(0xffc107));
    f.Round(-0.07f, 0.3f, 0.07f, 0.52f, 0.02f, Color::Hex(0xffd54a));
  } else if (name == "ItemTeleport") {
    f.Ellipse(0.0f, 0.45f, 0.42f, 0.45f, Color::Hex(0x7c4dff));
    f.Ellipse(0.0f, 0.45f, 0.3f, 0.33f, Color::Hex(0xb388ff));
    f.Ellipse(0.0f, 0.45f, 0.16f, 0.18f, Color::Hex(0xede7f6));
  } else if (name == "ItemLock") {
    // The yellow body covers this ellipse up to 0.55, so only its upper part shows as the shackle.
    f.Ellipse(0.0f, 0.62f, 0.26f, 0.2f, Color::Hex(0x9e9e9e));
    f.Round(-0.34f, 0.05f, 0.34f, 0.55f, 0.06f, Color::Hex(0xffc107));
    f.Circle(0.0f, 0.3f, 0.06f, Color::Hex(0x5d4037));
  } else if (name == "GemHandles") {
    Color gems[] = {Color::Hex(0x29b6f6), Color::Hex(0xef5350), Color::Hex(0x66bb6a)};
    for (int i = 0; i < 3; ++i) {
      // The middle gem is raised by 0.25 to form a triangle with the other two.
      float x = -0.28f + i * 0.28f, y = i == 1 ? 0.3f : 0.05f;
      f.Poly({{x - 0.16f, y + 0.3f}, {x, y + 0.48f}, {x + 0.16f, y + 0.3f}, {x, y}}, gems[i]);
    }
  } else {
    // Other names that start with "Item" end here, so a new item still shows as a grey block.
    f.Round(-0.3f, 0.0f, 0.3f, 0.6f, 0.08f, Color::Hex(0xbdbdbd));
  }
}

}  // namespace

void UnitFigure::Draw(Painter& painter) {
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  Rect r = rt->LocalRect();
  kb::Color tint = DrawColor();
  if (r.w <= 0 || r.h <= 0 || tint.a <= 0) return;
  Pen f{painter, tint, flip, r};
  std::string_view name = className;
  // A soft shadow under everything that stands on the floor.
  f.Ellipse(0.0f, 0.01f, 0.42f, 0.04f, kb::Color(0, 0, 0, 0.22f));
  // Monster is the catch-all, so an unknown class is drawn as a monster in its hashed colour.
  if (name == "Player") Hero(f);
  else if (name == "Princess") Princess(f);
  else if (name.substr(0, 4) == "Item" || name == "GemHandles") Item(f, name);
  else Monster(f, name, name == "EnemyBoss" || LevelFormat::IsTapFightBoss(name));
}

}  // namespace kb
