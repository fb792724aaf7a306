#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace kb {
namespace {

constexpr float kDt = 1.0f / 60.0f;

void ExpectNear(Vec2 a, Vec2 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}

struct UiFixture : ::testing::Test {
  Engine engine;
  Camera* camera = nullptr;
  Canvas* canvas = nullptr;
  void SetUp() override {
    Node* cam = engine.CreateNode("Main Camera");
    cam->SetTag("MainCamera");
    camera = cam->AddComponent<Camera>();
    canvas = Canvas::CreateWorldCanvas(engine, "Canvas", {1080, 1920}, {0, 0});
  }
  Node* Root() { return canvas->GetNode(); }
};

TEST_F(UiFixture, AnchorsPlaceAndStretchInsideTheParent) {
  RectTransform* panel = UiFactory::CreateRect(Root(), "Panel", {400, 300});
  RectTransform* corner = UiFactory::CreateRect(panel->GetNode(), "Corner", {50, 50});
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetPivot({1, 1});
  corner->SetAnchoredPosition({-10, -10});
  RectTransform* fill = UiFactory::CreateStretched(panel->GetNode(), "Fill", {20, 20, 10, 30});
  ExpectNear(corner->GetNode()->LocalPosition(), {190, 140});
  ExpectNear(fill->Size(), {360, 260});
  ExpectNear(fill->GetNode()->LocalPosition(), {0, 10});

  // Resizing the parent moves and stretches the children at once.
  panel->SetSizeDelta({600, 500});
  ExpectNear(corner->GetNode()->LocalPosition(), {290, 240});
  ExpectNear(fill->Size(), {560, 460});
  // A move from outside (a tween) reads back as the anchored position.
  corner->GetNode()->SetLocalPosition({200, 200});
  ExpectNear(corner->AnchoredPosition(), {-100, -50});

  // Contains through the camera: the canvas maps 1 pixel to 0.01 units, 100 screen points a unit.
  EXPECT_TRUE(panel->Contains({540 + 299, 960 + 249}, camera));
  EXPECT_FALSE(panel->Contains({540 + 301, 960}, camera));
  panel->GetNode()->SetLocalScale({0.5f, 0.5f});
  EXPECT_FALSE(panel->Contains({540 + 200, 960}, camera));
  ExpectNear(panel->WorldRect().Max(), {1.5f, 1.25f});
}

TEST_F(UiFixture, VerticalLayoutStacksAndFitterFollowsAShrinkingChild) {
  RectTransform* tower = UiFactory::CreateRect(Root(), "Tower", {400, 100});
  tower->SetPivot({0.5f, 0});  // grows upwards
  auto* layout = tower->GetNode()->AddComponent<VerticalLayoutGroup>();
  layout->SetPadding({20, 0, 30, 10});
  layout->SetSpacing(5);
  layout->childScaleHeight = true;
  auto* fitter = tower->GetNode()->AddComponent<ContentSizeFitter>();
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  RectTransform* rooms[3];
  for (int i = 0; i < 3; ++i) rooms[i] = UiFactory::CreateRect(tower->GetNode(), "Room" + std::to_string(i), {300, 200});
  engine.Step(kDt);

  EXPECT_NEAR(tower->Size().y, 30 + 3 * 200 + 2 * 5 + 10, 1e-3f);
  // Rooms from the top: left inset 20, top inset 30, 5 apart.
  float top = tower->LocalRect().y + tower->Size().y;
  for (int i = 0; i < 3; ++i) {
    Vec2 p = rooms[i]->GetNode()->LocalPosition();
    EXPECT_NEAR(p.x, tower->LocalRect().x + 20 + 150, 1e-3f) << i;
    EXPECT_NEAR(p.y, top - 30 - i * 205 - 100, 1e-3f) << i;
  }

  // The middle room shrinks by its scale: the tower follows and the last room moves up.
  rooms[1]->GetNode()->SetLocalScale({0.5f, 0.5f});
  engine.Step(kDt);
  EXPECT_NEAR(tower->Size().y, 30 + 200 + 100 + 200 + 2 * 5 + 10, 1e-3f);
  top = tower->LocalRect().y + tower->Size().y;
  EXPECT_NEAR(rooms[2]->GetNode()->LocalPosition().y, top - 30 - 205 - 105 - 100, 1e-3f);

  // A fitter switched off keeps the size; switched on again it re-lays out at once.
  fitter->SetEnabled(false);
  rooms[1]->GetNode()->SetActive(false);
  engine.Step(kDt);
  EXPECT_NEAR(tower->Size().y, 550, 1e-3f);
  fitter->SetEnabled(true);
  LayoutRebuilder::ForceRebuild(tower);
  EXPECT_NEAR(tower->Size().y, 30 + 400 + 5 + 10, 1e-3f);
  // Padding changed by code is picked up at the next frame.
  layout->SetPadding({-10, 0, 270, 10});
  engine.Step(kDt);
  EXPECT_NEAR(tower->Size().y, 270 + 400 + 5 + 10, 1e-3f);
  EXPECT_NEAR(rooms[0]->GetNode()->LocalPosition().x, tower->LocalRect().x - 10 + 150, 1e-3f);
  // Nothing changed: no rebuild.
  size_t rebuilds = engine.System<LayoutSystem>().RebuildCount();
  engine.Step(kDt);
  EXPECT_EQ(engine.System<LayoutSystem>().RebuildCount(), rebuilds);
}

TEST_F(UiFixture, HorizontalControlledSizesAndGridCells) {
  RectTransform* row = UiFactory::CreateRect(Root(), "Row", {500, 100});
  auto* h = row->GetNode()->AddComponent<HorizontalLayoutGroup>();
  h->SetSpacing(10);
  h->childControlWidth = true;
  h->childForceExpandWidth = true;
  h->childControlHeight = true;
  h->childForceExpandHeight = true;
  RectTransform* a = UiFactory::CreateRect(row->GetNode(), "A", {10, 10});
  RectTransform* b = UiFactory::CreateRect(row->GetNode(), "B", {10, 10});
  b->GetNode()->AddComponent<LayoutElement>()->preferredWidth = 90;
  engine.Step(kDt);
  // 490 to share: b prefers 90, the 400 left over is split evenly.
  EXPECT_NEAR(a->Size().x, 200, 1e-3f);
  EXPECT_NEAR(b->Size().x, 290, 1e-3f);
  EXPECT_NEAR(a->Size().y, 100, 1e-3f);
  EXPECT_NEAR(b->GetNode()->LocalPosition().x - a->GetNode()->LocalPosition().x, 100 + 10 + 145, 1e-3f);

  RectTransform* grid = UiFactory::CreateRect(Root(), "Grid", {330, 400});
  auto* g = grid->GetNode()->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 50};
  g->spacing = {10, 10};
  g->SetChildAlignment(TextAnchor::UpperCenter);
  RectTransform* cells[5];
  for (int i = 0; i < 5; ++i) cells[i] = UiFactory::CreateRect(grid->GetNode(), "Cell", {1, 1});
  engine.Step(kDt);
  // Three to a row (320 of the 330), centred: 5 spare on each side.
  ExpectNear(cells[0]->GetNode()->LocalPosition(), {-165 + 5 + 50, 200 - 25});
  ExpectNear(cells[4]->GetNode()->LocalPosition(), {-165 + 5 + 110 + 50, 200 - 60 - 25});
  ExpectNear(cells[3]->Size(), {100, 50});
}

}  // namespace
}  // namespace kb
