/*
 * Drives the game through injected input and waits for it by stepping the engine frame by frame.
 * After SetUp a test boots the loading scene, goes from the home screen to a level with
 * StartFromHome, then plays it with PlayLevel or single calls of Drop. The `puzzle` model links
 * these steps: UntilPlayable builds it from the installed level, PlayLevel and LosingDrop plan on
 * it, and Drop repeats on it the move just made in the game. Model and game have to stay in step,
 * since the model says which room slot the next drag aims at.
 */
#include "support/GameFixture.h"

#include "events/EventResources.h"
#include "flow/AutoPlayer.h"
#include "flow/GameController.h"
#include "flow/GameScenes.h"
#include "hero/Player.h"
#include "level/LevelMap.h"
#include "level/LevelRoot.h"
#include "level/LevelSolver.h"
#include "level/RoomTower.h"
#include "level/VisitTower.h"
#include "platform/ads/HouseAdScreen.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ads/MediationSdk.h"
#include "platform/core/CommandLine.h"
#include "platform/device/AppLifecycle.h"
#include "platform/device/NetworkReachability.h"
#include "platform/input/InputInjector.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/EventPump.h"
#include "platform/storage/StoreCommitSystem.h"
#include "platform/systems/GameSystems.h"
#include "platform/telemetry/AnalyticsClient.h"
#include "platform/telemetry/RemoteConfigClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "services/CheckInternet.h"
#include "services/Timer.h"
#include "ui/Ads.h"
#include "ui/Analytics.h"
#include "ui/PopupController.h"

