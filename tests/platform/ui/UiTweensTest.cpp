/*
 * Checks that interface tweens reach their end values and let go of an element that is destroyed
 * while they run.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace kb {
namespace {

TEST(UiTweens, FadeColourAndSizeReachTheirEndsAndStopWithTheirElement) {
  Engine engine;
  Node* n = engine.CreateNode("panel");
  auto* rect = n->AddComponent<RectTransform>();
  auto* image = n->AddComponent<Image>();
  image->SetColor(Color(1, 0, 0, 1));
  UiTweens::Fade(image, 0.0f, 0.5f);
  UiTweens::Size(rect, {200, 100}, 0.5f);
  // 40 steps are about 0.67 s, enough to pass the end of both half-second tweens.
  for (int i = 0; i < 40; ++i) engine.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(image->Color().a, 0.0f);
  EXPECT_FLOAT_EQ(image->Color().r, 1.0f);
  EXPECT_EQ(rect->SizeDelta(), Vec2(200, 100));

  UiTweens::Color(image, Color(0, 0, 1, 1), 1.0f);
  n->Destroy();
  // 70 steps outlast the one-second colour tween.
  for (int i = 0; i < 70; ++i) engine.Step(1.0f / 60);  // must not touch the destroyed image
}

}  // namespace
}  // namespace kb
