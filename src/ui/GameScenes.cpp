/*
 * Loads the settings, registers the loading scene and draws that scene from simple shapes. The
 * engine receives the builder as a function, which creates the camera, backdrop, title and bar.
 * The bar then runs by itself, on elapsed time alone.
 */
#include "ui/GameScenes.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "record/UtilsMain.h"

namespace kb {
namespace {

// The loading bar grows over six seconds.
class LoadingBar : public Component {
 public:
  ShapeRenderer* fill = nullptr;
  float duration = 6.0f;

 protected:
  void Update() override {
    _elapsed += DeltaTime();
    float t = std::clamp(_elapsed / duration, 0.0f, 1.0f);
    // Only the width grows, so the left end stays put: after 3 of 6 seconds it is 3.8 of 7.6. The
    // clamp holds it there once full.
    if (fill && !fill->Shapes().empty()) fill->Shapes()[0].rect.w = 7.6f * t;
  }

 private:
  float _elapsed = 0;
};

void BuildLoadingScene(Engine& engine) {
  Node* cam = engine.CreateNode("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>()->SetBackgroundColor(Color::Hex(0x2b3a67));

  Node* sky = engine.CreateNode("Background");
  auto* bg = sky->AddComponent<ShapeRenderer>();
  // Centred on the origin and of the camera's background colour, so its edges do not show against
  // it.
  bg->AddRect({-5.4f, -9.6f, 10.8f, 19.2f}, Color::Hex(0x2b3a67));
  bg->AddCircle({3.2f, 6.8f}, 1.1f, Color::Hex(0xfff1b5));
  bg->AddPolygon({{-5.4f, -9.6f}, {5.4f, -9.6f}, {5.4f, -5.0f}, {2.0f, -3.8f}, {-1.5f, -5.2f}, {-5.4f, -4.2f}},
                 Color::Hex(0x3f7d4f));
  bg->SetSortingOrder(-10);

  Node* title = engine.CreateNode("Title");
  title->SetLocalPosition({0, 2.5f});
  auto* text = title->AddComponent<TextRenderer>();
  text->SetText("Keepbreaker");
  text->SetBox({-5, -0.75f, 10, 1.5f});
  text->Options().size = 1.2f;
  text->Options().bold = true;
  text->Options().outline = 0.08f;
  text->Options().outlineColor = Color::Hex(0x1b2440);

  Node* bar = engine.CreateNode("LoadingBar");
  bar->SetLocalPosition({0, -6.5f});
  auto* frame = bar->AddComponent<ShapeRenderer>();
  frame->AddRoundedRect({-4.0f, -0.35f, 8.0f, 0.7f}, 0.35f, Color::Hex(0x1b2440));
  Node* fillNode = bar->CreateChild("Fill");
  auto* fill = fillNode->AddComponent<ShapeRenderer>();
  // Starts with no width at -3.8 and ends at 3.8, which leaves 0.2 of the frame visible at either
  // end.
  fill->AddRoundedRect({-3.8f, -0.2f, 0.0f, 0.4f}, 0.2f, Color::Hex(0xffc83d));
  fill->SetSortingOrder(1);
  // LoadingBar resizes the first shape of `fill`, so the rounded rectangle must stay the first one
  // added there.
  bar->AddComponent<LoadingBar>()->fill = fill;
}

}  // namespace

void RegisterGameScenes(Engine& engine) {
  UtilsMain::LoadSettings();
  engine.RegisterScene("LoadingScene", BuildLoadingScene);
}

int GameExitCode() { return 0; }

}  // namespace kb
