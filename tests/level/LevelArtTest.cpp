// The level art's claims of opaque areas: drawables before an art image are skipped where it says
// it covers them, so nothing may show through there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/ArtImage.h"
#include "level/LevelArt.h"
#include "platform/core/Engine.h"
#include "platform/render/Painter.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/RectTransform.h"

namespace kb {
namespace {

TEST(LevelArt, WhereArtClaimsToBeOpaqueNothingUnderItShows) {
  auto renderer = SdlRenderer::CreateOffscreen(600, 600);
  ASSERT_NE(renderer, nullptr);
  const Rect r{40.3f, 30.6f, 430, 500};
  int claimed = 0;
  for (const Sprite& art : {LevelArt::TowerWall(), LevelArt::HomeTowerWall(), LevelArt::JapanTowerWall(), LevelArt::Room(),
                            LevelArt::HomeRoom(), LevelArt::Ground(), LevelArt::Roof(), LevelArt::Floor(),
                            LevelArt::HighlightCan(), LevelArt::Banner(), LevelArt::Sky()}) {
    SCOPED_TRACE(art.path);
    Rect opaque;
    if (!LevelArt::OpaqueArea(art.path, r, &opaque)) continue;
    ++claimed;
    EXPECT_GE(opaque.x, r.x);
    EXPECT_LE(opaque.x + opaque.w, r.x + r.w);
    // Over two backgrounds the claimed pixels come out the same: none of the background is left.
    std::vector<uint32_t> frames[2];
    for (int i = 0; i < 2; ++i) {
      renderer->BeginFrame(i ? Color::White() : Color::Black());
      Painter p(*renderer, Affine{1, 0, 0, -1, 0, 600});  // local y up, as the game's canvas
      LevelArt::Paint(art.path, p, r, Color::White());
      renderer->EndFrame();
      frames[i] = renderer->ReadPixels();
    }
    int differ = 0;
    for (int y = int(opaque.y) + 1; y < int(opaque.y + opaque.h) - 1; ++y)
      for (int x = int(opaque.x) + 1; x < int(opaque.x + opaque.w) - 1; ++x) {
        size_t i = size_t(600 - 1 - y) * 600 + size_t(x);
        differ += frames[0][i] != frames[1][i];
      }
    EXPECT_EQ(differ, 0);
  }
  EXPECT_GE(claimed, 4);
}

TEST(LevelArt, AnArtImageClaimsOnlyWhileOpaqueAndOverItsRectangle) {
  Engine engine;
  Node* n = engine.CreateNode("room");
  auto* rt = n->AddComponent<RectTransform>();
  rt->SetSizeDelta({368, 306});
  auto* img = n->AddComponent<ArtImage>();
  img->SetSprite(LevelArt::Room());
  Rect a;
  ASSERT_TRUE(img->OpaqueArea(&a));
  rt->SetSizeDelta({200, 306});
  Rect b;
  ASSERT_TRUE(img->OpaqueArea(&b));
  EXPECT_LT(b.w, a.w);
  img->SetColor(Color(1, 1, 1, 0.5f));
  EXPECT_FALSE(img->OpaqueArea(&b));
  img->SetColor(Color::White());
  img->SetSprite(LevelArt::HighlightCan());
  EXPECT_FALSE(img->OpaqueArea(&b));
}

}  // namespace
}  // namespace kb
