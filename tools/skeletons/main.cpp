// keepbreaker-skeletons: checks the character skeletons and renders line-ups of them to PNG.
//
//   keepbreaker-skeletons check [DIR]
//   keepbreaker-skeletons render OUT.png [--cols N] [--cell W H] [--zoom Z] ITEM...
//   keepbreaker-skeletons icon OUT.png|OUT.svg SIZE [--frame X Y W H] ITEM
//
// `icon` draws one posed character on the game's rounded tile, framed on the world rectangle X Y
// W H (skeleton units, y up; the default frames the hero's head and shoulders): a PNG of SIZE
// pixels through the game's raster, or the same shapes as SVG.
//
// An ITEM is NAME[:ANIMATION[@SECONDS]][+SKIN,SKIN...] (the skins are combined in that order,
// later ones winning, as the game does), e.g. hero:ATK_Sword1@0.5+sword,hero_base,head_knight.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Paths.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"

namespace {

using namespace kb;

// Counts one problem for a file that cannot be read and one for each event placed after its clip's
// end, so a single file can add several. A file with late events still gets its summary line; an
// unreadable one does not.
int Check(const std::string& dir) {
  int bad = 0, files = 0;
  std::vector<std::filesystem::path> paths;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().extension() == ".json") paths.push_back(e.path());
  // directory_iterator promises no order; sorting keeps the output the same from run to run.
  std::sort(paths.begin(), paths.end());
  for (const auto& p : paths) {
    ++files;
    std::string error;
    auto data = SkeletonData::ReadFile(p.string(), &error);
    if (!data) {
      std::printf("%s: %s\n", p.filename().c_str(), error.c_str());
      ++bad;
      continue;
    }
    // The 1e-4 s of slack absorbs float rounding: in a clip of 1 s, an event at 1.00005 passes and
    // one at 1.001 is reported.
    for (const auto& clip : data->Animations())
      for (const auto& ev : clip.events)
        if (ev.time > clip.duration + 1e-4f) {
          std::printf("%s: %s: event '%s' at %.3f after the end %.3f\n", p.filename().c_str(), clip.name.c_str(),
                      ev.name.c_str(), ev.time, clip.duration);
          ++bad;
        }
    std::printf("%-22s %3zu bones %3zu slots %3zu skins %3zu animations\n", p.filename().c_str(), data->Bones().size(),
                data->Slots().size(), data->Skins().size(), data->Animations().size());
  }
  std::printf("%d files, %d problems\n", files, bad);
  return bad ? 1 : 0;
}

// One character to draw. An empty animation means the setup pose, and the time, in seconds, counts
// only when an animation is named. The order of the skins matters, as later ones win.
struct Item {
  std::string name, animation, label;
  float time = 0;
  std::vector<std::string> skins;
};

Item ParseItem(const std::string& text) {
  Item it;
  it.label = text;
  std::string rest = text;
  if (auto plus = rest.find('+'); plus != std::string::npos) {
    std::string skins = rest.substr(plus + 1);
    rest = rest.substr(0, plus);
    size_t start = 0;
    // The <= allows for a trailing comma, where start equals the size: substr then gives an empty
    // string, which is dropped. "a,,b," yields a and b.
    while (start <= skins.size()) {
      size_t comma = skins.find(',', start);
      std::string s = skins.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      if (!s.empty()) it.skins.push_back(s);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  if (auto colon = rest.find(':'); colon != std::string::npos) {
    it.animation = rest.substr(colon + 1);
    rest = rest.substr(0, colon);
    if (auto at = it.animation.find('@'); at != std::string::npos) {
      it.time = std::stof(it.animation.substr(at + 1));
      it.animation = it.animation.substr(0, at);
    }
  }
  it.name = rest;
  return it;
}

// Skins and the clip's pose at its time; false (said) when the character lacks the clip.
bool Pose(SkeletonAnimation* view, const Item& it) {
  // The order matters: the clip is laid over the setup pose, and the world transforms come last
  // because they are worked out from the final pose. WriteSvg reads those transforms directly.
  auto& player = view->Player();
  if (!it.skins.empty()) player.CombineSkins("skin", it.skins);
  player.SetToSetupPose();
  if (!it.animation.empty()) {
    const AnimationClip* clip = player.Data()->FindAnimation(it.animation);
    if (!clip) {
      std::printf("%s has no animation %s\n", it.name.c_str(), it.animation.c_str());
      return false;
    }
    clip->Apply(player.GetSkeleton(), it.time);
  }
  player.GetSkeleton().UpdateWorldTransform();
  return true;
}

// The icon's tile: sky blue with a darker rim, as the game's panels.
constexpr uint32_t kTileColor = 0x8fb7d9, kRimColor = 0x3f6f9f;
// Both the raster and the SVG tile use these fractions, so the two outputs keep the same outline.
// At 100 pixels the corner radius is 18 and the rim 4.
constexpr float kTileCorner = 0.18f, kRimWidth = 0.04f;  // of the tile's side

// Gives a whole attribute, with channels clamped and then rounded: 0.5 becomes 128, written 80.
// Opacity is added only below 1. WriteSvg relies on the text starting with "fill" when it turns it
// into a stroke.
std::string SvgColor(const Color& c) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "fill=\"#%02x%02x%02x\"", int(std::lround(Clamp01(c.r) * 255)),
                int(std::lround(Clamp01(c.g) * 255)), int(std::lround(Clamp01(c.b) * 255)));
  std::string out = buf;
  if (c.a < 1) out += " fill-opacity=\"" + std::to_string(Clamp01(c.a)) + "\"";
  return out;
}

