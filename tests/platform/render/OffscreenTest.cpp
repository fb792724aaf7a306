/*
 * Draws frames without a window and checks the pixels that come back. The first two tests go the
 * whole way from nodes and a camera through the render system, while the last two drive the
 * renderer directly, between BeginFrame and EndFrame. Pixels are read after the frame has ended,
 * as one 0xRRGGBBAA value each, row by row from the top.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/ShapeRenderer.h"
#include "support/TempDir.h"

namespace kb {
namespace {

// Screen points count y upwards from the bottom and the pixel rows run downwards, so y is flipped.
// The point must lie on the screen, with y above 0, or the index falls outside the buffer.
uint32_t PixelAt(const std::vector<uint32_t>& px, Vec2 screen) {
  int x = int(screen.x), y = int(Screen::Height() - screen.y);
  return px[size_t(y) * size_t(Screen::Width()) + size_t(x)];
}

TEST(Offscreen, ShapesAndTextLandWhereTheCameraPutsThem) {
  Engine engine;
  auto& render = engine.System<RenderSystem>();
  render.SetRenderer(SdlRenderer::CreateOffscreen());
  ASSERT_NE(render.GetRenderer(), nullptr);

  Node* camNode = engine.CreateNode("cam");
  auto* cam = camNode->AddComponent<Camera>();
  cam->SetBackgroundColor(Color::Black());

  Node* box = engine.CreateNode("box");
  box->SetLocalPosition({-2, 3});
  box->AddComponent<ShapeRenderer>()->AddRect({-1, -1, 2, 2}, Color(1, 0, 0));
  Node* disc = engine.CreateNode("disc");
  disc->SetLocalPosition({2, -3});
  disc->AddComponent<ShapeRenderer>()->AddCircle({0, 0}, 1, Color(0, 0, 1));
  Node* label = engine.CreateNode("label");
  label->SetLocalPosition({0, -7});
  auto* text = label->AddComponent<TextRenderer>();
  text->SetText("Level 1");
  text->Options().size = 1;

  test::TempDir dir;
  std::string shot = dir.File("shot.png");
  // Asked for before the step, so that the frame drawn in that step is the one written to the
  // file.
  engine.RequestScreenshot(shot);
  engine.Step(1.0f / 60);

  std::vector<uint32_t> px = render.GetRenderer()->ReadPixels();
  ASSERT_EQ(px.size(), 1080u * 1920u);
  EXPECT_EQ(PixelAt(px, cam->WorldToScreenPoint({-2, 3})), 0xff0000ffu);
  EXPECT_EQ(PixelAt(px, cam->WorldToScreenPoint({2, -3})), 0x0000ffffu);
  // The box covers x -3 to -1 and the disc x 1 to 3, so this point shows only the background.
  EXPECT_EQ(PixelAt(px, cam->WorldToScreenPoint({4, 6})), 0x000000ffu);
  // The label drew something light somewhere in its box.
  bool textSeen = false;
  // Tries points 0.02 units apart, as the exact place of the glyphs is not fixed here. The shift
  // by 24 leaves the red byte, which is 0 on the black background, and one value above 0x80 ends
  // both loops.
  for (float x = -2; x < 2 && !textSeen; x += 0.02f)
    for (float y = -7.4f; y < -6.6f && !textSeen; y += 0.02f)
      textSeen = (PixelAt(px, cam->WorldToScreenPoint({x, y})) >> 24) > 0x80;
  EXPECT_TRUE(textSeen);

  SDL_Surface* png = IMG_Load(shot.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 1080);
  EXPECT_EQ(png->h, 1920);
  SDL_FreeSurface(png);
}

TEST(Offscreen, SortingOrderDecidesWhatIsOnTop) {
  Engine engine;
  auto& render = engine.System<RenderSystem>();
  render.SetRenderer(SdlRenderer::CreateOffscreen(64, 64));
  auto* cam = engine.CreateNode("cam")->AddComponent<Camera>();
  cam->SetOrthographicSize(1);
  // The green shape is created first but has the higher order, so drawing in order of creation
  // would leave red on top and fail the test.
  auto* top = engine.CreateNode("top")->AddComponent<ShapeRenderer>();
  top->AddRect({-1, -1, 2, 2}, Color(0, 1, 0));
  top->SetSortingOrder(5);
  auto* below = engine.CreateNode("below")->AddComponent<ShapeRenderer>();
  below->AddRect({-1, -1, 2, 2}, Color(1, 0, 0));
  engine.SetDrawEnabled(true);
  engine.Step(1.0f / 60);
  std::vector<uint32_t> px = render.GetRenderer()->ReadPixels();
  EXPECT_EQ(px[32 * 64 + 32], 0x00ff00ffu);
  // Both shapes count as drawn, although green covers red completely.
  EXPECT_EQ(render.LastDrawCount(), 2u);
}

TEST(Offscreen, WhatSdlDrewInOneFrameIsGoneWhenTheNextFrameDrawsWithoutIt) {
  // A textured triangle that is no rectangle goes through SDL's own drawing; the rows under it
  // must be written again in the next frame, though their shapes are the same.
  test::TempDir dir;
  SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(white, nullptr);
  SDL_FillRect(white, nullptr, 0xffffffffu);
  ASSERT_EQ(IMG_SavePNG(white, dir.File("white.png").c_str()), 0);
  SDL_FreeSurface(white);
  auto renderer = SdlRenderer::CreateOffscreen(32, 32);
  ASSERT_NE(renderer, nullptr);
  TextureId tex = renderer->LoadTexture(dir.File("white.png"));
  // Texture 0 stands for no texture in the backdrop's call below, so a loaded one must have
  // another id.
  ASSERT_NE(tex, 0);
  const Color grey(0.5f, 0.5f, 0.5f);
  const Vertex backdrop[6] = {{{0, 0}, grey, {}},   {{32, 0}, grey, {}},  {{32, 32}, grey, {}},
                              {{0, 0}, grey, {}},   {{32, 32}, grey, {}}, {{0, 32}, grey, {}}};
  const Vertex triangle[3] = {{{4, 4}, Color::White(), {0, 0}}, {{28, 4}, Color::White(), {1, 0}},
                              {{16, 28}, Color::White(), {0.5f, 1}}};
  // The frame with the triangle comes first; the second repeats the same backdrop and must not
  // show what was left at the centre. That pixel, (16, 16), lies inside the triangle, and a grey
  // of 0.5 reads back as 0x80.
  for (bool withTriangle : {true, false}) {
    renderer->BeginFrame(Color::Black());
    renderer->DrawTriangles(backdrop, 6, 0);
    if (withTriangle) renderer->DrawTriangles(triangle, 3, tex);
    renderer->EndFrame();
    const uint32_t centre = renderer->ReadPixels()[16 * 32 + 16];
    EXPECT_EQ(centre, withTriangle ? 0xffffffffu : 0x808080ffu) << (withTriangle ? "with" : "without") << " the triangle";
  }
}

TEST(Offscreen, TranslucentOutlinesBlendEachPixelOnce) {
  // Where an outline's sides meet, no pixel may get the colour twice: over black, a half-white
  // line leaves one grey, corners and curves included.
  auto r = SdlRenderer::CreateOffscreen(400, 400);
  ASSERT_TRUE(r);
  r->BeginFrame(Color::Black());
  // Turns y upwards: a point at y 20 lands 380 pixels below the top.
  Painter p(*r, Affine{1, 0, 0, -1, 0, 400});
  const Color half(1, 1, 1, 0.5f);
  p.OutlineRect({20, 20, 150, 100}, 9, half);
  p.OutlineRoundedRect({200, 20, 170, 120}, 40, 12, half);
  p.OutlineCircle({110, 270}, 80, 10, half);
  p.OutlineRoundedRect({220, 200, 150, 150}, 75, 7, half);  // round all the way
  r->EndFrame();
  // Half white over black gives a grey of 0.5, and a second coat on the same pixel would give
  // 0.75, a third colour in the set. The four outlines are placed apart, so only an outline
  // meeting itself could cause that.
  std::set<uint32_t> colours;
  for (uint32_t px : r->ReadPixels()) colours.insert(px);
  EXPECT_EQ(colours.size(), 2u) << "black and one grey";
}

}  // namespace
}  // namespace kb
