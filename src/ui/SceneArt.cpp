/*
 * Paints the backdrop and the logo from plain coloured shapes, with no picture files. Both
 * builders hang their shapes under one new node and return it. Later shapes cover earlier ones, so
 * the order of the calls is the depth order: sky, sun, clouds, hills, castle, then ground.
 * Positions are offsets from the centre of a 1080 by 1920 picture, with y growing upwards.
 */
#include "ui/SceneArt.h"

#include <string>

#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {

Image* Shape(Node* parent, const char* name, Vec2 size, Vec2 pos, Color color, Image::ShapeKind kind,
             float radius = 0) {
  Image* img = UiFactory::CreateImage(parent, name, size, color, kind);
  img->GetRectTransform()->SetAnchoredPosition(pos);
  // The art is only decoration, so it must not catch taps meant for the interface.
  img->SetRaycastTarget(false);
  if (radius > 0) img->SetCornerRadius(radius);
  return img;
}

void Cloud(Node* parent, Vec2 at, float s) {
  const Color white = Color::Hex(0xf4f7ff);
  // A radius of half the height makes this bar a pill; the two circles on top of it give the
  // puffs. All sizes and offsets are multiplied by s, so the cloud keeps its form at any scale.
  Shape(parent, "Cloud", {260 * s, 90 * s}, at, white, Image::ShapeKind::RoundedRect, 45 * s);
  Shape(parent, "Cloud", {130 * s, 130 * s}, at + Vec2{-40 * s, 40 * s}, white, Image::ShapeKind::Circle);
  Shape(parent, "Cloud", {100 * s, 100 * s}, at + Vec2{50 * s, 35 * s}, white, Image::ShapeKind::Circle);
}

// Here base is the middle of the castle's foot. Shapes are placed by their centres, so a part
// standing on the foot is raised by half its height.
void Keep(Node* parent, Vec2 base) {
  const Color wall = Color::Hex(0xb9a7d6), shade = Color::Hex(0x8e7bb3), roof = Color::Hex(0xe8534a);
  const Color dark = Color::Hex(0x3c2e5c);
  auto tower = [&](float x, float w, float h, bool tall) {
    Shape(parent, "Tower", {w, h}, base + Vec2{x, h / 2}, wall, Image::ShapeKind::Rect);
    // The shade is a strip flush with the tower's right edge: its centre at 0.39w plus half its
    // width, 0.11w, gives 0.5w.
    Shape(parent, "TowerShade", {w * 0.22f, h}, base + Vec2{x + w * 0.39f, h / 2}, shade, Image::ShapeKind::Rect);
    // Three blocks stand on the tower top. For w = 150 they are 30 wide, at -60, 0 and 60 from the
    // middle.
    for (int i = 0; i < 3; ++i)
      Shape(parent, "Merlon", {w / 5, w / 5}, base + Vec2{x - w * 0.4f + i * w * 0.4f, h + w / 10}, wall,
            Image::ShapeKind::Rect);
    Shape(parent, "Window", {w * 0.28f, w * 0.42f}, base + Vec2{x, h * 0.62f}, dark, Image::ShapeKind::RoundedRect, w * 0.14f);
    if (tall) {
      Shape(parent, "Roof", {w * 1.15f, w * 0.5f}, base + Vec2{x, h + w * 0.45f}, roof, Image::ShapeKind::RoundedRect, w * 0.2f);
      Shape(parent, "Flagpole", {8, 90}, base + Vec2{x, h + w * 0.75f + 45}, dark, Image::ShapeKind::Rect);
      Shape(parent, "Flag", {70, 44}, base + Vec2{x + 38, h + w * 0.75f + 68}, Palette::Gold, Image::ShapeKind::RoundedRect, 8);
    }
  };
  Shape(parent, "Wall", {520, 230}, base + Vec2{0, 115}, wall, Image::ShapeKind::Rect);
  // The wall is 230 high, so blocks of 48 centred at 254 rest exactly on its top.
  for (int i = 0; i < 6; ++i)
    Shape(parent, "Merlon", {48, 48}, base + Vec2{-235 + i * 94.0f, 254}, wall, Image::ShapeKind::Rect);
  Shape(parent, "Gate", {140, 170}, base + Vec2{0, 85}, dark, Image::ShapeKind::RoundedRect, 60);
  // The towers come after the wall to stand in front of it, and the tall middle one is last.
  tower(-300, 150, 360, true);
  tower(300, 150, 360, true);
  tower(0, 190, 520, true);
}

}  // namespace

Node* SceneArt::CreateBackdrop(Node* parent) {
  Node* art = UiFactory::CreateStretched(parent, "Backdrop")->GetNode();
  // Sky: bands from deep blue at the top to pale near the horizon.
  const int bands = 48;
  for (int i = 0; i < bands; ++i) {
    float t = i / float(bands - 1);
    Color c = Color::Lerp(Palette::SkyTop, Palette::SkyBottom, t);
    // With 48 bands each step is 40 high, from a centre of 940 down to -940. A band is drawn 42
    // high so that neighbours overlap and no seam shows.
    Shape(art, "Sky", {1080, 1920.0f / bands + 2}, {0, 960 - (i + 0.5f) * 1920.0f / bands}, c, Image::ShapeKind::Rect);
  }
  Shape(art, "SunGlow", {360, 360}, {300, 640}, Color(1, 0.95f, 0.7f, 0.25f), Image::ShapeKind::Circle);
  Shape(art, "Sun", {230, 230}, {300, 640}, Color::Hex(0xfff1b5), Image::ShapeKind::Circle);
  Cloud(art, {-300, 720}, 1.1f);
  Cloud(art, {120, 420}, 0.8f);
  Cloud(art, {-380, 240}, 0.7f);
  Shape(art, "HillBack", {1500, 900}, {-420, -820}, Color::Hex(0x5fbf6a), Image::ShapeKind::Circle);
  Shape(art, "HillBack", {1400, 860}, {520, -840}, Color::Hex(0x55b463), Image::ShapeKind::Circle);
  Keep(art, {0, -470});
  // The ground reaches up to -400 while the castle's foot is at -470, so it hides the lowest 70 of
  // the castle. It must therefore be drawn after it.
  Shape(art, "Ground", {1080, 560}, {0, -680}, Palette::Grass, Image::ShapeKind::Rect);
  Shape(art, "GroundEdge", {1080, 24}, {0, -400}, Color::Hex(0x3d9443), Image::ShapeKind::Rect);
  Shape(art, "Path", {260, 560}, {0, -680}, Color::Hex(0xd9b77a), Image::ShapeKind::Rect);
  return art;
}

Node* SceneArt::CreateLogo(Node* parent, float y) {
  Node* logo = UiFactory::CreateRect(parent, "Logo", {1000, 300}, {0, y})->GetNode();
  Image* plate = Shape(logo, "Plate", {900, 230}, {0, 0}, Palette::Ribbon, Image::ShapeKind::RoundedRect, 70);
  plate->SetOutline(8, Palette::Outline);
  // The pale strip lies between plate and title, so it brightens the plate without washing out the
  // letters.
  Shape(logo, "Shine", {820, 60}, {0, 70}, Color(1, 1, 1, 0.2f), Image::ShapeKind::RoundedRect, 30);
  Label* title = UiStyle::CreateHeadline(logo, "Title", "Keepbreaker", 150, {860, 200});
  title->SetOutline(12, Palette::Outline);
  return logo;
}

}  // namespace kb
