/*
 * Builds a popup out of the interface widgets, draws it without a window and checks the result
 * twice: as a PNG file on disk and as pixels read back from the renderer. The widgets hang under
 * one screen canvas, placed relative to the centre or an edge of their parent. Two engine steps
 * are needed, one to settle the layout and one to draw the requested screenshot. Where no
 * offscreen renderer can be made, the test is skipped.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace kb {
namespace {

// A small popup drawn offscreen: what a player sees of the widgets.
TEST(InterfaceScreenshot, PopupOfButtonsLabelsAndImages) {
  Engine engine;
  auto renderer = SdlRenderer::CreateOffscreen();
  if (!renderer) GTEST_SKIP() << "no offscreen renderer";
  // The render system takes over the renderer, so the null test has to come before the move, and
  // later access goes through GetRenderer.
  engine.System<RenderSystem>().SetRenderer(std::move(renderer));
  Node* camNode = engine.CreateNode("Main Camera");
  camNode->SetTag("MainCamera");
  auto* main = camNode->AddComponent<Camera>();
  main->SetBackgroundColor(Color::Hex(0x2b3a67));
  // The main camera leaves out the UI layer, so it draws nothing that is placed there.
  main->SetCullingMask(Layers::kAll & ~Layers::Mask(Layers::kUI));
  Canvas* canvas = Canvas::CreateScreenCanvas(engine, "Screen", Canvas::CreateInterfaceCamera(engine));
  Node* root = canvas->GetNode();

  // The half-transparent sheet is created before the panel and must stay behind it, or the cream
  // pixel checked at the end would be tinted.
  UiFactory::CreateStretched(root, "Dim")->GetNode()->AddComponent<Image>()->SetColor(Color(0.05f, 0.07f, 0.15f, 0.55f));
  Image* panel = UiFactory::CreateImage(root, "Panel", {860, 1420}, Color::Hex(0xfff6e0), Image::ShapeKind::RoundedRect);
  panel->SetCornerRadius(48);
  panel->SetOutline(8, Color::Hex(0xd9c79c));
  Node* p = panel->GetNode();

  Image* ribbon = UiFactory::CreateImage(p, "Ribbon", {640, 150}, Color::Hex(0xe8574a), Image::ShapeKind::RoundedRect);
  ribbon->SetCornerRadius(40);
  ribbon->SetOutline(6, Color::Hex(0x1b2440));
  auto* ribbonRect = ribbon->GetRectTransform();
  // Both anchors sit at the middle of the panel's top edge, so the ribbon keeps to that edge if
  // the panel's height changes.
  ribbonRect->SetAnchors({0.5f, 1}, {0.5f, 1});
  ribbonRect->SetAnchoredPosition({0, 0});
  Label* title = UiFactory::CreateLabel(ribbon->GetNode(), "Title", "LEVEL COMPLETE", 64, {600, 130});
  title->SetBold(true);
  title->SetOutline(5, Color::Hex(0x1b2440));
  title->SetBestFit(true, 30);

  Image* star = UiFactory::CreateImage(p, "Coin", {180, 180}, Color::Hex(0xffc83d), Image::ShapeKind::Circle);
  star->SetOutline(10, Color::Hex(0xc78a12));
  star->GetRectTransform()->SetAnchoredPosition({0, 390});
  Label* reward = UiFactory::CreateLabel(p, "Reward", "+50", 72, {400, 100}, Color::Hex(0x1b2440));
  reward->SetBold(true);
  reward->GetRectTransform()->SetAnchoredPosition({0, 220});

  Image* barBack = UiFactory::CreateImage(p, "Bar", {640, 56}, Color::Hex(0xd9cdb0), Image::ShapeKind::RoundedRect);
  barBack->SetCornerRadius(28);
  barBack->GetRectTransform()->SetAnchoredPosition({0, 60});
  Image* bar = UiFactory::CreateImage(barBack->GetNode(), "Fill", {640, 56}, Color::Hex(0x2fb36d),
                                      Image::ShapeKind::RoundedRect);
  bar->SetCornerRadius(28);
  bar->SetImageType(Image::Type::Filled);
  // Matches the text on the bar: 350 / 500 = 0.7.
  bar->SetFillAmount(0.7f);
  Label* barText = UiFactory::CreateLabel(barBack->GetNode(), "Progress", "Piggy bank 350 / 500", 32, {640, 56},
                                          Color::Hex(0x1b2440));
  barText->SetBold(true);

  RectTransform* column = UiFactory::CreateRect(p, "Buttons", {640, 100});
  column->SetAnchoredPosition({0, -60});
  // With the pivot at the top the column grows downwards when the fitter replaces its height of
  // 100. The buttons need 130 + 130 + 110 and two gaps of 28, 426 in all, so it ends 486 below the
  // centre, above the toggle and the gift code field.
  column->SetPivot({0.5f, 1});
  auto* layout = column->GetNode()->AddComponent<VerticalLayoutGroup>();
  layout->SetSpacing(28);
  layout->SetChildAlignment(TextAnchor::UpperCenter);
  column->GetNode()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  UiFactory::CreateButton(column->GetNode(), "Continue", "Continue", {560, 130}, Color::Hex(0x2fb36d));
  UiFactory::CreateButton(column->GetNode(), "X2", "Claim x2  \xe2\x96\xb6 Ad", {560, 130}, Color::Hex(0x3b82d8));
  Button* home = UiFactory::CreateButton(column->GetNode(), "Home", "Home", {560, 110}, Color::Hex(0x8a93b2));
  home->SetInteractable(false);

  InputField* field = UiFactory::CreateInputField(p, "GiftCode", {560, 96}, "Enter a gift code");
  field->GetNode()->GetComponent<RectTransform>()->SetAnchoredPosition({0, -650});
  Toggle* vibrate = UiFactory::CreateToggle(p, "Vibration", "Vibration", {420, 72});
  vibrate->GetNode()->GetComponent<RectTransform>()->SetAnchoredPosition({0, -540});
  vibrate->SetIsOn(true);

  // Lets the layout group and the fitter place the buttons before the frame that is captured.
  engine.Step(1.0f / 60);
  std::string path = std::string(KB_TEST_BINARY_DIR) + "/interface_popup.png";
  // A picture left by an earlier run would let the file check pass without anything being written.
  // On a first run there is nothing to remove, and the result is ignored.
  std::remove(path.c_str());
  // This only files the request; the image is written during the next step, so the file can't be
  // opened before it.
  engine.RequestScreenshot(path);
  engine.Step(1.0f / 60);
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  std::fclose(f);

  // Spot checks of the drawn frame: the continue button is green, the popup body cream.
  auto pixels = engine.System<RenderSystem>().GetRenderer()->ReadPixels();
  // Guards the indexing below, which relies on rows of exactly 1080 pixels.
  ASSERT_EQ(pixels.size(), 1080u * 1920u);
  auto at = [&](int x, int yFromTop) { return pixels[yFromTop * 1080 + x]; };
  // x = 160 lies inside the panel, which starts at 110, and left of the column, which starts at
  // 220, so only the panel's own colour is there.
  uint32_t body = at(540 - 380, 960);
  // The shift drops the lowest byte and leaves red, green and blue to compare.
  EXPECT_EQ(body >> 8, 0xfff6e0u);
  int buttonY = 960 + 60 + 65;  // top of the column is 60 below the centre; first button 130 high
  // x = 340 is within the 560 wide button, which starts at 260, but well away from its centred
  // text.
  EXPECT_EQ(at(540 - 200, buttonY) >> 8, 0x2fb36du);
}

}  // namespace
}  // namespace kb