// The points stay in the bone's own units; the matrix of the surrounding group takes them to
// pixels.
std::string SvgPoints(const std::vector<Vec2>& points) {
  std::string out;
  for (const Vec2& p : points) out += std::to_string(p.x) + "," + std::to_string(p.y) + " ";
  return out;
}

// The skeleton's shapes as SVG, each slot in a group carrying its bone's transform into pixels.
bool WriteSvg(const std::string& out, const Skeleton& skeleton, Rect frame, int size) {
  // s is pixels per world unit. Only the width enters, so the frame must be square, which Icon
  // sees to before calling.
  std::ofstream svg(out);
  const float s = float(size) / frame.w, side = float(size);
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << size << "\" height=\"" << size
      << "\" viewBox=\"0 0 " << size << " " << size << "\">\n";
  svg << "<defs><clipPath id=\"tile\"><rect width=\"" << side << "\" height=\"" << side << "\" rx=\""
      << side * kTileCorner << "\"/></clipPath></defs>\n";
  svg << "<rect width=\"" << side << "\" height=\"" << side << "\" rx=\"" << side * kTileCorner << "\" "
      << SvgColor(Color::Hex(kRimColor)) << "/>\n";
  // The rim is what stays visible of the full-size tile behind this smaller one. Taking the rim
  // off the radius gives both corners the same centre, so the border keeps its width around the
  // curve.
  const float rim = side * kRimWidth;
  svg << "<rect x=\"" << rim << "\" y=\"" << rim << "\" width=\"" << side - 2 * rim << "\" height=\"" << side - 2 * rim
      << "\" rx=\"" << side * kTileCorner - rim << "\" " << SvgColor(Color::Hex(kTileColor)) << "/>\n";
  svg << "<g clip-path=\"url(#tile)\">\n";
  // World (y up) to pixels (y down).
  const Affine view{s, 0, 0, -s, -frame.x * s, (frame.y + frame.h) * s};
  // The view maps y to (frame.y + frame.h - y) * s. With the default frame, y = 2.0 lands on pixel
  // row 0 and y = 0.55 on the bottom edge. SVG paints in document order, so later slots cover
  // earlier ones.
  const auto& slots = skeleton.Slots();
  for (size_t i = 0; i < slots.size(); ++i) {
    const Slot& slot = slots[i];
    if (!slot.attachment || slot.color.a <= 0) continue;
    // The bone is looked up through the data's slot of the same index, so the skeleton's slots and
    // the data's slots must stay in the same order.
    const Affine m = view * skeleton.Bones()[skeleton.Data().Slots()[i].bone].world;
    svg << "<g transform=\"matrix(" << m.a << " " << m.b << " " << m.c << " " << m.d << " " << m.tx << " " << m.ty
        << ")\">";
    for (const SkeletonShape& sh : slot.attachment->shapes) {
      const Color c = slot.color * sh.color;
      switch (sh.kind) {
        case SkeletonShape::Kind::Polygon:
          svg << "<polygon points=\"" << SvgPoints(sh.points) << "\" " << SvgColor(c) << "/>";
          break;
        case SkeletonShape::Kind::Line: {
          std::string stroke = SvgColor(c);
          // The first four characters, "fill", become "stroke", and a fill-opacity is renamed as
          // well; otherwise a translucent line would come out opaque.
          stroke.replace(0, 4, "stroke");
          if (auto at = stroke.find("fill-opacity"); at != std::string::npos) stroke.replace(at, 12, "stroke-opacity");
          svg << "<polyline points=\"" << SvgPoints(sh.points) << "\" fill=\"none\" stroke-width=\"" << sh.width
              << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\" " << stroke << "/>";
          break;
        }
        case SkeletonShape::Kind::Circle:
          svg << "<circle cx=\"" << sh.center.x << "\" cy=\"" << sh.center.y << "\" r=\"" << sh.radius << "\" "
              << SvgColor(c) << "/>";
          break;
        case SkeletonShape::Kind::Ellipse:
          svg << "<ellipse cx=\"" << sh.center.x << "\" cy=\"" << sh.center.y << "\" rx=\"" << sh.radii.x
              << "\" ry=\"" << sh.radii.y << "\" " << SvgColor(c) << "/>";
          break;
        case SkeletonShape::Kind::Rect:
          svg << "<rect x=\"" << sh.rect.x << "\" y=\"" << sh.rect.y << "\" width=\"" << sh.rect.w << "\" height=\""
              << sh.rect.h << "\" rx=\"" << sh.radius << "\" " << SvgColor(c) << "/>";
          break;
        case SkeletonShape::Kind::Image:
          std::printf("an image attachment (%s) cannot go into the SVG\n", sh.image.c_str());
          // An image stops the export, and Icon turns the false into exit code 1.
          return false;
      }
    }
    svg << "</g>\n";
  }
  svg << "</g>\n</svg>\n";
  // False when the file could not be opened or a write before this point failed.
  return bool(svg);
}

