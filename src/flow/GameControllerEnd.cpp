/*
 * Carries a level from its end to what comes next: a win, a loss, a skip, a replay or the way
 * home. A reported result passes the _levelEnded and state guards, and after half of delayWinLose
 * a fade leads to the popup, on a win by way of the record. Next and replay both go through
 * LeaveLevel, which fades in and calls LoadLevel with the counter stored in Data. That counter
 * links the two halves, so a change to it must be made before the load reads it.
 */
#include <string>

#include "flow/GameController.h"
#include "hero/Player.h"
#include "level/HomeTower.h"
#include "level/LevelMap.h"
#include "level/LevelRoot.h"
#include "level/VisitTower.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/Tweens.h"
#include "record/Constants.h"
#include "record/Data.h"
#include "record/EventController.h"
#include "record/TimeUtils.h"
#include "record/UtilsMain.h"
#include "services/SoundController.h"
#include "ui/Ads.h"
#include "ui/Analytics.h"
#include "ui/LosePopup.h"
#include "ui/PopupController.h"
#include "ui/RatePopup.h"
#include "ui/WinPopup.h"

namespace kb {

namespace {

PopupController* Popups() { return PopupController::Instance(); }

}  // namespace

// Steps kWrapLevel - 1 back to 0 and any other counter up by one. The test is for equality, so the
// counter passed in has to be below kWrapLevel for the wrap to be met.
int GameController::NextCounter(int counter) {
  ++counter;
  return counter == kWrapLevel ? 0 : counter;
}

void GameController::OnWinLevel() {
  // The hero reports once; a second report must not advance the record twice.
  if (_levelEnded || _gameState != EGameState::Playing) return;
  _levelEnded = true;
  // The event follows the write so that its listeners read the new total.
  Data::SetInt(Constants::TOTAL_LETTER, Data::GetInt(Constants::TOTAL_LETTER_TEXT));
  EventController::TurkeyTotalChanged.Emit();
  LevelMap* map = Map();
  if (map) Log::Info("Condition :", ToString(map->condition));
  if (map && map->condition != ELevelCondition::KillBoss)
    if (VisitTower* visit = map->visitTower()) visit->ChangeToHomeTower();
  MoveOutAnim();
  _gameState = EGameState::Win;
  SoundController::Play(SoundType::Win);
  // The record moves on only after this delay and the fade. The tutorial check and the level-end
  // event below therefore still see the counter of the level just won.
  Tweens::Delay(GetEngine(), delayWinLose * 0.5f, [this] { FadeIn([this] { AdvanceRecord(); }); });
  if (Data::CurrentLevel() == 0) Analytics::LogEvent("vex_tutorial_complete");
  LogLevelEnd(true);
}

// The order matters: the best level and the choice of popup both look at the counter after its
// step. With counter and best level at 7, both become 8; when the counter wraps to 0, the best
// level stays as it was.
void GameController::AdvanceRecord() {
  Data::SetCoinPiggyBank(Data::SaturatingSum(Data::CoinPiggyBank(), kPiggyBankPerWin));
  Data::SetCurrentLevel(NextCounter(Data::CurrentLevel()));
  Data::SetCountPlayLevel(Data::SaturatingSum(Data::CountPlayLevel(), 1));
  if (Data::CurrentLoopLevel() != -1) Data::SetIsWinCurrentLoopLevel(true);
  if (Data::MaxLevel() < Data::CurrentLevel()) Data::SetMaxLevel(Data::CurrentLevel());
  Preferences::Checkpoint();  // a level's end: the won level reaches the file itself
  if (Data::CurrentLevel() == UtilsMain::vexLevelRate)
    ShowRatePopup();
  else
    ShowPopupWin();
}

void GameController::OnLoseLevel() {
  if (_levelEnded || _gameState != EGameState::Playing) return;
  // The state stays Playing while the home tower is being emptied, so until ShowLoseSequence runs
  // this flag alone turns away a second report.
  _levelEnded = true;
  LevelMap* map = Map();
  if (map && map->condition != ELevelCondition::KillBoss && map->homeTower) {
    Ref<GameController> self(this);
    map->homeTower->RemoveAll([self] {
      if (GameController* me = self.Get()) me->ShowLoseSequence();
    });
  } else {
    ShowLoseSequence();
  }
  LogLevelEnd(false);
  Preferences::Checkpoint();
}

void GameController::ShowLoseSequence() {
  MoveOutAnim();
  _gameState = EGameState::Lose;
  SoundController::Play(SoundType::Lose);
  Tweens::Delay(GetEngine(), delayWinLose * 0.5f, [this] {
    FadeIn([] {
      if (PopupController* popups = Popups()) {
        popups->DismissAll();
        popups->Show<LosePopup>(std::any{}, ShowAction::DismissCurrent);
      }
    });
  });
}

void GameController::ShowPopupWin() {
  if (PopupController* popups = Popups()) {
    popups->DismissAll();
    popups->Show<WinPopup>(std::any{}, ShowAction::DismissCurrent);
  }
}

void GameController::ShowRatePopup() {
  if (PopupController* popups = Popups()) {
    popups->DismissAll();
    popups->Show<RatePopup>(std::any{}, ShowAction::DismissCurrent);
  }
}

// Shared way out of a level. beforeLoad runs once the fade is done and before the counter is read,
// so it may choose another level to load; an empty function is skipped.
void GameController::LeaveLevel(bool replay, std::function<void()> beforeLoad) {
  if (replay) _isReplay = true;
  KillSequence();
  if (replay)
    if (Player* p = GetPlayer()) p->TargetClearTracks();
  if (PopupController* popups = Popups()) {
    popups->DismissAll();
    popups->PlayLoading();
  }
  // After the popups: closing the last of them gives the level its touch back.
  SetEnableTouch(false);
  FadeIn([this, replay, beforeLoad = std::move(beforeLoad)] {
    if (replay) {
      // Set a second time because LoadLevel clears the flag: a load that ran during the fade would
      // otherwise turn this replay into a plain load.
      _isReplay = true;
    } else if (LevelRoot* r = root.Get()) {
      r->Clear();
    }
    if (Camera* cam = mainCamera.Get()) cam->GetNode()->SetPosition(positionCameraOrigin);
    if (beforeLoad) beforeLoad();
    LoadLevel(Data::CurrentLevel());
    if (PopupController* popups = Popups()) popups->HideLoading();
  });
}

void GameController::OnNextLevel() { LeaveLevel(false, {}); }

void GameController::OnReplayLevel() { LeaveLevel(true, {}); }

// AdvanceRecord has already moved the counter when the win popup shows. After winning at counter 7
// it stands at 8, and is put back to 7 before the load.
void GameController::OnReplayWin() {
  LeaveLevel(true, [] {
    // Undo the win's step, the wrap from the sixtieth level included.
    const int counter = Data::CurrentLevel();
    Data::SetCurrentLevel(counter == 0 ? kWrapLevel - 1 : counter - 1);
  });
}

void GameController::OnSkipLevel(std::function<void()>) {
  if (PopupController* popups = Popups()) popups->DismissAll();
  KillSequence();
}

void GameController::OnSkipLevel() {
  FadeIn({});
  OnSkipLevel(std::function<void()>{});
}

// Moves the counter on as a win does, but adds nothing to the piggy bank or the count of played
// levels.
void GameController::SkipToNextLevel() {
  OnSkipLevel(std::function<void()>{});
  Data::SetCurrentLevel(NextCounter(Data::CurrentLevel()));
  if (Data::MaxLevel() < Data::CurrentLevel()) Data::SetMaxLevel(Data::CurrentLevel());
  Preferences::Checkpoint();  // a level's end: the won level reaches the file itself
  UtilsMain::lastScreen = "lose";
  TimeUtils::SetActionTime("time_lose_to_play");
  OnNextLevel();
}

void GameController::OnBackToHome() {
  // Marked before the ad is asked for: its completion may run inside the call.
  isBackHome = true;
  UtilsMain::isShowInternHomePlay = true;
  UtilsMain::lastScreen = "play";
  TimeUtils::SetActionTime("time_play_to_home");
  LogSelect("home");
  Ref<GameController> self(this);
  Ads::ShowIntern([self] {
    GameController* me = self.Get();
    // GoToHome clears the flag, so a completion that came twice would not start the trip home
    // twice.
    if (me && me->isBackHome) me->GoToHome();
  });
}

void GameController::GoToHome() {
  isBackHome = false;
  if (PopupController* popups = Popups()) {
    popups->DismissAll();
    popups->PlayLoading();
  }
  KillSequence();
  // Captures nothing of the controller, so the scene change does not depend on it still being
  // there.
  Tweens::Delay(GetEngine(), kGoHomeSeconds, [] { UtilsMain::LoadScene(Constants::HOME_SCENE); });
}

void GameController::LogLevelEnd(bool success) const {
  Analytics::LogEvent("vex_level_end",
                      {{"level_name", Analytics::LevelName()},
                       {"success", std::string(success ? "true" : "false")},
                       {"time", TimeUtils::FormatDelta(TimeUtils::GetActionDeltaTime("time_to_play_a_level"))}});
}

void GameController::LogSelect(const char* contentId) const {
  Analytics::LogEvent("vex_select_content_in_game", {{"level_name", Analytics::LevelName()},
                                                     {"screen_name", std::string("play")},
                                                     {"content_id", std::string(contentId)}});
}

}  // namespace kb
