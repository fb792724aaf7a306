/*
 * Builds the scene in which levels are played: cameras and canvas, the level root, the slicer, the
 * top bar and side buttons, and last the GameController that ties them together. The widgets come
 * first because the controller is handed references to them. Button taps then run into its OnClick
 * methods, except for the home button, which opens a popup by itself.
 */
#include "flow/GameScene.h"

#include "events/LiveEventPopups.h"
#include "flow/GameController.h"
#include "flow/GameServices.h"
#include "flow/LevelText.h"
#include "level/LevelRoot.h"
#include "level/ProgressLevel.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/BackToHome.h"
#include "ui/PopupController.h"
#include "ui/MoveOutAnimation.h"
#include "ui/UiStyle.h"
#include "ui/ButtonAd.h"

namespace kb {

namespace {

// Gives a widget its slide over the top edge. The delay staggers the widgets, and the component is
// returned so that the caller can list it for the controller.
MoveOutAnimation* SlidesUp(Node* widget, float delay) {
  auto* m = widget->AddComponent<MoveOutAnimation>();
  m->direction = DirectionMoveOut::TOP;
  m->offset = 320;
  m->delay = delay;
  return m;
}

}  // namespace

void BuildGameScene(Engine& engine) {
  GameServices::Ensure(engine);
  Canvas* canvas = CreateScreen(engine, Palette::SkyBottom);
  Node* ui = canvas->GetNode();
  Camera* mainCamera = Camera::Main();
  Camera* uiCamera = canvas->WorldCamera();

  auto* levelRoot = engine.CreateNode("LevelRoot")->AddComponent<LevelRoot>();

  Node* slicer = engine.CreateNode("Slicer");
  auto* trail = slicer->AddComponent<ShapeRenderer>();
  // Two circles about the same centre, a wide faint one under a small brighter one, give the mark
  // a soft rim.
  trail->AddCircle({0, 0}, 0.22f, Color(1, 1, 1, 0.35f));
  trail->AddCircle({0, 0}, 0.1f, Color(1, 1, 1, 0.8f));
  trail->SetSortingOrder(500);
  // Hidden from the start; the controller holds the node through its slicer reference.
  slicer->SetActive(false);

  // The top bar: home on the left, the level in the middle, the coins on the right.
  Button* home = UiStyle::CreateTermButton(ui, "HomeButton", "Home", {200, 110}, Palette::Orange, {});
  // The anchor {0, 1} is the top left corner and the offset counts from there: 140 to the right
  // and 90 down. The skins and settings buttons share the 140 and go down to 215 and 330, which
  // makes one column.
  UiStyle::Anchor(home->GetNode()->GetComponent<RectTransform>(), {0, 1}, {140, -90});
  Image* plate = UiFactory::CreateImage(ui, "LevelPlate", {320, 110}, Palette::Ribbon, Image::ShapeKind::RoundedRect);
  plate->SetCornerRadius(40);
  plate->SetOutline(5, Palette::Outline);
  // The plate is for show, so touches pass through it.
  plate->SetRaycastTarget(false);
  UiStyle::Anchor(plate->GetRectTransform(), {0.5f, 1}, {0, -90});
  Label* level = UiStyle::CreateHeadline(plate->GetNode(), "LevelText", "Level 1", 62, {290, 90});
  auto* levelText = level->GetNode()->AddComponent<LevelText>();
  levelText->level.Reset(level);
  ProgressLevel* progress = ProgressLevel::Create(ui);
  UiStyle::Anchor(progress->GetNode()->GetComponent<RectTransform>(), {0.5f, 1}, {0, -200});
  Label* quest = UiStyle::CreateHeadline(ui, "QuestText", "", 46, {760, 64});
  UiStyle::Anchor(quest->GetRectTransform(), {0.5f, 1}, {0, -272});
  quest->SetBestFit(true, 20);
  quest->SetWrap(false);
  // Empty and inactive until there is a quest to show; LevelText gets the reference just below.
  quest->GetNode()->SetActive(false);
  levelText->quest.Reset(quest);
  Node* coins = UiStyle::CreateCoinCounter(ui, {});
  UiStyle::Anchor(coins->GetComponent<RectTransform>(), {1, 1}, {-185, -90});

  // Under the home button: the skins.
  Button* skins = UiStyle::CreateTermButton(ui, "SkinButton", "Skins", {200, 100}, Palette::Blue, {});
  UiStyle::Anchor(skins->GetNode()->GetComponent<RectTransform>(), {0, 1}, {140, -215});

  Button* settings = UiStyle::CreateTermButton(ui, "SettingButton", "Settings", {200, 100}, Palette::Blue, {});
  UiStyle::Anchor(settings->GetNode()->GetComponent<RectTransform>(), {0, 1}, {140, -330});

  Button* x4 = UiStyle::CreateTermButton(ui, "X4Button", "X4Power", {360, 140}, Palette::Purple, {});
  UiStyle::Anchor(x4->GetNode()->GetComponent<RectTransform>(), {1, 0}, {-220, 300});
  ButtonAd::Decorate(x4);
  // CheckSuperHardLevel switches it on for the levels in its list.
  x4->GetNode()->SetActive(false);

  Image* overlay = UiStyle::CreateFullScreen(ui, "Overlay", Palette::Night);

  auto* game = engine.CreateNode("GameController")->AddComponent<GameController>();
  // These fields are filled after AddComponent has returned, so the controller cannot count on
  // them while it is being constructed.
  game->mainCamera.Reset(mainCamera);
  game->UICamera.Reset(uiCamera);
  game->root.Reset(levelRoot);
  game->slicer.Reset(slicer);
  game->overlay.Reset(overlay);
  game->levelText.Reset(level);
  game->x4.Reset(x4->GetNode());
  game->rescuePartyButton.Reset(LiveEventPopups::AddToGame(ui));
  // Found by name, so it has to come after AddToGame has put its nodes under the same parent.
  game->eventCounters.Reset(ui->Find(LiveEventPopups::kGameCountersName));
  game->moveOutAnimations = {SlidesUp(home->GetNode(), 0), SlidesUp(plate->GetNode(), 0.05f), SlidesUp(coins, 0.1f),
                            SlidesUp(skins->GetNode(), 0.05f), SlidesUp(settings->GetNode(), 0.05f)};
  // Leaving a level is asked first.
  home->onClick.Connect([] {
    if (PopupController* popups = PopupController::Instance()) popups->Show<BackToHome>(std::any{}, ShowAction::DismissCurrent);
  });
  // The handlers keep a bare pointer, so the controller must live as long as the buttons do; both
  // are made for this scene.
  settings->onClick.Connect([game] { game->OnClickSettingButton(); });
  skins->onClick.Connect([game] { game->OnClickSkinButton(); });
  x4->onClick.Connect([game] { game->OnClickX4(); });
}

}  // namespace kb
