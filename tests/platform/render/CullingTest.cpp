// What the painter and the render system leave out: shapes wholly outside the view, and shapes
// wholly under what a later drawable covers. Anything partly visible must still be drawn.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/ShapeRenderer.h"

namespace kb {
namespace {

constexpr int kSize = 64;
constexpr uint32_t kRed = 0xff0000ffu;  // ReadPixels: 0xRRGGBBAA
constexpr uint32_t kBlack = 0x000000ffu;

struct Canvas {
  Canvas() : renderer(SdlRenderer::CreateOffscreen(kSize, kSize)) {}
  // Draws with a painter whose local units are target pixels, then reads the frame.
  std::vector<uint32_t> Draw(const std::function<void(Painter&)>& paint) {
    renderer->BeginFrame(Color::Black());
    Painter p(*renderer, Affine{});
    paint(p);
    renderer->EndFrame();
    return renderer->ReadPixels();
  }
  std::unique_ptr<SdlRenderer> renderer;
};

uint32_t At(const std::vector<uint32_t>& px, int x, int y) { return px[size_t(y * kSize + x)]; }

int CountRed(const std::vector<uint32_t>& px) {
  int n = 0;
  for (uint32_t p : px) n += p == kRed;
  return n;
}

struct ShapeCase {
  const char* name;
  std::function<void(Painter&, Vec2 at)> draw;  // a shape about 10 pixels across around `at`
};

const std::vector<ShapeCase>& Shapes() {
  static const std::vector<ShapeCase> cases = {
      {"rect", [](Painter& p, Vec2 c) { p.FillRect({c.x - 5, c.y - 5, 10, 10}, Color(1, 0, 0)); }},
      {"rounded rect", [](Painter& p, Vec2 c) { p.FillRoundedRect({c.x - 5, c.y - 5, 10, 10}, 3, Color(1, 0, 0)); }},
      {"circle", [](Painter& p, Vec2 c) { p.FillCircle(c, 5, Color(1, 0, 0)); }},
      {"ellipse", [](Painter& p, Vec2 c) { p.FillEllipse(c, {6, 5}, Color(1, 0, 0)); }},
      {"polygon", [](Painter& p, Vec2 c) { p.FillPolygon({{c.x - 5, c.y - 5}, {c.x + 5, c.y - 5}, {c.x, c.y + 5}}, Color(1, 0, 0)); }},
      {"line", [](Painter& p, Vec2 c) { p.Line({c.x - 5, c.y - 5}, {c.x + 5, c.y + 5}, 3, Color(1, 0, 0)); }},
      {"circle outline", [](Painter& p, Vec2 c) { p.OutlineCircle(c, 4, 2, Color(1, 0, 0)); }},
      {"rounded outline", [](Painter& p, Vec2 c) { p.OutlineRoundedRect({c.x - 5, c.y - 5, 10, 10}, 3, 2, Color(1, 0, 0)); }},
  };
  return cases;
}

TEST(Culling, ShapesReachingIntoTheViewAreDrawnAndOnlyThoseWhollyOutsideAreLeftOut) {
  Canvas canvas;
  ASSERT_NE(canvas.renderer, nullptr);
  for (const ShapeCase& s : Shapes()) {
    SCOPED_TRACE(s.name);
    // Across each edge of the target, a pixel or two of the shape inside it.
    for (Vec2 at : {Vec2{-3, 32}, Vec2{kSize + 3.0f, 32}, Vec2{32, -3}, Vec2{32, kSize + 3.0f}}) {
      std::vector<uint32_t> px = canvas.Draw([&](Painter& p) { s.draw(p, at); });
      EXPECT_GT(CountRed(px), 0) << "at " << at.x << "," << at.y;
    }
    // Wholly outside: nothing.
    EXPECT_EQ(CountRed(canvas.Draw([&](Painter& p) { s.draw(p, {-20, 32}); })), 0);
    // A narrowed view (a clip) counts as the edge: the shape across it is still drawn.
    std::vector<uint32_t> px = canvas.Draw([&](Painter& p) {
      p.SetView({20, 20, 24, 24});
      s.draw(p, {17, 32});
    });
    EXPECT_GT(CountRed(px), 0);
  }
}

TEST(Culling, OnlyShapesWhollyUnderAnOccluderAreLeftOut) {
  Canvas canvas;
  ASSERT_NE(canvas.renderer, nullptr);
  // The occluder draws nothing here, so what was left out stays black.
  const Rect occluder{16, 16, 32, 32};
  for (const ShapeCase& s : Shapes()) {
    SCOPED_TRACE(s.name);
    std::vector<uint32_t> px = canvas.Draw([&](Painter& p) {
      p.SetOccluders(&occluder, 1);
      s.draw(p, {32, 32});
    });
    EXPECT_EQ(CountRed(px), 0);
    // Across the occluder's edge: drawn on both sides of it.
    px = canvas.Draw([&](Painter& p) {
      p.SetOccluders(&occluder, 1);
      s.draw(p, {17, 32});
    });
    EXPECT_GT(CountRed(px), 0);
    bool outside = false;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < 16; ++x) outside = outside || At(px, x, y) == kRed;
    EXPECT_TRUE(outside);
  }
}

TEST(Culling, RoundOutlinesFollowTheirSize) {
  // Outlines come from tables per step count: each size must still get its own outline.
  Canvas canvas;
  ASSERT_NE(canvas.renderer, nullptr);
  for (float r : {3.0f, 9.0f, 20.0f, 9.0f}) {
    SCOPED_TRACE(r);
    std::vector<uint32_t> px = canvas.Draw([&](Painter& p) { p.FillCircle({32, 32}, r, Color(1, 0, 0)); });
    EXPECT_EQ(At(px, 32 + int(r) - 2, 32), kRed);
    EXPECT_EQ(At(px, 32 + int(r) + 2, 32), kBlack);
    px = canvas.Draw([&](Painter& p) { p.FillRoundedRect({32 - r, 32 - r, 2 * r, 2 * r}, r / 2, Color(1, 0, 0)); });
    EXPECT_EQ(At(px, 32 - int(r) + 1, 32), kRed);
    EXPECT_EQ(At(px, 32 - int(r) - 2, 32), kBlack);
  }
}

// Claims a rectangle of its node as opaque but draws nothing, so what it hides is seen missing.
class Claim : public Drawable {
 public:
  Rect area{-1, -1, 2, 2};
  void Draw(Painter&) override {}
  bool OpaqueArea(Rect* local) const override {
    *local = area;
    return true;
  }
};

TEST(Culling, ADrawableHidesOnlyWhatIsDrawnBeforeItAndWhollyInsideItsOpaqueArea) {
  Engine engine;
  auto& render = engine.System<RenderSystem>();
  render.SetRenderer(SdlRenderer::CreateOffscreen());
  ASSERT_NE(render.GetRenderer(), nullptr);
  engine.SetDrawEnabled(true);
  auto* cam = engine.CreateNode("cam")->AddComponent<Camera>();
  cam->SetBackgroundColor(Color::Black());
  auto pixel = [&](const std::vector<uint32_t>& px, Vec2 world) {
    Vec2 s = cam->WorldToScreenPoint(world);
    return px[size_t(int(1920 - s.y)) * 1080 + size_t(int(s.x))];
  };
  auto shape = [&](const char* name, Rect r, int order) {
    auto* sr = engine.CreateNode(name)->AddComponent<ShapeRenderer>();
    sr->AddRect(r, Color(1, 0, 0));
    sr->SetSortingOrder(order);
    return sr;
  };
  shape("inside", {-0.5f, -0.5f, 1, 1}, 0);
  shape("across", {0.5f, 3, 2, 1}, 0);   // half out of the claim at (0, 3)
  shape("after", {-0.4f, 2.6f, 0.8f, 0.8f}, 2);  // inside the claim, drawn after it
  Node* claimNode = engine.CreateNode("claim");
  auto* claim = claimNode->AddComponent<Claim>();
  claim->SetSortingOrder(1);

  engine.Step(1.0f / 60);
  std::vector<uint32_t> px = render.GetRenderer()->ReadPixels();
  EXPECT_EQ(pixel(px, {0, 0}), kBlack);  // hidden: under the claim
  EXPECT_EQ(pixel(px, {2.25f, 3.5f}), kRed);

  // The claim follows its node. Moved up, it covers part of "across" only, which is drawn whole,
  // and "after", drawn after it; "inside" shows again.
  claimNode->SetLocalPosition({0, 3});
  engine.Step(1.0f / 60);
  px = render.GetRenderer()->ReadPixels();
  EXPECT_EQ(pixel(px, {0, 0}), kRed);
  EXPECT_EQ(pixel(px, {0.75f, 3.5f}), kRed);
  EXPECT_EQ(pixel(px, {2.25f, 3.5f}), kRed);
  EXPECT_EQ(pixel(px, {0, 3}), kRed);

  // Grown over "across" whole, it hides it; a faded group around it makes no claim.
  claim->area = {-3, -3, 6, 6};
  engine.Step(1.0f / 60);
  px = render.GetRenderer()->ReadPixels();
  EXPECT_EQ(pixel(px, {2.25f, 3.5f}), kBlack);
  EXPECT_EQ(pixel(px, {0, 3}), kRed);  // "after"
  claimNode->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  engine.Step(1.0f / 60);
  px = render.GetRenderer()->ReadPixels();
  EXPECT_EQ(pixel(px, {2.25f, 3.5f}), kRed);
}

}  // namespace
}  // namespace kb
