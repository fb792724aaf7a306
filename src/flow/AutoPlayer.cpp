#include "flow/AutoPlayer.h"

#include <chrono>
#include <cstdio>
#include <iostream>

#include "flow/DataBridge.h"
#include "flow/GameController.h"
#include "flow/HomeController.h"
#include "hero/Player.h"
#include "kingdom/CollectionBook.h"
#include "kingdom/DescriptionPopUp.h"
#include "kingdom/ItemCollection.h"
#include "level/LevelMap.h"
#include "level/LevelRoot.h"
#include "level/RoomTower.h"
#include "level/VisitTower.h"
#include "platform/ads/HouseAdScreen.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessMemory.h"
#include "platform/input/InputInjector.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/EventPump.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "record/Constants.h"
#include "record/Data.h"
#include "ui/BackToHome.h"
#include "ui/GiftPopup.h"
#include "ui/HardLevelPopup.h"
#include "ui/LosePopup.h"
#include "ui/PopupController.h"
#include "ui/RatePopup.h"
#include "ui/WinPopup.h"

namespace kb {

namespace {

constexpr float kSceneStuckSeconds = 60;
constexpr float kSettleSeconds = 0.25f;  // after the hero's Drag turn begins, before the bot drags
constexpr float kPopupPressGap = 0.5f;

// Where a node shows on the screen: the centre of its rectangle through the camera that shows it.
Vec2 ScreenOf(const Node* node) {
  Vec2 world = node->Position();
  if (auto* rect = node->GetComponent<RectTransform>()) world = rect->WorldRect().Center();
  Canvas* canvas = node->GetComponentInParent<Canvas>();
  Camera* camera = canvas ? canvas->EventCamera() : Camera::Main();
  return camera ? camera->WorldToScreenPoint(world) : world;
}

}  // namespace

AutoPlayer* AutoPlayer::Create(Engine& engine, std::optional<int> levels, std::ostream* out) {
  Node* node = engine.CreateNode("AutoPlayer");
  engine.DontDestroyOnLoad(node);
  auto* bot = node->AddComponent<AutoPlayer>();
  bot->levels = levels;
  bot->out = out ? out : &std::cout;
  return bot;
}

int AutoPlayer::LevelsWanted() const { return levels ? *levels : DataBridge::MaxLevel(); }

std::string AutoPlayer::Line(const Result& r) {
  char buf[160];
  // A level that never ended was neither won nor lost: "stuck" is its own outcome.
  std::snprintf(buf, sizeof buf, "%s %d: %s, %.2f s, power %d, heap %.1f MB, resident %.1f MB",
                r.replay ? "replay" : "level", r.level, r.stuck ? "stuck" : r.won ? "won" : "lost", r.seconds,
                static_cast<int>(r.power), r.heapMb, r.residentMb);
  return buf;
}

void AutoPlayer::Update() {
  if (_done) return;
  const std::string& scene = GetEngine().ActiveSceneName();
  if (scene != _scene) {
    _scene = scene;
    _sceneTime = 0;
  }
  _sceneTime += Time().DeltaTime();
  if (LevelsWanted() <= 0) {
    Finish(0);
    return;
  }
  if (CloseHouseAd()) return;
  if (scene == Constants::HOME_SCENE)
    InHome();
  else if (scene == Constants::GAME_SCENE)
    InGame();
  else if (scene == Constants::COLLECTION_SCENE)
    InBook();
  if (scene != Constants::GAME_SCENE && _sceneTime > kSceneStuckSeconds) {
    Log::Error("The bot made no progress in ", scene, " for ", kSceneStuckSeconds, " s");
    Finish(1);
  }
}

void AutoPlayer::InHome() {
  // The game came back home because no level could be played: starting again would only repeat it.
  if (const std::string& file = DataBridge::Ensure(GetEngine()).unplayableLevel; !file.empty()) {
    if (out) *out << "level " << Data::CurrentLevel() + 1 << ": not loaded, " << file << " is missing or broken" << std::endl;
    Log::Error("Bot: ", file, " cannot be played; stopping");
    Finish(1);
    return;
  }
  if (InHomeRewards()) return;
  if (HandlePopups()) return;
  HomeController* home = HomeController::Instance();
  if (!home || home->IsStarting() || _sceneTime < 0.5f) return;
  if (PopupController* popups = PopupController::Instance(); popups && popups->IsLoadingShown()) return;
  Node* screen = home->buttonStart ? home->buttonStart->GetNode()->Parent() : nullptr;
  if (_bookLevel > 0 && !_bookSeen) {
    // Once: a second tap would land on the book's page.
    if (TapButton(screen, "CollectionButton")) _sceneTime = 0;
    return;
  }
  _bookLevel = 0;
  if (BuildInHome()) return;
  if (OpenLiveEvent()) return;
  if (HomeDetours(screen)) return;
  TapButton(screen, "StartButton");
}

void AutoPlayer::InBook() {
  if (_sceneTime < kPopupPressGap) return;
  auto* card = GetEngine().FindObjectOfType<DescriptionPopUp>(true);
  if (!card) return;
  if (_bookSeen) {
    // The card closes first: it covers the page and its buttons.
    if (card->GetNode()->ActiveSelf()) {
      if (card->State() == "show_dialog") TapButton(card->GetNode(), "CloseButton");
      return;
    }
    if (TapButton(GetEngine().FindNode("Page") ? GetEngine().FindNode("Page")->Parent() : nullptr, "HomeButton"))
      _sceneTime = 0;
    return;
  }
  if (card->GetNode()->ActiveSelf() && card->_nameBoss && card->_level) {
    if (out) *out << "book: saw " << card->_nameBoss->Text() << " (level " << _bookLevel << ")" << std::endl;
    _bookSeen = true;
    _sceneTime = 0;
    return;
  }
  // The boss just beaten; past the last level (the book is full by then) the newest shown.
  ItemCollection* newest = nullptr;
  for (ItemCollection* item : GetEngine().FindObjectsOfType<ItemCollection>())
    if (item->IsRevealed() && (!newest || newest->index != _bookLevel) &&
        (item->index == _bookLevel || !newest || item->index > newest->index))
      newest = item;
  if (!newest) {
    Log::Error("Bot: the book shows no boss after level ", _bookLevel);
    _bookSeen = true;
    return;
  }
  _bookLevel = newest->index;
  Tap(ScreenOf(newest->GetNode()));
  _sceneTime = 0;
}

void AutoPlayer::InGame() {
  GameController* game = GameController::Instance();
  if (!game) return;
  LevelMap* map = game->Map();
  if (game->GameState() == EGameState::Playing && map && map != _map.Get()) BeginLevel(map);
  if (_done) return;

  if (_map && !_levelOver) {
    if (game->GameState() == EGameState::Win || game->GameState() == EGameState::Lose) {
      EndLevel(game->GameState() == EGameState::Win, false);
    } else if (GetEngine().Time().Time() - _levelStart > levelTimeLimit) {
      EndLevel(false, true);
      return;
    }
  }
  if (_done) return;
  if (HandlePopups()) return;
  if (PopupController* popups = PopupController::Instance(); popups && popups->IsLoadingShown() && !_dragging) return;
  if (_dragging) {
    StepDrag();
    return;
  }
  if (_verifyFrames > 0) {
    VerifyDrop();
    return;
  }
  if (_levelOver || !_map || game->GameState() != EGameState::Playing || !game->IsEnableTouch()) return;
  Player* hero = game->GetPlayer();
  if (!hero || hero->Turn() != ETurn::Drag) {
    _popupWait = 0;
    return;
  }
  // The Drag turn has just begun: let the hero settle before picking him up.
  _popupWait += Time().DeltaTime();
  if (_popupWait < kSettleSeconds) return;
  _popupWait = 0;
  if (GameDetours()) return;
  if (GoShopping()) return;
  if (GoBuilding()) return;
  if (OpenLiveEvent()) return;
  StartDrag();
}

void AutoPlayer::BeginLevel(LevelMap* map) {
  if (_quitAfterNextStart) {
    Finish(0);
    return;
  }
  if (_replayPending) {
    _replayPending = false;
    _replaying = true;
  }
  _map.Reset(map);
  _levelOver = false;
  _dragging = false;
  _step = 0;
  _fallbackDrops = 0;
  _plan.clear();
  _puzzle.reset();
  _solving = {};  // a search for the level before, if any, is not wanted any more
  _levelStart = GetEngine().Time().Time();
  _levelNumber = Data::CurrentLevel() + 1;
  GameController* game = GameController::Instance();
  LevelRoot* root = game ? game->Root() : nullptr;
  if (!root || !root->LevelMapTemplate()) return;
  const LevelData& data = *root->LevelMapTemplate();
  _puzzle = std::make_unique<LevelPuzzle>(data);
  _levelFile = data.file;
  _solving = std::async(std::launch::async, [level = data] { return LevelSolver::Solve(level); });
}

bool AutoPlayer::PlanReady() {
  if (!_solving.valid()) return true;
  if (_solving.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  SolverResult solved = _solving.get();
  if (solved.winnable) _plan = solved.plan;
  Log::Info("Bot: level ", _levelNumber, " (", _levelFile, "), plan ",
            solved.winnable ? LevelSolver::PlanText(_plan) : std::string("none; first valid drops"));
  return true;
}

void AutoPlayer::EndLevel(bool won, bool stuck) {
  _levelOver = true;
  _dragging = false;
  Result r;
  r.level = _levelNumber;
  r.won = won;
  r.stuck = stuck;
  r.replay = _replaying;
  r.seconds = GetEngine().Time().Time() - _levelStart;
  if (GameController* game = GameController::Instance())
    if (Player* hero = game->GetPlayer()) r.power = hero->damage;
  r.heapMb = ProcessMemory::HeapInUseBytes() / 1048576.0;
  r.residentMb = ProcessMemory::ResidentBytes() / 1048576.0;
  _results.push_back(r);
  if (out) *out << Line(r) << std::endl;
  if (r.replay) {
    ++_replays;  // played again: not one of the levels asked for
    if (won) {
      _replaying = false;
      _winReplay.done = true;
    }
  } else if (won && r.level % CollectionBook::kLevelsPerBoss == 0) {
    _bookLevel = r.level;
    _bookSeen = false;
  }
  EventLinesAfterLevel(won);
  if (stuck) {
    Finish(1);
    return;
  }
  if (!won && _losingOnPurpose) {
    _losingOnPurpose = false;
    ++_lossesOnPurpose;  // played again: not one of the levels asked for
  }
  if (static_cast<int>(_results.size()) - _lossesOnPurpose - _replays >= LevelsWanted()) {
    // A win is collected first: continue pays its coins as the next level loads.
    if (won)
      _quitAfterNextStart = true;
    else
      Finish(0);
  }
}

// A full-screen ad: the bot closes it as a player would, with its Close button, once shown.
bool AutoPlayer::CloseHouseAd() {
  auto* ad = GetEngine().FindObjectOfType<HouseAdScreen>();
  if (!ad) return false;
  Button* close = ad->CloseButton();
  _adWait += Time().UnscaledDeltaTime();
  if (RewardStillRunning()) return true;  // closed early it would not pay
  if (close && close->GetNode()->ActiveInHierarchy() && close->IsInteractable() && _adWait > kPopupPressGap) {
    Tap(ScreenOf(close->GetNode()));
    _adWait = 0;
  }
  return true;
}

bool AutoPlayer::HandlePopups() {
  PopupController* popups = PopupController::Instance();
  Popup* top = popups ? popups->GetTopPopup() : nullptr;
  if (!top) {
    _pressedPopup.Reset();
    return false;
  }
  NoteDetourPopup(top);
  if (!top->AcceptsTouches()) return true;  // still coming in
  if (HandleEventPopup(top)) return true;
  if (_pressedPopup == top) {
    if (!PressedPopupStalled()) return true;
  } else {
    _pressedWait = 0;
  }
  if (AdSkinInPopup(top)) return true;
  if (ShopInPopup(top)) return true;
  if (BuildInPopup(top)) return true;
  // After a boss level the bot goes home to look the boss up in the book.
  const bool toBook = _bookLevel > 0 && !_bookSeen;
  auto* lose = dynamic_cast<LosePopup*>(top);
  const char* button = dynamic_cast<WinPopup*>(top)        ? (GoHomeForPiggyBank() ? "HomeButton" : WinButton(toBook))
                       : lose                              ? LoseButton()
                       : dynamic_cast<GiftPopup*>(top)     ? "ClaimButton"
                       : dynamic_cast<BackToHome*>(top)    ? "YesButton"  // it pressed Home itself
                                                           : "CloseButton";
  if (_sceneTime < kPopupPressGap) return true;
  if (!TapButton(top->GetNode(), button)) return true;
  _pressedPopup.Reset(top);
  const std::string pressed = button;
  if (pressed == "AdsButton") _moreCoinPopup.Reset(top);
  if (pressed == "ReplayButton") {
    _replayPending = true;
    ++_winReplay.tries;
  }
  if (lose && pressed == "HomeButton") _wentHomeFromLose = true;
  return true;
}

bool AutoPlayer::TapButton(Node* scope, const std::string& name) {
  if (!scope) return false;
  Node* button = scope->FindDeep(name);
  if (!button || !button->ActiveInHierarchy()) return false;
  Tap(ScreenOf(button));
  return true;
}

void AutoPlayer::Tap(Vec2 screen) { InputInjector(GetEngine()).Tap(screen); }

void AutoPlayer::StartDrag() {
  GameController* game = GameController::Instance();
  Player* hero = game ? game->GetPlayer() : nullptr;
  LevelMap* map = _map.Get();
  if (!hero || !map || !_puzzle || _puzzle->Outcome() != PuzzleOutcome::Playing || !PlanReady()) return;
  PuzzleDrop drop{};
  if (auto losing = LosingDropOnPurpose()) {
    drop = *losing;
  } else if (_step < _plan.size() && _puzzle->IsValidDrop(_plan[_step])) {
    drop = _plan[_step];
  } else {
    // No plan to follow: each room that takes a drop in turn, so a drop that changes nothing is
    // not repeated while another room could.
    auto valid = _puzzle->ValidDrops();
    if (valid.empty()) return;  // nothing takes a drop: the time limit ends the level
    drop = valid[_fallbackDrops++ % valid.size()];
  }
  const int slot = _puzzle->SlotIndex(drop);
  if (drop.tower < 0 || static_cast<size_t>(drop.tower) >= map->visitTowers.size()) return;
  VisitTower* tower = map->visitTowers[static_cast<size_t>(drop.tower)];
  if (!tower || slot < 0 || static_cast<size_t>(slot) >= tower->slots.size() || !tower->slots[static_cast<size_t>(slot)]) {
    Log::Error("Bot: room ", LevelSolver::DropText(drop), " is not where the rules put it");
    return;
  }
  _dragDrop = drop;
  _dragFrom = ScreenOf(hero->GetNode());
  _dragTo = ScreenOf(tower->slots[static_cast<size_t>(slot)]->GetNode());
  _dragFrame = 0;
  _dragging = true;
  StepDrag();
}

void AutoPlayer::StepDrag() {
  InputInjector input(GetEngine());
  const int moves = dragMoves < 1 ? 1 : dragMoves;
  if (_dragFrame == 0) {
    input.PointerDown(_dragFrom);
  } else if (_dragFrame <= moves) {
    float t = static_cast<float>(_dragFrame) / static_cast<float>(moves);
    input.PointerMove(_dragFrom + (_dragTo - _dragFrom) * t);
  } else {
    input.PointerUp(_dragTo);
    _dragging = false;
    _verifyFrames = kVerifyFrames;
    return;
  }
  ++_dragFrame;
}

// A drop that took sends the hero on his way at once (he leaves the Drag turn); one that did not
// (a popup came up under the finger, the camera moved) is tried again rather than counted.
void AutoPlayer::VerifyDrop() {
  GameController* game = GameController::Instance();
  Player* hero = game ? game->GetPlayer() : nullptr;
  if (!hero || hero->Turn() != ETurn::Drag || game->GameState() != EGameState::Playing) {
    _verifyFrames = 0;
    if (_step < _plan.size() && _plan[_step] == _dragDrop) ++_step;
    if (_puzzle) _puzzle->Drop(_dragDrop);
    return;
  }
  if (--_verifyFrames == 0) Log::Info("Bot: the drop into ", LevelSolver::DropText(_dragDrop), " did not take; again");
}

void AutoPlayer::Finish(int code) {
  _done = true;
  _exitCode = code;
  GetEngine().System<EventPump>().RequestQuit();
}

}  // namespace kb