namespace kb::test {

namespace {

// A UI node is aimed at by the centre of its rectangle, as its position need not be the middle.
// Nodes under a canvas are projected with that canvas's event camera, others with the main camera,
// so the tap lands where the node is drawn.
Vec2 ScreenOf(const Node* node) {
  Vec2 world = node->Position();
  if (auto* rect = node->GetComponent<RectTransform>()) world = rect->WorldRect().Center();
  Canvas* canvas = node->GetComponentInParent<Canvas>();
  Camera* camera = canvas ? canvas->EventCamera() : Camera::Main();
  return camera->WorldToScreenPoint(world);
}

}  // namespace

// The base comes first because it creates the engine that StartEngine fills. No scene is loaded
// yet: a test can still change settings before it calls Boot.
void GameFixture::SetUp() {
  FlowFixture::SetUp();
  StartEngine();
}

void GameFixture::TearDown() { FlowFixture::TearDown(); }

// Edits a copy and installs that, so the other settings carry over and the former instance keeps
// its own windows.
void GameFixture::CloseLiveEvents() {
  auto closed = std::make_shared<EventResources>(*EventResources::Instance());
  closed->rescueParty = {};
  closed->thanksGiving = {};
  EventResources::SetInstance(closed);
}

// Runs through the base class in SetUp, TearDown and Restart, at points where no engine exists. A
// new class-level field of the game needs its reset here or in the base, or its value leaks into
// the next case.
void GameFixture::ResetStatics() {
  FlowFixture::ResetStatics();
  EventResources::ResetInstance();
  RemoteConfigClient::Reset();
  CheckInternet::ResetPerformanceManager();
  MediationCallbacks::Reset();
  Timer::Reset();
  NetworkReachability::Reset();
  AnalyticsClient::Reset();
  Ads::Reset();
  Analytics::Reset();
  CommandLine::SetCurrent(CommandLine{});
}

void GameFixture::StartEngine() {
  InstallGameSystems(*engine);
  // No ad fills unless a case asks for one: the flow stays the same from run to run.
  engine->System<LocalAdNetwork>().Config().fill = 0;
  // Input comes from InputInjector alone, so the real SDL event queue is left unread.
  engine->System<EventPump>().SetPollSdl(false);
  RegisterGameScenes(*engine);
}

void GameFixture::RestartGame() {
  // The model belongs to the level of the run that ends here; UntilPlayable builds the next one.
  puzzle.reset();
  Restart();
  StartEngine();
  Boot();
}

bool GameFixture::UntilScene(const std::string& scene, float seconds) {
  // Seconds are game time at 60 frames each: the default 20 allows 1200 frames, however long they
  // take on the clock.
  return StepUntil([&] { return engine->ActiveSceneName() == scene; }, static_cast<int>(seconds * 60));
}

GameController* GameFixture::Game() const { return GameController::Instance(); }

Popup* GameFixture::Top() const {
  PopupController* popups = PopupController::Instance();
  return popups ? popups->GetTopPopup() : nullptr;
}

// Playable means the level is running, touches are enabled, neither a loading screen nor a popup
// covers it, and the hero waits for a drag.
bool GameFixture::UntilPlayable(float seconds) {
  bool ok = StepUntil(
      [&] {
        GameController* g = Game();
        PopupController* popups = PopupController::Instance();
        if (!g || !g->Map() || g->GameState() != EGameState::Playing || !g->IsEnableTouch()) return false;
        if (popups && (popups->IsLoadingShown() || popups->GetTopPopup())) return false;
        Player* hero = g->GetPlayer();
        return hero && hero->Turn() == ETurn::Drag;
      },
      static_cast<int>(seconds * 60));
  // Starts the model from the level's template, with no drops made. Call it at the start of a
  // level, since a model built after some drops would lag behind the game.
  if (ok && Game()->Root()->LevelMapTemplate()) puzzle = std::make_unique<LevelPuzzle>(*Game()->Root()->LevelMapTemplate());
  return ok;
}

void GameFixture::StartFromHome() {
  ASSERT_TRUE(UntilScene("HomeScene"));
  Seconds(0.5f);
  ASSERT_TRUE(Press("StartButton"));
  ASSERT_TRUE(UntilScene("GameScene"));
  ASSERT_TRUE(UntilPlayable());
}

// True says that a tap was sent to an active node, not that the button reacted to it; a test has
// to check the effect itself.
bool GameFixture::Press(const std::string& name, Node* scope) {
  Node* node = scope ? scope->FindDeep(name) : engine->FindNode(name);
  if (!node || !node->ActiveInHierarchy()) return false;
  InputInjector(*engine).Tap(ScreenOf(node));
  Steps(2);
  return true;
}

bool GameFixture::PressIn(Popup* popup, const std::string& name) { return popup && Press(name, popup->GetNode()); }

// The popup is read again on each frame of the wait, so it has to stay alive until the button is
// pressed.
bool GameFixture::PressWhenShown(Popup* popup, const std::string& name, float seconds) {
  if (!popup) return false;
  bool shown = StepUntil(
      [&] {
        Node* n = popup->GetNode()->FindDeep(name);
        return n && n->ActiveInHierarchy() && popup->AcceptsTouches();
      },
      static_cast<int>(seconds * 60));
  return shown && PressIn(popup, name);
}

// Call it after the engine is started, and again after RestartGame, because StartEngine sets the
// fill back to 0.
void GameFixture::FillAds() {
  AdNetworkConfig& c = engine->System<LocalAdNetwork>().Config();
  c.fill = 1;
  c.latency = 0.1;
  c.initLatency = 0.1;
  c.rewardSeconds = 1;
}

HouseAdScreen* GameFixture::Ad() const { return engine->FindObjectOfType<HouseAdScreen>(); }

bool GameFixture::CloseAd(float seconds) {
  bool ready = StepUntil(
      [&] {
        HouseAdScreen* ad = Ad();
        return ad && ad->CloseButton() && ad->CloseButton()->GetNode()->ActiveInHierarchy() &&
               ad->CloseButton()->IsInteractable();
      },
      static_cast<int>(seconds * 60));
  return ready && Press(HouseAdScreen::kCloseButtonName, Ad()->GetNode());
}

void GameFixture::PressAndMove(InputInjector& input, Vec2 from, Vec2 to) {
  input.PointerDown(from);
  Steps(1);
  // Moves in eighths of the way: from x = 100 to x = 180 the pointer passes 110, 120 and so on,
  // and the last step lands exactly on `to`.
  for (int i = 1; i <= 8; ++i) {
    input.PointerMove(from + (to - from) * (i / 8.0f));
    Steps(1);
  }
}

void GameFixture::Drop(PuzzleDrop drop) {
  GameController* g = Game();
  ASSERT_TRUE(g && puzzle);
  Player* hero = g->GetPlayer();
  ASSERT_TRUE(hero);
  VisitTower* tower = g->Map()->visitTowers.at(static_cast<size_t>(drop.tower));
  // The slot index is asked for before the model makes the move, while the model still matches the
  // towers on screen.
  RoomTower* room = tower->slots.at(static_cast<size_t>(puzzle->SlotIndex(drop)));
  // Both points are taken before the finger goes down, as the drag itself moves the hero.
  Vec2 from = ScreenOf(hero->GetNode()), to = ScreenOf(room->GetNode());
  InputInjector input(*engine);
  PressAndMove(input, from, to);
  input.PointerUp(to);
  Steps(1);
  // Comes last, so that the model follows the game and the next drop is planned from the new
  // position.
  puzzle->Drop(drop);
}

// True means the level ended, won or lost; the caller checks which. The time limit holds for each
// wait on its own, so three drops at 60 s can take four such waits.
bool GameFixture::PlayLevel(std::vector<PuzzleDrop> drops, float seconds) {
  if (!puzzle) return false;
  // Solves from the model's present state, so it can also finish a level after some drops made by
  // hand.
  if (drops.empty()) drops = LevelSolver::Solve(*puzzle).plan;
  for (PuzzleDrop d : drops) {
    bool ready = StepUntil(
        [&] {
          GameController* g = Game();
          // A level that has already ended stops the wait at once; the check after it then leaves
          // the loop with the remaining drops unused.
          if (!g || g->GameState() != EGameState::Playing) return true;
          Player* hero = g->GetPlayer();
          return g->IsEnableTouch() && hero && hero->Turn() == ETurn::Drag;
        },
        static_cast<int>(seconds * 60));
    if (!ready || Game()->GameState() != EGameState::Playing) break;
    Seconds(0.25f);
    Drop(d);
  }
  return StepUntil([&] { return Game() && Game()->GameState() != EGameState::Playing; }, static_cast<int>(seconds * 60));
}

std::optional<PuzzleDrop> GameFixture::LosingDrop() const {
  if (!puzzle) return std::nullopt;
  for (PuzzleDrop d : puzzle->ValidDrops()) {
    // Tries the drop on a copy, so the search leaves `puzzle` as it was.
    LevelPuzzle copy = *puzzle;
    copy.Drop(d);
    if (copy.Outcome() == PuzzleOutcome::Lost) return d;
  }
  return std::nullopt;
}

std::string GameFixture::InstalledFile() const {
  GameController* g = Game();
  auto data = g && g->Root() ? g->Root()->LevelMapTemplate() : nullptr;
  if (!data) return {};
  auto slash = data->file.find_last_of('/');
  // Cuts the folder off: "a/b.json" gives "b.json", and a name without a slash is returned whole.
  return slash == std::string::npos ? data->file : data->file.substr(slash + 1);
}

int GameFixture::LevelStarts() const {
  int n = 0;
  for (const auto& e : Analytics::Sent()) n += e.name == "vex_level_start";
  return n;
}

}  // namespace kb::test
