/*
 * Sets up the game scene, then serves the hero, the level and the popups with touch control,
 * lookups, fades and camera moves. Awake turns touch off and prepares the level bridge; Start fits
 * the camera to the screen, records that view as the origin and only then loads the level. Update
 * settles the slicer, the pending way home, the event counters and the banner from flags on each
 * frame, so other code only has to set those flags. The lookups go through the current level map
 * and give null while there is none.
 */
#include "flow/GameController.h"

#include <string>

#include "events/EventResources.h"
#include "flow/DataBridge.h"
#include "hero/ItemLock.h"
#include "hero/Player.h"
#include "hero/Princess.h"
#include "level/LevelBuilder.h"
#include "level/LevelMap.h"
#include "level/LevelRoot.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "record/Data.h"
#include "record/PrefManager.h"
#include "record/TimeUtils.h"
#include "record/UtilsMain.h"
#include "services/GameAnalytics.h"
#include "services/MusicController.h"
#include "ui/Ads.h"
#include "ui/MoveOutAnimation.h"
#include "ui/PopupController.h"

namespace kb {

void GameController::Awake() {
  UtilsMain::CleanupLoadingScreen();
  TimeUtils::SetActionTime("time_in_play_screen");
  Ads::RequestReward();
  SetEnableTouch(false);
  DataBridge::Ensure(GetEngine()).isLoaded = true;
  if (PopupController* popups = PopupController::Instance()) popups->HideLoading();
}

void GameController::Start() {
  MoveInAnim();
  if (MusicController* music = MusicController::Instance()) music->PlayGame();
  // Must come before the origin is recorded below, or the recorded view would lack the correction
  // for tall screens.
  CorrectAspect();
  if (Camera* cam = mainCamera.Get()) {
    positionCameraOrigin = cam->GetNode()->Position();
    orthoSizeOrigin = cam->OrthographicSize();
  }
  LoadLevel(Data::CurrentLevel());
  // Decided once here; an event that starts or ends during the scene does not change the button.
  if (Node* b = rescuePartyButton.Get()) b->SetActive(EventResources::RescueParty().IsRunning());
}

void GameController::CorrectAspect() {
  Camera* cam = mainCamera.Get();
  if (!cam || Screen::Width() <= 0) return;
  // Only very tall screens (four times as high as wide and more) see more of the towers.
  const int d = static_cast<int>(Screen::Height()) / static_cast<int>(Screen::Width()) * 12 - 36;
  // The ratio is an integer division: 500 x 2000 gives 4 * 12 - 36 = 12, while 1080 x 2400 gives 2
  // * 12 - 36 = -12 and changes nothing. Position and size grow by the same amount, so the view
  // extends upwards.
  if (d >= 1) {
    cam->GetNode()->SetPosition(cam->GetNode()->Position() + Vec2{0, static_cast<float>(d)});
    cam->SetOrthographicSize(cam->OrthographicSize() + d);
  }
  // The interface camera copies the corrected view so that both cameras keep showing the same
  // area.
  if (Camera* ui = UICamera.Get()) {
    ui->SetOrthographicSize(cam->OrthographicSize());
    ui->GetNode()->SetPosition(cam->GetNode()->Position());
  }
}

void GameController::Update() {
  if (isSlice)
    if (Node* s = slicer.Get(); s && mainCamera) {
      Vec2 screen = GetEngine().System<InputSystem>().PointerPosition();
      s->SetPosition(mainCamera->ScreenToWorldPoint(screen));
    }
  // Both the wish to go home and the stored flag are needed. The flag is cleared first, so it
  // cannot trigger again on a later frame.
  if (isBackHome && PrefManager::GetInt(UtilsMain::WATCHED_INTERN_ADS) == 1) {
    PrefManager::SetInt(UtilsMain::WATCHED_INTERN_ADS, 0);
    GoToHome();
  }
  // A tutorial hint stands on the strip of the event counters: they step aside while it shows.
  if (Node* counters = eventCounters.Get(); counters && counters->ActiveSelf() == isOnboarding)
    counters->SetActive(!isOnboarding);
  if (UtilsMain::isShowLoading)
    Ads::HideBanner();
  else
    Ads::ShowBanner();
}

void GameController::OnDestroy() {
  GameAnalytics::ShowContent("play");
}

void GameController::SetEnableTouch(bool on) { GetEngine().System<InputSystem>().SetTouchEnabled(on); }

bool GameController::IsEnableTouch() const { return GetEngine().System<InputSystem>().TouchEnabled(); }

RoomTower* GameController::CreateRoomFromTemplate(Node* tower) {
  return LevelBuilder::CreateRoom(tower, LevelBuilder::RoomLook::Home);
}

bool GameController::IsHeroDragTurn() const {
  Player* p = GetPlayer();
  return p && p->Turn() == ETurn::Drag;
}

bool GameController::IsHeroHeld() const {
  Player* p = GetPlayer();
  return p && p->IsHeld();
}

// The model learns of a drop only through this call, so a missed drop would leave it behind the
// scene.
void GameController::FollowDrop() {
  Player* p = GetPlayer();
  LevelMap* map = Map();
  if (_stranding && p && map) _stranding->OnDrop(*map, p->ParentRoom());
}

void GameController::WatchStranding() {
  if (!_stranding || !_stranding->IsStranded()) return;
  // Dropping the earlier timer restarts the idle time instead of letting two timers run.
  CancelInvoke("LoseStranded");
  Invoke("LoseStranded", kStrandedIdleSeconds, [this] {
    Player* p = GetPlayer();
    // The state is checked again because the level may have ended, or the hero's turn changed,
    // during the wait.
    if (_gameState != EGameState::Playing || !p || p->Turn() != ETurn::Drag || !_stranding || !_stranding->IsStranded())
      return;
    // The model and the scene must agree before the player is told he cannot go on.
    if (p->Damage() != _stranding->Puzzle().Power()) {
      Log::Warn("The hero's power ", p->Damage(), " is not the rules' ", _stranding->Puzzle().Power(),
                "; the level goes on");
      return;
    }
    Log::Info("The hero is stranded: nothing left can end the level");
    OnLoseLevel();
  });
}

void GameController::SetSlicerActive(bool active) {
  if (Node* s = slicer.Get()) s->SetActive(active);
  // Update moves the slicer only while this is set.
  isSlice = active;
}

LevelMap* GameController::Map() const { return root ? root->GetLevelMap() : nullptr; }

Player* GameController::GetPlayer() const {
  // A hero being destroyed does not count, so a newly installed level's hero is found even if the
  // old one still lingers.
  if (Player* p = _player.Get(); p && !p->IsDestroying()) return p;
  LevelMap* map = Map();
  _player.Reset(map ? map->GetNode()->GetComponentInChildren<Player>(true) : nullptr);
  return _player.Get();
}

Princess* GameController::GetPrincess() const {
  LevelMap* map = Map();
  return map ? map->GetNode()->GetComponentInChildren<Princess>(true) : nullptr;
}

ItemLock* GameController::GetItemLock() const {
  if (ItemLock* l = _itemLock.Get(); l && !l->IsDestroying()) return l;
  LevelMap* map = Map();
  _itemLock.Reset(map ? map->GetNode()->GetComponentInChildren<ItemLock>(true) : nullptr);
  return _itemLock.Get();
}

// Returns the first unit of type Boss on the map, or null when the level has none.
Node* GameController::Boss() const {
  LevelMap* map = Map();
  if (!map) return nullptr;
  for (Unit* u : map->GetNode()->GetComponentsInChildren<Unit>(true))
    if (u->Type() == EUnitType::Boss) return u->GetNode();
  return nullptr;
}

void GameController::RemoveKraken0() { IKrakenHost::RemoveFirst(Kraken0s); }

void GameController::MoveOutAnim() {
  for (auto& w : moveOutAnimations)
    if (MoveOutAnimation* m = w.Get()) m->Play();
}

void GameController::MoveInAnim() {
  for (auto& w : moveOutAnimations)
    if (MoveOutAnimation* m = w.Get()) m->Reset();
}

// Makes the overlay opaque, thus hiding the scene, and then runs the action. Without an overlay
// the action runs at once, so the steps that depend on it still happen.
void GameController::FadeIn(std::function<void()> action) {
  Image* o = overlay.Get();
  if (!o) {
    if (action) action();
    return;
  }
  o->GetNode()->SetActive(true);
  Tweens::FadeColor(o, [o] { return o->Color(); }, [o](Color c) { o->SetColor(c); }, 1, 0.3f)
      .SetEase(Ease::InCubic)
      .OnComplete([action = std::move(action)] {
        if (action) action();
      });
}

void GameController::FadeOut(std::function<void()> action) {
  Image* o = overlay.Get();
  if (!o) {
    if (action) action();
    return;
  }
  Ref<Image> ref(o);
  Tweens::FadeColor(o, [o] { return o->Color(); }, [o](Color c) { o->SetColor(c); }, 0, 1.0f)
      .SetEase(Ease::InCubic)
      .OnComplete([ref, action = std::move(action)] {
        // Hidden before the action runs, so an action that calls FadeIn finds its overlay
        // activated and not switched off afterwards.
        if (Image* img = ref.Get()) img->GetNode()->SetActive(false);
        if (action) action();
      });
}

void GameController::ZoomInCamera() {
  Player* p = GetPlayer();
  Camera* cam = mainCamera.Get();
  if (!p || !cam) return;
  if (Label* t = p->txtDamage.Get()) t->GetNode()->SetActive(false);
  Vec2 hero = p->GetNode()->Position();
  float x = hero.x + zoomOffset.x;
  // The two shifts exclude each other, and IsDie3 wins. For a hero at (3, 2) with the offset (0,
  // 1), a loss aims at (2.5, 3), and IsDie3 at (2, 3).
  if (p->IsDie3)
    x -= 1;
  else if (_gameState == EGameState::Lose)
    x -= 0.5f;
  Tweens::Move(cam->GetNode(), {x, hero.y + zoomOffset.y}, zoomCameraDuration);
  // Read before the size tween starts, since ZoomOutCamera restores this value.
  zoomOrthoSizeOrigin = cam->OrthographicSize();
  Tweens::OrthoSize(cam, zoomOrthoSize, zoomCameraDuration);
  isZoomIn = true;
}

void GameController::ZoomOutCamera() {
  // Without a zoom before it there is no saved size to restore; the field starts at 0.
  if (!isZoomIn) return;
  if (Camera* cam = mainCamera.Get()) cam->SetOrthographicSize(zoomOrthoSizeOrigin);
  isZoomIn = false;
}

void GameController::KillSequence() {
  if (Player* p = GetPlayer()) p->KillSequence();
  // Reaches beyond the hero: a running overlay fade or camera zoom stops as well.
  Tweens::KillAll(GetEngine());
}

void GameController::OnClickX4() {
  Ads::ShowReward([this] {
    // The hero is looked up when the callback runs, as the one present at the click may be gone by
    // then.
    if (Player* p = GetPlayer()) p->MultiDamge(4);
  });
}

}  // namespace kb