// Poses one character, then either writes its shapes as SVG or draws it over the tile, averages
// the picture down and cuts the corners. The branch comes after posing, so both outputs share the
// same pose and frame. Returns 0 when written, 1 on a failure and 2 for bad arguments.
int Icon(int argc, char** argv) {
  const std::string out = argv[2];
  const int size = std::atoi(argv[3]);
  Rect frame{-0.55f, 0.55f, 1.45f, 1.45f};
  std::vector<Item> items;
  for (int i = 4; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--frame" && i + 4 < argc) {
      frame = {std::stof(argv[i + 1]), std::stof(argv[i + 2]), std::stof(argv[i + 3]), std::stof(argv[i + 4])};
      i += 4;
    } else {
      items.push_back(ParseItem(a));
    }
  }
  // atoi gives 0 for text that is not a number, so that is refused here too. A mistyped option was
  // parsed as an item and fails the check for exactly one.
  if (size < 8 || size > 4096 || items.size() != 1 || frame.w <= 0) return 2;
  // H is read but W decides: a frame of 1 by 2 becomes 1 by 1, keeping its lower left corner.
  frame.h = frame.w;  // icons are square
  Engine engine;
  auto& render = engine.System<RenderSystem>();
  // Drawn large and averaged down: small icons keep every shape, smoothed, as a big one has them.
  const int factor = std::max(1, (512 + size - 1) / size), big = size * factor;
  // The factor is 512 / size rounded up: size 48 gives 11 and a picture of 528 pixels, while sizes
  // from 512 up are drawn at their own size.
  render.SetRenderer(SdlRenderer::CreateOffscreen(big, big));
  if (!render.GetRenderer()) return 1;
  Node* camNode = engine.CreateNode("cam");
  camNode->SetLocalPosition(frame.Center());
  auto* cam = camNode->AddComponent<Camera>();
  // The orthographic size is half the visible height, so the view covers just the frame.
  cam->SetOrthographicSize(frame.h / 2);
  cam->SetBackgroundColor(Color::Hex(kRimColor));  // so the tile's soft edge blends into its rim
  Node* tile = engine.CreateNode("tile");
  auto* shape = tile->AddComponent<ShapeRenderer>();
  const float rim = frame.w * kRimWidth, corner = frame.w * kTileCorner;
  shape->AddRoundedRect(frame, corner, Color::Hex(kRimColor));
  shape->AddRoundedRect({frame.x + rim, frame.y + rim, frame.w - 2 * rim, frame.h - 2 * rim}, corner - rim,
                        Color::Hex(kTileColor));
  Node* n = engine.CreateNode(items[0].name);
  auto* view = n->AddComponent<SkeletonAnimation>();
  if (!view->SetSkeletonData(items[0].name)) {
    std::printf("cannot load %s\n", items[0].name.c_str());
    return 1;
  }
  if (!Pose(view, items[0])) return 1;
  if (std::filesystem::path(out).extension() == ".svg")
    return WriteSvg(out, view->Player().GetSkeleton(), frame, size) ? 0 : 1;
  engine.SetDrawEnabled(true);
  engine.Step(1.0f / 60);
  // The raster draws opaque frames: cut the tile's rounded outline into the alpha here, with a
  // one-pixel soft edge, so the desktop shows through the corners.
  const std::vector<uint32_t> drawn = render.GetRenderer()->ReadPixels();
  // The loops below index by big, so a picture of another size must not get past here.
  if (drawn.size() != size_t(big) * size_t(big)) return 1;
  std::vector<uint32_t> pixels(size_t(size) * size_t(size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      uint32_t sum[3] = {0, 0, 0};
      // Each output pixel is the mean of its own factor by factor block of drawn pixels.
      for (int dy = 0; dy < factor; ++dy)
        for (int dx = 0; dx < factor; ++dx) {
          const uint32_t p = drawn[size_t(y * factor + dy) * big + size_t(x * factor + dx)];
          // The shifts are 24, 16 and 8, so the lowest byte, the alpha, is left out of the sums.
          for (int c = 0; c < 3; ++c) sum[c] += (p >> (24 - 8 * c)) & 0xffu;
        }
      // Adding n / 2 rounds to the nearest value: with factor 2, a sum of 511 gives 513 / 4 = 128,
      // where plain division would give 127. The largest block, 64 by 64 at size 8, sums to about
      // a million, well within 32 bits.
      const uint32_t n = uint32_t(factor * factor);
      pixels[size_t(y) * size + x] =
          ((sum[0] + n / 2) / n) << 24 | ((sum[1] + n / 2) / n) << 16 | ((sum[2] + n / 2) / n) << 8 | 0xffu;
    }
  const float half = size / 2.0f, radius = size * kTileCorner;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // qx and qy measure from the centre of the nearest corner circle and are 0 along the
      // straight sides. At size 100 the radius is 18: pixel (0, 0) has 17.5 in both, a distance of
      // 24.7 and so coverage 0, while (50, 0) has 0 and 17.5 and gets 1.
      const float qx = std::max(std::fabs(x + 0.5f - half) - (half - radius), 0.0f);
      const float qy = std::max(std::fabs(y + 0.5f - half) - (half - radius), 0.0f);
      const float coverage = Clamp01(radius - std::sqrt(qx * qx + qy * qy) + 0.5f);
      uint32_t& p = pixels[size_t(y) * size + x];
      // Only the alpha byte is scaled; the colour under the soft edge stays as drawn.
      p = (p & 0xffffff00u) | uint32_t(std::lround(coverage * float(p & 0xffu)));
    }
  return SdlRenderer::SavePng(out, std::move(pixels), size, size) ? 0 : 1;
}

