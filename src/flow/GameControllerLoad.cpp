/*
 * Finds the level for a counter, puts it on the board and starts its timers. LoadLevel resets the
 * view, then takes a template the DataBridge already holds or asks for one through RequestLevel,
 * which retries, falls back to the first level and at last gives up and goes home. Successful
 * paths meet in StartLevel, which keeps the template as PreviousLevelLoaded for a replay, while
 * PreloadNext fills NextLevelLoaded for the level after. Replies may come late, so _loadSerial
 * tells those of the current load from older ones.
 */
#include <algorithm>
#include <string>

#include "events/TGDatas.h"
#include "flow/DataBridge.h"
#include "flow/GameController.h"
#include "flow/LevelText.h"
#include "hero/ItemLock.h"
#include "hero/Player.h"
#include "level/LevelMap.h"
#include "level/LevelRoot.h"
#include "level/ProgressLevel.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/l10n/Localization.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "record/Constants.h"
#include "record/Data.h"
#include "record/EventController.h"
#include "record/TimeUtils.h"
#include "record/UtilsMain.h"
#include "services/GameAnalytics.h"
#include "services/Toast.h"
#include "ui/HardLevelPopup.h"
#include "ui/PopupController.h"

namespace kb {

void GameController::LoadLevel(int fakeIndex) {
  // Tokens picked up in a level that was not won are dropped.
  TGDatas::BeginLevel();
  if (Node* f = fighterOverlay.Get()) f->Destroy();
  fighterOverlay.Reset();
  if (fakeIndex > 0) isOnboarding = false;
  MoveInAnim();
  FadeOut([this] {
    LevelMap* map = Map();
    // The map is looked up when the fade ends, since the new level is not installed yet at this
    // point. With an opening camera move or a new visit tower, touch is not given back here.
    if (map && map->DurationMoveCamera == 0 && !map->hasNewVisitTower()) SetEnableTouch(true);
  });
  ZoomOutCamera();
  // Back from the boss approach's drawn-back view, which the zoom above only undoes to.
  if (Camera* cam = mainCamera.Get(); cam && orthoSizeOrigin > 0) cam->SetOrthographicSize(orthoSizeOrigin);
  if (Node* f = firePaper.Get()) f->SetActive(false);
  if (!backgroundsNormal.empty()) {
    // All are switched off first, so the background picked by the last load does not stay on
    // beside the new one.
    for (auto& b : backgroundsNormal)
      if (Node* n = b.Get()) n->SetActive(false);
    if (Node* n = backgroundsNormal[static_cast<size_t>(Random::Range(0, static_cast<int>(backgroundsNormal.size())))].Get())
      n->SetActive(true);
  }

  // Counted up even when the template is at hand, so that older requests lose their claim too. If
  // load 2 is still waiting when load 3 begins, its reply carries 2, finds 3 and is dropped.
  const int serial = ++_loadSerial;
  DataBridge& bridge = DataBridge::Ensure(GetEngine());
  LevelTemplatePtr level;
  // A replay looks only at the level last started, the other loads at the preloaded one first. A
  // template counts only if its fake index is the one asked for; otherwise level stays null and is
  // requested.
  if (_isReplay) {
    _isReplay = false;
    if (bridge.PreviousLevelLoaded && bridge.PreviousLevelLoaded->CurrentFakeLevelIndex() == fakeIndex)
      level = bridge.PreviousLevelLoaded;
  } else if (bridge.NextLevelLoaded && bridge.NextLevelLoaded->CurrentFakeLevelIndex() == fakeIndex) {
    level = bridge.NextLevelLoaded;
  } else if (bridge.PreviousLevelLoaded && bridge.PreviousLevelLoaded->CurrentFakeLevelIndex() == fakeIndex) {
    level = bridge.PreviousLevelLoaded;
  }
  if (!level) {
    RequestLevel(fakeIndex, 1, serial);
    return;
  }
  // The preload may replace NextLevelLoaded, the very template about to start; the local pointer
  // keeps that one alive.
  PreloadNext(fakeIndex);
  StartLevel(fakeIndex, level);
}

// Attempts count from 1, so kMaxLoadAttempts is the number of tries in all: if it were 3, the
// first two failures would call MakeCacheLevel and ask again, and the third would fall back.
void GameController::RequestLevel(int fakeIndex, int attempt, int serial) {
  DataBridge& bridge = DataBridge::Ensure(GetEngine());
  bridge.NextLevelLoaded = nullptr;
  Ref<GameController> self(this);
  bridge.GetLevel(fakeIndex, [self, fakeIndex, attempt, serial](LevelTemplatePtr level, int asset) {
    GameController* me = self.Get();
    if (!me || serial != me->_loadSerial) return;  // the scene is gone, or a newer load took over
    if (level) {
      level->SetLevelLoaded(asset, fakeIndex);
      me->PreloadNext(fakeIndex);
      me->StartLevel(fakeIndex, level);
      return;
    }
    if (attempt < kMaxLoadAttempts) {
      DataBridge::Ensure(me->GetEngine()).MakeCacheLevel();
      me->RequestLevel(fakeIndex, attempt + 1, serial);
      return;
    }
    me->FallBackToFirstLevel(fakeIndex, serial, asset);
  });
}

// Plays asset 0 under the counter that was asked for. The saved progress is not touched, and a
// replay still finds the template because its fake index matches that counter.
void GameController::FallBackToFirstLevel(int fakeIndex, int serial, int failedAsset) {
  if (failedAsset == 0) {  // the first level itself: loading it once more changes nothing
    Log::Error("The first level did not load in ", kMaxLoadAttempts, " attempts");
    GiveUpLoading(0);
    return;
  }
  Log::Error("The level of counter ", fakeIndex, " did not load in ", kMaxLoadAttempts,
             " attempts; playing the first level instead");
  Ref<GameController> self(this);
  DataBridge::Ensure(GetEngine()).GetLevelAsset(0, [self, fakeIndex, serial](LevelTemplatePtr level, int asset) {
    GameController* me = self.Get();
    if (!me || serial != me->_loadSerial) return;
    if (level) {
      level->SetLevelLoaded(asset, fakeIndex);
      me->StartLevel(fakeIndex, level);
      return;
    }
    me->GiveUpLoading(0);
  });
}

void GameController::GiveUpLoading(int assetIndex) {
  const std::string file = DataBridge::LevelKey(assetIndex) + ".json";
  Log::Error("Can not instantiate level! ", file, " is missing or broken; back to the home screen");
  // Remembered on the bridge until StartLevel next gets a level running and clears it.
  DataBridge::Ensure(GetEngine()).unplayableLevel = file;
  Toast::Show(Localization::Term("LevelNotLoaded", {{"VALUE", file}}), kLoadProblemSeconds);
  GoToHome();
}

// A failed preload is passed over in silence: LoadLevel then finds no template with the right
// index and requests the level itself.
void GameController::PreloadNext(int fakeIndex) {
  DataBridge& bridge = DataBridge::Ensure(GetEngine());
  Ref<DataBridge> bridgeRef(&bridge);
  bridge.GetLevel(fakeIndex + 1, [bridgeRef, fakeIndex](LevelTemplatePtr level, int asset) {
    DataBridge* b = bridgeRef.Get();
    if (!b || !level) return;
    b->NextLevelLoaded = level;
    // The bridge may hand out the template that is being played. Marking it anew would change that
    // level's indexes: one playing as 5 would claim to be 6. It keeps 5, and a later load of 6
    // finds no match and asks again.
    if (level != b->PreviousLevelLoaded) level->SetLevelLoaded(asset, fakeIndex + 1);
  });
}

void GameController::StartLevel(int fakeIndex, const LevelTemplatePtr& level) {
  LevelRoot* levelRoot = root.Get();
  if (!levelRoot || !level) {
    Log::Error("Can not instantiate level!");
    return;
  }
  // The root takes the level's data; the template's indexes stay with the bridge's copy.
  levelRoot->Initialized(fakeIndex, std::shared_ptr<const LevelData>(level, &level->data));
  levelRoot->Install();
  levelRoot->DarknessRise();
  _gameState = EGameState::Playing;
  // Arms the win and lose reports again; while it is true, both return at once.
  _levelEnded = false;
  _player.Reset();
  _itemLock.Reset();
  CancelInvoke("LoseStranded");
  _stranding = std::make_unique<HeroStranding>(level->data);

  DataBridge& bridge = DataBridge::Ensure(GetEngine());
  bridge.PreviousLevelLoaded = level;
  bridge.unplayableLevel.clear();
  if (LevelMap* map = Map()) map->SetLevelLoaded(level->CurrentRealLevelIndex(), level->CurrentFakeLevelIndex());
  // Applies from the counter equal to MaxLevel() upwards. If that were 50, counter 49 would be
  // left alone and 50 would store the real index of the level it was given.
  if (Data::CurrentLevel() > DataBridge::MaxLevel() - 1) Data::SetCurrentLoopLevel(level->CurrentRealLevelIndex());

  if (Label* t = levelText.Get()) {
    if (auto* text = t->GetNode()->GetComponent<LevelText>())
      text->ChangeLevel();
    else
      t->SetText(LevelText::Text(Data::CurrentLevel() + 1));
  }
  if (ProgressLevel* bar = ProgressLevel::instance.Get()) bar->UpdateProgress();
  if (LevelMap* map = Map()) Log::Info("Condition :", ToString(map->condition));
  if (Data::CurrentLevel() == 0) GameAnalytics::TutorialBegin();
  TimeUtils::SetActionTime(GameAnalytics::kTimeToPlayALevel);
  GameAnalytics::LevelStart();
  // Cancelled before being set again, or a quick replay would leave the check of the earlier start
  // running.
  CancelInvoke("CheckHardLevel");
  CancelInvoke("CheckSuperHardLevel");
  Invoke("CheckHardLevel", kHardLevelCheckSeconds, [this] { CheckHardLevel(); });
  Invoke("CheckSuperHardLevel", kHardLevelCheckSeconds, [this] { CheckSuperHardLevel(); });
  LogLoadingTime();
}

void GameController::CheckHardLevel() {
  // A level already won or lost keeps its end popup.
  if (_gameState != EGameState::Playing) return;
  // The list holds level numbers as the player sees them, so counter 9 is looked up as 10.
  const int shown = Data::CurrentLevel() + 1;
  if (std::find(listHardlevel.begin(), listHardlevel.end(), shown) == listHardlevel.end()) return;
  if (PopupController* popups = PopupController::Instance()) {
    popups->DismissAll();
    popups->Show<HardLevelPopup>(std::any{}, ShowAction::DismissCurrent);
  }
}

// Does not ask for the Playing state as CheckHardLevel does; it only reveals the button that the
// scene builds hidden.
void GameController::CheckSuperHardLevel() {
  const int shown = Data::CurrentLevel() + 1;
  if (std::find(listSuperHardlevel.begin(), listSuperHardlevel.end(), shown) == listSuperHardlevel.end()) return;
  if (Node* button = x4.Get()) button->SetActive(true);
}

void GameController::LogLoadingTime() const { GameAnalytics::LoadingTimeToPlay(); }

}  // namespace kb
