/*
 * Builds the loading and home scenes and registers them with the engine beside the game and
 * collection scenes. RegisterGameScenes runs first and only hands over the builders; the engine
 * calls one with itself as the argument when its scene is wanted. The builders here share a
 * pattern: make sure the services exist, create the screen, lay out the widgets from back to
 * front, then create a controller and give it the widgets it drives. GameExitCode reports the
 * automatic player's result at the end of a run.
 */
#include "flow/GameScenes.h"

#include "events/LiveEventPopups.h"
#include "events/ButtonNoti.h"
#include "flow/AutoPlayer.h"
#include "flow/CollectionScene.h"
#include "flow/GameScene.h"
#include "flow/GameServices.h"
#include "flow/HomeController.h"
#include "flow/LevelListPanel.h"
#include "flow/LoadingController.h"
#include "kingdom/KingdomBadge.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/render/Camera.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/Constants.h"
#include "record/UtilsMain.h"
#include "services/CheckInternet.h"
#include "services/GamePerformanceManager.h"
#include "ui/CurrentSkin.h"
#include "ui/DebugPopup.h"
#include "ui/HeroFigure.h"
#include "ui/ScaleAnimation.h"
#include "ui/SceneArt.h"
#include "ui/UiStyle.h"

namespace kb {

// Callers get only the canvas back. They reach the interface camera through it and the main camera
// through Camera::Main(), as the game scene does.
Canvas* CreateScreen(Engine& engine, Color background) {
  Node* cam = engine.CreateNode("Main Camera");
  cam->SetTag("MainCamera");
  auto* main = cam->AddComponent<Camera>();
  main->SetBackgroundColor(background);
  // Takes the interface layer out of the set of all layers; with it left in, this camera would
  // draw the interface as well as the camera made for it.
  main->SetCullingMask(Layers::kAll & ~Layers::Mask(Layers::kUI));
  Camera* ui = Canvas::CreateInterfaceCamera(engine);
  return Canvas::CreateScreenCanvas(engine, "Canvas", ui);
}

namespace {

void BuildLoadingScene(Engine& engine) {
  GameServices::Ensure(engine);
  Canvas* canvas = CreateScreen(engine, Palette::SkyTop);
  Node* root = canvas->GetNode();
  SceneArt::CreateBackdrop(root);
  SceneArt::CreateLogo(root, 560);
  // The figure may not be ready yet, so the run is asked for now and begins once it has loaded.
  HeroFigure::PlayWhenLoaded(HeroFigure::Create(root, "Hero", 330, {0, -640}), "Run", true);

  Image* frame = UiFactory::CreateImage(root, "LoadingBar", {800, 76}, Palette::Outline, Image::ShapeKind::RoundedRect);
  // Half the height of 76, which makes the ends round. The fill inside does the same with 26 for
  // 52, and being 24 smaller each way it leaves an even rim of 12.
  frame->SetCornerRadius(38);
  frame->GetRectTransform()->SetAnchoredPosition({0, -800});
  Image* fill = UiFactory::CreateImage(frame->GetNode(), "Fill", {776, 52}, Palette::Gold, Image::ShapeKind::RoundedRect);
  fill->SetCornerRadius(26);
  fill->SetImageType(Image::Type::Filled);
  // The bar starts empty, in step with the "0%" below; the loading controller holds both.
  fill->SetFillAmount(0);
  Label* percent = UiStyle::CreateHeadline(root, "Percent", "0%", 52, {400, 70}, {0, -880});

  auto* loading = engine.CreateNode("LoadingController")->AddComponent<LoadingController>();
  loading->slider.Reset(fill);
  loading->percent.Reset(percent);
}

// The order of creation is also the order of drawing: a widget made later lies over the earlier
// ones. Moving a block can therefore hide a button or take its touches.
void BuildHomeScene(Engine& engine) {
  GameServices::Ensure(engine);
  Canvas* canvas = CreateScreen(engine, Palette::SkyTop);
  Node* root = canvas->GetNode();
  SceneArt::CreateBackdrop(root);
  // Where the factory's current room can be shown as the background (ResetBackground).
  Node* backgroundWorld = UiFactory::CreateRect(root, "BackgroundWorld", {980, 1000}, {0, -60})->GetNode();
  SceneArt::CreateLogo(root, 520);

  Node* coins = UiStyle::CreateCoinCounter(root, {});
  UiStyle::Anchor(coins->GetComponent<RectTransform>(), {1, 1}, {-185, -90});

  Image* plate = UiFactory::CreateImage(root, "LevelPlate", {440, 120}, Palette::Ribbon, Image::ShapeKind::RoundedRect);
  plate->SetCornerRadius(44);
  plate->SetOutline(6, Palette::Outline);
  plate->SetRaycastTarget(false);
  plate->GetRectTransform()->SetAnchoredPosition({0, -370});
  Label* level = UiStyle::CreateHeadline(plate->GetNode(), "LevelText", "Level 1", 72, {400, 100});
  SkeletonGraphic* figure = HeroFigure::Create(root, "Hero", 260, {-390, -450});
  HeroFigure::Play(figure, "Idle", true);
  // Marks this hero as the one on the home screen; the component that the game scene adds to its
  // hero is left without the flag.
  figure->GetNode()->AddComponent<CurrentSkin>()->isHome = true;
  // Tapping the hero opens his skins.
  Button* skin = UiStyle::CreateButton(root, "SkinButton", "", {220, 280}, Palette::Blue, {-390, -320});
  // The button is made invisible but not inactive: its face goes, and its own image turns clear
  // and stays as the area that takes the tap. The child named Face must exist, because the result
  // is used unchecked.
  skin->GetNode()->FindDeep("Face")->SetActive(false);
  skin->GetNode()->GetComponent<Image>()->SetColor(Color::Clear());
  skin->GetNode()->GetComponent<Image>()->SetOutline(0, Color::Clear());
  Button* shop = UiStyle::CreateTermButton(root, "ShopButton", "Shop", {270, 120}, Palette::Orange, {375, -370});

  Button* start = UiStyle::CreateTermButton(root, "StartButton", "Play", {620, 230}, Palette::Green, {0, -600});
  // Grows the button by six hundredths, from 620 by 230 to about 657 by 244, so its neighbours
  // need that much room.
  start->GetNode()->AddComponent<ScaleAnimation>()->endScale = {1.06f, 1.06f};

  // The piggy bank: its coins and capacity.
  Image* piggyHit = UiFactory::CreateImage(root, "PiggyBank", {440, 150}, Color::Clear());
  Node* piggy = piggyHit->GetNode();
  Button* piggyButton = piggy->AddComponent<Button>();
  UiStyle::Anchor(piggy->GetComponent<RectTransform>(), {0, 1}, {250, -230});
  Image* pig = UiFactory::CreateImage(piggy, "Piggy", {120, 110}, Color::Hex(0xff9ec4), Image::ShapeKind::Circle);
  pig->SetOutline(5, Palette::Outline);
  pig->SetRaycastTarget(false);
  pig->GetRectTransform()->SetAnchoredPosition({-150, 0});
  Image* slot = UiFactory::CreateImage(pig->GetNode(), "Slot", {46, 10}, Palette::Outline, Image::ShapeKind::RoundedRect);
  slot->SetCornerRadius(5);
  slot->GetRectTransform()->SetAnchoredPosition({0, 30});
  pig->GetNode()->AddComponent<ScaleAnimation>()->endScale = {1.08f, 1.08f};
  Image* track = UiFactory::CreateImage(piggy, "Track", {260, 48}, Color::Hex(0x2b356e), Image::ShapeKind::RoundedRect);
  // Half of 48, and 18 is half of the fill's 36, so both have round ends; the fill is 12 smaller
  // each way and leaves a rim of 6.
  track->SetCornerRadius(24);
  track->SetRaycastTarget(false);
  track->GetRectTransform()->SetAnchoredPosition({60, -20});
  Image* fill = UiFactory::CreateImage(track->GetNode(), "Fill", {248, 36}, Color::Hex(0xff9ec4), Image::ShapeKind::RoundedRect);
  fill->SetCornerRadius(18);
  fill->SetImageType(Image::Type::Filled);
  fill->SetRaycastTarget(false);
  Label* pigText = UiStyle::CreateHeadline(piggy, "Text", "0/1000", 40, {260, 56}, {60, 36});

  Button* rate = UiStyle::CreateTermButton(root, "RateButton", "Rate", {200, 110}, Palette::Orange, {});
  UiStyle::Anchor(rate->GetNode()->GetComponent<RectTransform>(), {0, 1}, {140, -90});

  Button* settings = UiStyle::CreateTermButton(root, "SettingButton", "Settings", {260, 110}, Palette::Blue, {});
  UiStyle::Anchor(settings->GetNode()->GetComponent<RectTransform>(), {0, 1}, {390, -90});

  Button* levels = UiStyle::CreateTermButton(root, "SelectLevelButton", "Levels", {300, 130}, Palette::Blue, {});
  // Top right, under the coins: the bottom edge belongs to the banner.
  UiStyle::Anchor(levels->GetNode()->GetComponent<RectTransform>(), {1, 1}, {-190, -230});

  Button* kingdom = UiStyle::CreateTermButton(root, "KingdomButton", "Kingdom", {270, 120}, Palette::Purple, {-395, 60});
  // The badge is given the button's own size, so the two pairs of numbers have to change together;
  // the same holds for the factory button.
  KingdomBadge::Attach(kingdom->GetNode(), {270, 120}, KingdomBadge::Kind::Universe);
  Button* factory = UiStyle::CreateTermButton(root, "FactoryButton", "Factory", {270, 120}, Palette::Purple, {-395, -80});
  KingdomBadge::Attach(factory->GetNode(), {270, 120}, KingdomBadge::Kind::Factory);
  Button* daily = UiStyle::CreateTermButton(root, "DailyButton", "Daily", {270, 120}, Palette::Purple, {375, -110});
  ButtonNoti::Attach(daily->GetNode(), NotiType::Daily);
  ButtonNoti::Attach(shop->GetNode(), NotiType::Skin);

  // Beside the level plate, across from the hero.
  Button* book = UiStyle::CreateTermButton(root, "CollectionButton", "Collection", {250, 120}, Palette::Purple, {375, -240});

  // Everything made from here on lies over the buttons above.
  LiveEventPopups::AddToHome(root);
  Image* overlay = UiStyle::CreateFullScreen(root, "Overlay", Palette::Night);
  // Made after the overlay and so lies above it: the overlay covers the buttons but not this list.
  Node* levelList = LevelListPanel::Create(root);

  auto* home = engine.CreateNode("HomeController")->AddComponent<HomeController>();
  home->selectLevelPanel.Reset(levelList);
  home->backgroundWorld.Reset(backgroundWorld);
  home->overlay.Reset(overlay);
  // The controller's piggy is the round pig picture, not the touch area that the local variable
  // piggy names.
  home->piggy.Reset(pig->GetNode());
  home->buttonStart.Reset(start);
  home->progressPicky.Reset(fill);
  home->progressPickyText.Reset(pigText);
  home->levelText.Reset(level);
  // The handlers capture the controller itself and not a Ref, so it has to outlast the buttons
  // that call it.
  start->onClick.Connect([home] { home->TapToStart(); });
  rate->onClick.Connect([home] { home->OnClickRate(); });
  shop->onClick.Connect([home] { home->OnClickBtnShop(); });
  settings->onClick.Connect([home] { home->OnClickSettingButton(); });
  // The button exists only when debugging is enabled. It is made after the overlay and the level
  // list, so it stays on top of both.
  if (DebugPopup::Enabled()) {
    Button* debug = UiStyle::CreateTermButton(root, "DebugButton", "Debug", {260, 100}, Palette::Purple, {});
    UiStyle::Anchor(debug->GetNode()->GetComponent<RectTransform>(), {0, 0}, {170, 90});
    debug->onClick.Connect([home] { home->OnClickDebugButton(); });
  }
  skin->onClick.Connect([home] { home->OnClickSkinButton(); });
  levels->onClick.Connect([home] { home->OnClickSelectLevel(); });
  book->onClick.Connect([home] { home->OnClickCollection(); });
  kingdom->onClick.Connect([home] { home->OnClickKingdom(); });
  factory->onClick.Connect([home] { home->OnClickFactory(); });
  daily->onClick.Connect([home] { home->OnClickDaily(); });
  piggyButton->onClick.Connect([home] { home->OnClickPiggyBank(); });
}

}  // namespace

// Call it before the first scene is loaded, since the engine knows the builders only from here.
// The settings are read first, ahead of anything a scene might do with them.
void RegisterGameScenes(Engine& engine) {
  UtilsMain::LoadSettings();
  // The two references carry the ids out to the caller, who hands them back to stop. The group is
  // opened before its event, and stop closes them the other way round, so the event always lies
  // inside its group.
  UtilsMain::sceneLoadTimer.start = [](const std::string& scene, int64_t& group, int64_t& event) {
    GamePerformanceManager& telemetry = CheckInternet::gamePerformanceManager();
    group = static_cast<int64_t>(telemetry.StartRecordingLoadingGroup());
    event = static_cast<int64_t>(telemetry.StartRecordingLoadingEvent(GamePerformanceManager::BuildIndexOf(scene)));
  };
  UtilsMain::sceneLoadTimer.stop = [](int64_t group, int64_t event) {
    GamePerformanceManager& telemetry = CheckInternet::gamePerformanceManager();
    // The ids travel as signed numbers and are turned back here; both types have 64 bits, so even
    // an id above the signed range comes through unchanged.
    telemetry.StopRecordingLoadingEvent(static_cast<uint64_t>(event));
    telemetry.StopRecordingLoadingGroup(static_cast<uint64_t>(group));
  };
  engine.RegisterScene(Constants::LOADING_SCENE, BuildLoadingScene);
  engine.RegisterScene(Constants::HOME_SCENE, BuildHomeScene);
  engine.RegisterScene(Constants::GAME_SCENE, BuildGameScene);
  engine.RegisterScene(Constants::COLLECTION_SCENE, BuildCollectionScene);
  const CommandLine& cl = CommandLine::Current();
  // The check for an existing instance keeps a second registration from adding another player.
  if (cl.autoplay && !AutoPlayer::Instance()) AutoPlayer::Create(engine, cl.autoplayLevels);
}

// Without an automatic player the run counts as a success and gives 0; otherwise the player
// decides.
int GameExitCode() {
  AutoPlayer* bot = AutoPlayer::Instance();
  return bot ? bot->ExitCode() : 0;
}

}  // namespace kb