// Lays the items out in a grid, left to right and then down, each standing on a floor strip with a
// caption, and captures one frame. An item that cannot be loaded or posed ends the run with 1
// before anything is captured.
int Render(int argc, char** argv) {
  std::string out = argv[2];
  int cols = 4;
  float cellW = 2.6f, cellH = 2.6f, zoom = 1;
  std::vector<Item> items;
  for (int i = 3; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--cols" && i + 1 < argc) cols = std::stoi(argv[++i]);
    else if (a == "--cell" && i + 2 < argc) {
      cellW = std::stof(argv[++i]);
      cellH = std::stof(argv[++i]);
    } else if (a == "--zoom" && i + 1 < argc) zoom = std::stof(argv[++i]);
    else items.push_back(ParseItem(a));
  }
  if (items.empty()) return 2;
  // Rounds up, so a part-filled last row counts: 5 items in 4 columns give (5 + 3) / 4 = 2 rows.
  int rows = int((items.size() + cols - 1) / cols);
  float worldW = cols * cellW, worldH = rows * cellH;
  // One world unit is 100 pixels at zoom 1, so two rows of four default cells make about 1040 by
  // 520.
  int pxW = int(worldW * 100 * zoom), pxH = int(worldH * 100 * zoom);
  Engine engine;
  auto& render = engine.System<RenderSystem>();
  render.SetRenderer(SdlRenderer::CreateOffscreen(pxW, pxH));
  if (!render.GetRenderer()) return 1;
  Node* camNode = engine.CreateNode("cam");
  // The grid starts at the origin and grows right and down, which puts its centre at a negative y.
  camNode->SetLocalPosition({worldW / 2, -worldH / 2});
  auto* cam = camNode->AddComponent<Camera>();
  cam->SetOrthographicSize(worldH / 2);
  cam->SetBackgroundColor(Color::Hex(0x8fb7d9));
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& it = items[i];
    // Item 5 in 4 columns sits in column 1, row 1: cx is 1.5 * 2.6 = 3.9 and top is -2.6. The cast
    // comes before the minus because i is unsigned.
    float cx = (float(i % cols) + 0.5f) * cellW, top = -float(i / cols) * cellH;
    Node* floor = engine.CreateNode("floor");
    floor->SetLocalPosition({cx, top - cellH + 0.35f});
    auto* shape = floor->AddComponent<ShapeRenderer>();
    // The strip reaches from -0.35 up to 0, so its surface lies at the node's own height, where
    // the character's node is placed as well. The inset of 0.05 on each side leaves a gap between
    // neighbours.
    shape->AddRect({-cellW / 2 + 0.05f, -0.35f, cellW - 0.1f, 0.35f}, Color::Hex(0x6b4f3a));
    shape->AddRect({-cellW / 2 + 0.05f, -0.05f, cellW - 0.1f, 0.05f}, Color::Hex(0x8a6a4e));
    Node* n = engine.CreateNode(it.name);
    n->SetLocalPosition({cx, top - cellH + 0.35f});
    auto* view = n->AddComponent<SkeletonAnimation>();
    if (!view->SetSkeletonData(it.name)) {
      std::printf("cannot load %s\n", it.name.c_str());
      return 1;
    }
    if (!Pose(view, it)) return 1;
    Node* label = engine.CreateNode("label");
    label->SetLocalPosition({cx, top - cellH + 0.15f});
    auto* text = label->AddComponent<TextRenderer>();
    std::string caption = it.name + (it.animation.empty() ? "" : " " + it.animation);
    // Only the last skin is named, the one that wins over those before it.
    if (!it.skins.empty()) caption += " " + it.skins.back();
    text->SetText(caption);
    text->SetBox({-cellW / 2, -0.12f, cellW, 0.24f});
    text->Options().size = 0.16f;
  }
  // The request has to come before the step, whose frame is the one captured.
  engine.RequestScreenshot(out);
  engine.Step(1.0f / 60);
  return std::filesystem::exists(out) ? 0 : 1;
}

}  // namespace

// The argument counts guard the commands: Render reads argv[2], and Icon argv[2] and argv[3],
// without checking again. The executable path is set first, before check looks up its default
// folder through Paths.
int main(int argc, char** argv) {
  kb::Paths::SetExecutablePath(argv[0]);
  if (argc >= 2 && std::string(argv[1]) == "check")
    return Check(argc >= 3 ? argv[2] : kb::Paths::Asset("skeletons"));
  if (argc >= 4 && std::string(argv[1]) == "render") return Render(argc, argv);
  if (argc >= 5 && std::string(argv[1]) == "icon") return Icon(argc, argv);
  std::printf(
      "usage: keepbreaker-skeletons check [DIR]\n"
      "       keepbreaker-skeletons render OUT.png [--cols N] [--cell W H] [--zoom Z] "
      "NAME[:ANIM[@SECONDS]][+SKIN,...]...\n"
      "       keepbreaker-skeletons icon OUT.png|OUT.svg SIZE [--frame X Y W H] NAME[:ANIM[@SECONDS]][+SKIN,...]\n");
  return 2;
}
