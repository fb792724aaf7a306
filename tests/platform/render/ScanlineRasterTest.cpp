#include "platform/render/ScanlineRaster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kb {
namespace {

constexpr uint32_t kBack = 0xff000000u;  // opaque black

struct Target {
  explicit Target(int w = 16, int h = 16) : w(w), h(h), px(size_t(w * h), 0x12345678u) {
    raster.SetTarget(px.data(), w, h, w);
    raster.Clear(kBack);
  }
  uint32_t At(int x, int y) {
    raster.FlushAll();
    return px[size_t(y * w + x)];
  }
  int Count(uint32_t c) {
    raster.FlushAll();
    int n = 0;
    for (uint32_t p : px) n += p == c;
    return n;
  }
  int w, h;
  std::vector<uint32_t> px;
  ScanlineRaster raster;
};

std::vector<Vertex> Tris(std::initializer_list<Vec2> pts) {
  std::vector<Vertex> v;
  for (Vec2 p : pts) v.push_back({p, Color::White(), {}});
  return v;
}

// A fan around (8, 8) of n triangles, radius r.
std::vector<Vertex> Fan(int n, float r) {
  std::vector<Vertex> v;
  for (int i = 0; i < n; ++i) {
    float a0 = 2 * kPi * i / n, a1 = 2 * kPi * (i + 1) / n;
    for (Vec2 p : {Vec2{8, 8}, Vec2{8 + r * std::cos(a0), 8 + r * std::sin(a0)}, Vec2{8 + r * std::cos(a1), 8 + r * std::sin(a1)}})
      v.push_back({p, Color::White(), {}});
  }
  return v;
}

TEST(ScanlineRaster, TrianglesCoverThePixelsWhoseCentresAreInside) {
  struct Case {
    const char* name;
    std::vector<Vertex> tris;
    int pixels;  // of the fill colour
    std::vector<std::pair<int, int>> inside, outside;
  };
  const std::vector<Case> cases = {
      {"quad as two triangles", Tris({{2, 3}, {6, 3}, {6, 5}, {2, 3}, {6, 5}, {2, 5}}), 8, {{2, 3}, {5, 4}}, {{6, 3}, {2, 5}, {1, 3}}},
      // Centres on the long edge belong to the shape right of it.
      {"right triangle", Tris({{0, 0}, {4, 0}, {0, 4}}), 6, {{0, 0}, {2, 0}, {0, 2}}, {{3, 0}, {1, 2}, {0, 3}}},
      {"fractional vertices snap down", Tris({{2.9f, 3.9f}, {6.5f, 3.2f}, {6.99f, 5.7f}, {2.9f, 3.9f}, {6.99f, 5.7f}, {2.1f, 5.4f}}), 8, {{2, 3}}, {{6, 3}}},
      {"no area", Tris({{1, 1}, {5, 5}, {9, 9}}), 0, {}, {{3, 3}}},
      {"a point", Tris({{4, 4}, {4, 4}, {4, 4}}), 0, {}, {{4, 4}}},
      {"thinner than a pixel centre", Tris({{2, 2}, {12, 2.4f}, {2, 2.8f}}), 0, {}, {{3, 2}}},
      {"not a number", Tris({{NAN, 1}, {5, 5}, {1, 9}}), 0, {}, {}},
      {"partial trailing triangle ignored", Tris({{0, 0}, {4, 0}}), 0, {}, {{0, 0}}},
      {"far outside on every side", Tris({{-1e9f, -1e9f}, {1e9f, -1e9f}, {0, -5}}), 0, {}, {{8, 0}}},
      {"huge, covering everything", Tris({{-1e9f, -1e9f}, {1e9f, -1e9f}, {0, 1e9f}}), 256, {{0, 0}, {15, 15}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Target t;
    t.raster.FillTriangles(c.tris.data(), int(c.tris.size()), 0xffffffffu);
    EXPECT_EQ(t.Count(0xffffffffu), c.pixels);
    EXPECT_EQ(t.Count(kBack) + c.pixels, 256) << "the rest is the clear colour";
    for (auto [x, y] : c.inside) EXPECT_EQ(t.At(x, y), 0xffffffffu) << x << "," << y;
    for (auto [x, y] : c.outside) EXPECT_EQ(t.At(x, y), kBack) << x << "," << y;
  }
}

TEST(ScanlineRaster, TranslucentFanBlendsEveryPixelOnceAndMatchesItsPolygon) {
  // Half-transparent white over black: seams blended twice would come out lighter, gaps black.
  const uint32_t half = 0x80ffffffu;
  std::vector<Vertex> fan = Fan(24, 6.3f);
  Target a;
  a.raster.FillTriangles(fan.data(), int(fan.size()), half);
  std::vector<Vec2> outline;
  for (size_t i = 1; i < fan.size(); i += 3) outline.push_back(fan[i].position);
  Target b;
  b.raster.FillPolygon(outline.data(), int(outline.size()), half);
  a.raster.FlushAll();
  b.raster.FlushAll();
  uint32_t once = a.At(8, 8);
  EXPECT_NE(once, kBack);
  int covered = 0;
  for (uint32_t p : a.px) {
    EXPECT_TRUE(p == kBack || p == once) << std::hex << p;
    covered += p == once;
  }
  EXPECT_NEAR(covered, kPi * 6.3f * 6.3f, 15);
  EXPECT_EQ(a.px, b.px) << "the fan and its outline fill the same pixels";
  EXPECT_EQ(once >> 24, 0xffu) << "the frame stays opaque";
  EXPECT_NEAR(int((once >> 16) & 0xff), 128, 2);
}

TEST(ScanlineRaster, ConcaveAndCrossingPolygonsFollowTheNonzeroRule) {
  Target t;
  // An L shape: the notch at the top right stays empty.
  std::vector<Vec2> l = {{1, 1}, {5, 1}, {5, 3}, {3, 3}, {3, 5}, {1, 5}};
  t.raster.FillPolygon(l.data(), int(l.size()), 0xff00ff00u);
  EXPECT_EQ(t.Count(0xff00ff00u), 12);
  EXPECT_EQ(t.At(4, 4), kBack);
  // A pentagram: nonzero fills its middle too.
  std::vector<Vec2> star;
  for (int i = 0; i < 5; ++i) {
    float a = kPi / 2 + 4 * kPi * i / 5;
    star.push_back({10.5f + 5 * std::cos(a), 10.5f + 5 * std::sin(a)});
  }
  t.raster.FillPolygon(star.data(), int(star.size()), 0xffff0000u);
  EXPECT_EQ(t.At(10, 10), 0xffff0000u);
}

TEST(ScanlineRaster, ClipAndTargetBoundTheDrawing) {
  Target t;
  ScanlineRaster::Box clip{4, 5, 10, 9};
  t.raster.SetClip(&clip);
  std::vector<Vertex> all = Tris({{-50, -50}, {80, -50}, {80, 80}, {-50, -50}, {80, 80}, {-50, 80}});
  t.raster.FillTriangles(all.data(), int(all.size()), 0xffff0000u);
  std::vector<Vec2> tri = {{-20, -20}, {40, -20}, {-20, 40}};
  t.raster.FillPolygon(tri.data(), 3, 0x80ffffffu);
  EXPECT_EQ(t.Count(kBack), 256 - 24);
  EXPECT_EQ(t.At(4, 5) >> 16 & 0xff, 0xffu);
  EXPECT_EQ(t.At(9, 8) >> 16 & 0xff, 0xffu);
  EXPECT_EQ(t.At(10, 8), kBack);
  EXPECT_EQ(t.At(4, 9), kBack);
  ScanlineRaster::Box empty{3, 3, 3, 8};
  t.raster.SetClip(&empty);
  t.raster.FillTriangles(all.data(), int(all.size()), 0xff0000ffu);
  EXPECT_EQ(t.Count(0xff0000ffu), 0);
}

TEST(ScanlineRaster, LaterOpaqueShapesHideEarlierOnesAndTranslucentOnesBlendInOrder) {
  Target t(8, 2);
  std::vector<Vertex> left = Tris({{0, 0}, {4, 0}, {4, 2}, {0, 0}, {4, 2}, {0, 2}});
  std::vector<Vertex> all = Tris({{0, 0}, {8, 0}, {8, 2}, {0, 0}, {8, 2}, {0, 2}});
  t.raster.FillTriangles(all.data(), 6, 0xff0000ffu);   // blue backdrop
  t.raster.FillTriangles(left.data(), 6, 0x80ff0000u);  // red veil on the left
  t.raster.FillTriangles(left.data(), 6, 0xff00ff00u);  // opaque green over the veil
  t.raster.FillTriangles(all.data(), 6, 0x40ffffffu);   // light veil over all
  uint32_t onGreen = t.At(1, 1), onBlue = t.At(6, 1);
  EXPECT_NEAR(int(onGreen >> 8 & 0xff), 0xff, 1);
  EXPECT_EQ(onGreen >> 16 & 0xff, onGreen & 0xff) << "no red from the hidden veil";
  EXPECT_NEAR(int(onBlue & 0xff), 0xff, 1);
  EXPECT_NEAR(int(onBlue >> 16 & 0xff), 0x40, 2);
  // Rows never drawn on after the clear hold the clear colour.
  Target u(4, 4);
  EXPECT_EQ(u.Count(kBack), 16);
}

TEST(ScanlineRaster, CrowdedRowsGiveThePixelsOfShapesDrawnOneAtATime) {
  // Hundreds of overlapping strips on the same rows, opaque and translucent, against the same
  // strips each written out before the next is drawn.
  Target crowded(64, 3), oneByOne(64, 3);
  for (int i = 0; i < 300; ++i) {
    float x0 = float((i * 7) % 60), x1 = x0 + float(1 + (i * 13) % 9);
    std::vector<Vertex> strip = Tris({{x0, 0}, {x1, 0}, {x1, 3}, {x0, 0}, {x1, 3}, {x0, 3}});
    uint32_t argb = (i % 3 ? 0xff000000u : 0x60000000u) | (uint32_t(i) * 2654435761u & 0x00ffffffu);
    crowded.raster.FillTriangles(strip.data(), 6, argb);
    oneByOne.raster.FillTriangles(strip.data(), 6, argb);
    oneByOne.raster.FlushAll();
  }
  crowded.raster.FlushAll();
  oneByOne.raster.FlushAll();
  EXPECT_EQ(crowded.px, oneByOne.px);
}

std::vector<Vertex> Quad(float x0, float y0, float x1, float y1) {
  return Tris({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}});
}

TEST(ScanlineRaster, FramesThatReuseUnchangedRowsMatchFramesDrawnInFull) {
  // Frames of a few scenes in a changing order, with rows written in the middle of a frame and
  // images drawn at once now and then, against the same frames with every row written each time.
  const int w = 40, h = 24;
  const std::vector<uint32_t> img(6 * 4, 0xc0ff8000u);
  auto scene = [&](Target& t, int variant, int frame) {
    t.raster.Clear(0x102030u);
    t.raster.FillTriangles(Quad(0, 0, float(w), 10).data(), 6, 0xff336699u);  // a backdrop over the clear
    t.raster.FillTriangles(Quad(4, 2, 30, 20).data(), 6, 0xff999999u);
    if (variant == 1) t.raster.FillTriangles(Quad(8, 5, 14, 16).data(), 6, 0xffcc3333u);  // a figure that comes and goes
    if (variant == 2) t.raster.FillTriangles(Quad(9, 5, 15, 16).data(), 6, 0x80cc3333u);
    if (frame % 5 == 3) t.raster.FlushRows(4, 9);
    if (frame % 7 == 5) t.raster.DrawImage(img.data(), 6, 4, 6, {20, 12}, {32, 20}, {0, 0}, {1, 1}, 0xffffffffu);
    t.raster.FillTriangles(Quad(2, 18, 38, 22).data(), 6, 0x60ffffffu);
    t.raster.FlushAll(true);
  };
  Target reused(w, h), full(w, h);
  full.raster.SetReuseUnchangedRows(false);
  const int order[] = {0, 0, 1, 1, 1, 2, 0, 2, 2, 1, 0, 0, 0, 1, 2, 2, 0, 1, 1, 0};
  for (int frame = 0; frame < int(std::size(order)); ++frame) {
    SCOPED_TRACE(frame);
    scene(reused, order[frame], frame);
    scene(full, order[frame], frame);
    ASSERT_EQ(reused.px, full.px);
  }
}

TEST(ScanlineRaster, UnchangedRowsAreLeftAsTheyAreUnlessSomeoneElseDrewOnThem) {
  Target t(8, 4);
  auto frame = [&] {
    t.raster.Clear(0x000000u);
    t.raster.FillTriangles(Quad(2, 0, 6, 4).data(), 6, 0xff00ff00u);
    t.raster.FlushAll(true);
  };
  frame();
  t.px[1 * 8 + 3] = 0xffabcdefu;  // a mark in row 1, which the next frame draws the same
  t.px[2 * 8 + 3] = 0xffabcdefu;  // and in row 2, which someone else says they drew on
  t.raster.Invalidate(2, 3);
  frame();
  EXPECT_EQ(t.px[1 * 8 + 3], 0xffabcdefu) << "an unchanged row is not written again";
  EXPECT_EQ(t.px[2 * 8 + 3], 0xff00ff00u) << "an invalidated row is written";
  // Text and images are read again each time: their pixels may have changed under the same name.
  std::vector<uint32_t> img(2 * 2, 0xffff0000u);
  const ScanlineRaster::ImageRuns runs = ScanlineRaster::MakeRuns(img.data(), 2, 2, 2);
  for (uint32_t colour : {0xffff0000u, 0xff0000ffu}) {
    std::fill(img.begin(), img.end(), colour);
    t.raster.Clear(0x000000u);
    t.raster.DrawImage(img.data(), 2, 2, 2, {0, 0}, {2, 2}, {0, 0}, {1, 1}, 0xffffffffu, &runs);
    t.raster.FlushAll(true);
    EXPECT_EQ(t.px[0], colour);
  }
  // Unless their owner says they keep their pixels: then an unchanged image row stays too, and
  // the frame reports no changed rows.
  t.raster.SetImagesKeepTheirPixels(true);
  t.raster.TakeChangedRows();  // what the frames above changed
  auto drawImage = [&] {
    t.raster.Clear(0x000000u);
    t.raster.DrawImage(img.data(), 2, 2, 2, {0, 0}, {2, 2}, {0, 0}, {1, 1}, 0xffffffffu, &runs);
    t.raster.FlushAll(true);
    return t.raster.TakeChangedRows();
  };
  ScanlineRaster::Rows changed = drawImage();
  EXPECT_EQ(changed.first, 0);
  EXPECT_EQ(changed.end, 2);
  t.px[3] = 0xffabcdefu;
  changed = drawImage();
  EXPECT_EQ(changed.first, changed.end) << "nothing changed";
  EXPECT_EQ(t.px[3], 0xffabcdefu) << "the second frame left row 0 as it was";
}

TEST(ScanlineRaster, ImagesAreTintedAndBlendedAtTheirPlace) {
  Target t(8, 8);
  // A 2x2 image: opaque white, transparent, half-transparent white, opaque red.
  std::vector<uint32_t> img = {0xffffffffu, 0x00ffffffu, 0x80ffffffu, 0xffff0000u};
  t.raster.DrawImage(img.data(), 2, 2, 2, {2, 2}, {6, 6}, {0, 0}, {1, 1}, 0xffffff00u);
  EXPECT_EQ(t.At(2, 2), 0xffffff00u);  // white tinted yellow
  EXPECT_EQ(t.At(3, 3), 0xffffff00u);  // each texel covers 2x2 pixels
  EXPECT_EQ(t.At(4, 2), kBack);        // transparent
  EXPECT_NEAR(int(t.At(2, 4) >> 8 & 0xff), 0x80, 2);
  EXPECT_EQ(t.At(2, 4) & 0xff, 0u);
  EXPECT_EQ(t.At(5, 5), 0xffff0000u);  // red stays red under yellow
  EXPECT_EQ(t.At(6, 6), kBack);
  // Flipped uv reads it mirrored; drawn after queued shapes, it lands over them.
  std::vector<Vertex> all = Tris({{0, 0}, {8, 0}, {8, 8}, {0, 0}, {8, 8}, {0, 8}});
  t.raster.FillTriangles(all.data(), 6, 0xff0000ffu);
  t.raster.DrawImage(img.data(), 2, 2, 2, {0, 0}, {2, 2}, {1, 0}, {0, 1}, 0xffffffffu);
  EXPECT_EQ(t.At(1, 0), 0xffffffffu);
  EXPECT_EQ(t.At(0, 0), 0xff0000ffu);
}

TEST(ScanlineRaster, ImagesDrawnThroughTheirRunsMatchTheImageItselfUnderLaterShapes) {
  // Transparent, opaque white, partly transparent and coloured pixels, as text and art have.
  const int w = 7, h = 3;
  const std::vector<uint32_t> img = {0x00ffffffu, 0xffffffffu, 0xffffffffu, 0x80ffffffu, 0xffff0000u, 0x00000000u, 0xffffffffu,
                                     0xffffffffu, 0x40ffffffu, 0x00ffffffu, 0xffffffffu, 0xff00ff00u, 0xc0123456u, 0xffffffffu,
                                     0x00000000u, 0x00000000u, 0xffffffffu, 0xffffffffu, 0xffffffffu, 0x01ffffffu, 0x00ffffffu};
  const ScanlineRaster::ImageRuns runs = ScanlineRaster::MakeRuns(img.data(), w, h, w);
  for (uint32_t tint : {0xffffffffu, 0xff3080c0u, 0x80ffffffu, 0x60a0b0c0u}) {
    for (bool clipped : {false, true}) {
      SCOPED_TRACE(testing::Message() << std::hex << tint << (clipped ? " clipped" : ""));
      Target plain, fast;
      ScanlineRaster::Box clip{4, 3, 8, 16};
      for (Target* t : {&plain, &fast}) {
        t->raster.FillTriangles(Tris({{0, 0}, {16, 0}, {16, 16}, {0, 0}, {16, 16}, {0, 16}}).data(), 6, 0xff405060u);
        if (clipped) t->raster.SetClip(&clip);
        t->raster.DrawImage(img.data(), w, h, w, {3, 2}, {3.0f + w, 2.0f + h}, {0, 0}, {1, 1}, tint,
                            t == &fast ? &runs : nullptr);
        // Shapes drawn after the image lie over it, whenever its pixels are written.
        t->raster.SetClip(nullptr);
        t->raster.FillTriangles(Tris({{5, 3}, {7, 3}, {7, 5}, {5, 3}, {7, 5}, {5, 5}}).data(), 6, 0xff00ff00u);
        t->raster.FillTriangles(Tris({{2, 2}, {6, 2}, {6, 4}, {2, 2}, {6, 4}, {2, 4}}).data(), 6, 0x80ff00ffu);
        t->raster.FlushAll();
      }
      EXPECT_EQ(plain.px, fast.px);
    }
  }
}

TEST(ScanlineRaster, ImagesMappedOverTrianglesLandAsTheImageDoesTurnedOrNot) {
  // A 4x3 image of distinct opaque pixels and a translucent one, over a square of 8x6 target pixels
  // as two triangles: upright it is the image copied at twice its size; turned a quarter round (uv
  // rotated over the same square of 6x8), each pixel shows the texel turned with it.
  std::vector<uint32_t> img(12);
  for (size_t i = 0; i < img.size(); ++i) img[i] = 0xff000000u | uint32_t((i + 1) * 0x151515u);
  img[5] = 0x80ffffffu;
  auto tris = [](Vec2 a, Vec2 b, Vec2 uv00, Vec2 uv10, Vec2 uv11, Vec2 uv01) {
    std::vector<Vertex> v = Tris({{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, a.y}, {b.x, b.y}, {a.x, b.y}});
    const Vec2 uv[6] = {uv00, uv10, uv11, uv00, uv11, uv01};
    for (int i = 0; i < 6; ++i) v[size_t(i)].uv = uv[i];
    return v;
  };
  Target upright(16, 16), plain(16, 16), turned(16, 16);
  std::vector<Vertex> v = tris({2, 3}, {10, 9}, {0, 0}, {1, 0}, {1, 1}, {0, 1});
  upright.raster.DrawImageTriangles(img.data(), 4, 3, 4, v.data(), 6, 0xffffffffu);
  plain.raster.DrawImage(img.data(), 4, 3, 4, {2, 3}, {10, 9}, {0, 0}, {1, 1}, 0xffffffffu);
  upright.raster.FlushAll();
  plain.raster.FlushAll();
  EXPECT_EQ(upright.px, plain.px);
  // Turned: target (x, y) in [2, 8) x [3, 11) shows texel (4 * (y - 3 + 0.5) / 8, 3 * (1 - (x - 2 + 0.5) / 6)).
  v = tris({2, 3}, {8, 11}, {0, 1}, {0, 0}, {1, 0}, {1, 1});
  turned.raster.DrawImageTriangles(img.data(), 4, 3, 4, v.data(), 6, 0xffffffffu);
  int wrong = 0;
  for (int y = 3; y < 11; ++y)
    for (int x = 2; x < 8; ++x) {
      const int tx = int((y - 3 + 0.5) * 4 / 8), ty = int(3 * (1 - (x - 2 + 0.5) / 6));
      const uint32_t want = tx == 1 && ty == 1 ? turned.At(x, y) : img[size_t(ty * 4 + tx)];
      wrong += turned.At(x, y) != want;
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(turned.Count(kBack), 16 * 16 - 48) << "nothing outside the square";
}

TEST(ScanlineRaster, WideTranslucentSpansBlendAsPixelByPixel) {
  // Wide spans blend several pixels at a time; they must give what one-pixel spans give, over
  // every kind of pixel under them.
  const int w = 48, h = 6;
  std::vector<uint32_t> under(size_t(w * h));
  uint32_t seed = 12345;
  for (uint32_t& p : under) p = seed = seed * 1664525u + 1013904223u;
  for (uint32_t argb : {0x01ffffffu, 0x40ff8000u, 0x7f123456u, 0x80abcdefu, 0xc8000000u, 0xfe00ff00u}) {
    SCOPED_TRACE(testing::Message() << std::hex << argb);
    std::vector<uint32_t> wide = under, narrow = under;
    ScanlineRaster a, b;
    a.SetTarget(wide.data(), w, h, w);
    b.SetTarget(narrow.data(), w, h, w);
    for (int y = 0; y < h; ++y) {
      const int x0 = y, x1 = std::min(w, x0 + 3 + 9 * y);  // 3 to 48 pixels
      a.FillTriangles(Quad(float(x0), float(y), float(x1), float(y + 1)).data(), 6, argb);
      for (int x = x0; x < x1; ++x) b.FillTriangles(Quad(float(x), float(y), float(x + 1), float(y + 1)).data(), 6, argb);
    }
    a.FlushAll();
    b.FlushAll();
    EXPECT_EQ(wide, narrow);
  }
}

TEST(ScanlineRaster, RowsDrawnAtAStepOrSentToASinkMatchTheWholeFrame) {
  // A window at half the frame's size shows every other row: only those are drawn, and at the
  // frame's end they go to a sink (the window) instead of the target. Rectangles, round shapes,
  // crossing polygons, clipped shapes, text, images written at once and crowded rows, over frames
  // that move, against the same frames drawn whole.
  const int w = 48, h = 40;
  const std::vector<uint32_t> img(5 * 3, 0xc0ff8000u);
  std::vector<uint32_t> text(7 * 5, 0);
  for (size_t i = 0; i < text.size(); ++i) text[i] = i % 3 ? 0xffffffffu : 0x80ffffffu;
  const ScanlineRaster::ImageRuns runs = ScanlineRaster::MakeRuns(text.data(), 7, 5, 7);
  auto scene = [&](ScanlineRaster& r, int frame, bool done) {
    const float m = float(frame % 4) * 1.5f;
    r.Clear(0x102030u);
    r.FillTriangles(Quad(0, 0, float(w), 12).data(), 6, 0xff336699u);
    r.FillTriangles(Quad(3 + m, 5, 30 + m, 33).data(), 6, 0xff999999u);
    std::vector<Vertex> fan = Fan(24, 7 + m);
    for (Vertex& v : fan) v.position = v.position + Vec2{14, 12};
    r.FillTriangles(fan.data(), int(fan.size()), 0x90ff2020u);
    const Vec2 star[] = {{30, 3 + m}, {38, 37}, {20, 14}, {44, 14}, {24, 37}};
    r.FillPolygon(star, 5, 0xff20c040u);
    ScanlineRaster::Box clip{5, 7, 40, 29};
    r.SetClip(&clip);
    r.FillTriangles(Tris({{0, 0 + m}, {48, 9}, {10, 40}}).data(), 3, 0x6000ffffu);
    r.SetClip(nullptr);
    r.DrawImage(text.data(), 7, 5, 7, {6 + m, 30}, {13 + m, 35}, {0, 0}, {1, 1}, 0xffffff00u, &runs);
    if (frame % 3 == 1) {
      // Someone reads rows early (rows that came the same in the frame before), then draws on.
      r.FlushRows(8, 15);
      r.FlushRows(34, 40);
      r.FillTriangles(Quad(0, 35, float(w), 39).data(), 6, 0x80ffffffu);
    }
    if (frame % 3 == 2) r.DrawImage(img.data(), 5, 3, 5, {26, 17}, {41, 26}, {0, 0}, {1, 1}, 0xffffffffu);
    for (int i = 0; i < 250 * (frame % 2); ++i) {  // more spans than a row holds, at any step
      const float x0 = float((i * 7 + frame) % 45);
      r.FillTriangles(Quad(x0, 20, x0 + 3, 23).data(), 6, (i % 2 ? 0xff000000u : 0x50000000u) | uint32_t(i) * 2654435761u >> 8);
    }
    r.FlushAll(done);
  };
  struct Step {
    int stride, phase;
    bool oddColumns;  // the sink takes columns 1, 3, 5...
  };
  for (Step step : {Step{2, 1, false}, Step{2, 0, false}, Step{3, 2, false}, Step{2, 1, true}}) {
    SCOPED_TRACE(testing::Message() << "every " << step.stride << " from " << step.phase << (step.oddColumns ? ", odd columns" : ""));
    std::vector<uint32_t> whole(size_t(w * h)), stepped(size_t(w * h), 0xff0000ffu), window(size_t(w * h), 0xff0000ffu);
    ScanlineRaster full, part;
    full.SetTarget(whole.data(), w, h, w);
    part.SetTarget(stepped.data(), w, h, w);
    struct Sink {
      std::vector<uint32_t>* window;
      int w, rows;
      bool odd;
    } sink{&window, w, 0, step.oddColumns};
    part.SetRowSink([](void* s, int y, const uint32_t* row) {
      auto* k = static_cast<Sink*>(s);
      for (int x = 0; x < k->w; ++x)
        if (!k->odd || x % 2) (*k->window)[size_t(y * k->w + x)] = row[k->odd ? x / 2 : x];
      ++k->rows;
    }, &sink);
    part.ShowEveryNthRow(step.stride, step.phase);
    part.SetSinkTakesOddColumns(step.oddColumns);
    for (int frame = 0; frame < 9; ++frame) {
      SCOPED_TRACE(frame);
      sink.rows = 0;
      scene(full, frame, true);
      scene(part, frame, true);
      // What the window shows: the rows the sink took, and those the target got and says changed.
      ScanlineRaster::Rows changed = part.TakeChangedRows();
      int wrong = 0;
      for (int y = step.phase; y < h; y += step.stride) {
        if (changed.Changed(y)) std::copy_n(stepped.begin() + y * w, w, window.begin() + y * w);
        for (int x = step.oddColumns; x < w; x += 1 + step.oddColumns) wrong += window[size_t(y * w + x)] != whole[size_t(y * w + x)];
      }
      EXPECT_EQ(wrong, 0);
      EXPECT_TRUE(frame % 4 != 0 || sink.rows > 0) << "a frame that moved sends rows";
    }
    // The same frame twice: the second time nothing is taken or sent.
    part.SetImagesKeepTheirPixels(true);  // as the renderer promises
    scene(part, 0, true);
    part.TakeChangedRows();
    sink.rows = 0;
    scene(part, 0, true);
    ScanlineRaster::Rows changed = part.TakeChangedRows();
    EXPECT_EQ(sink.rows, 0);
    for (int y = 0; y < h; ++y) {
      EXPECT_FALSE(changed.Changed(y)) << y;
    }
  }
}

}  // namespace
}  // namespace kb
