// The bot's detours on a long run: what a curious player does besides winning, so the run sends
// what such a player's session sends (the rewarded offers, the lose popup's ways on, the win
// popup's replay, the settings and the shop's buttons).
#include "flow/AutoPlayer.h"
#include "kingdom/CollectionBook.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "record/Constants.h"
#include "ui/Ads.h"
#include "ui/Popup.h"
#include "ui/SettingPopup.h"
#include "ui/SkinPopup.h"

namespace kb {

namespace {

constexpr int kLossesOnPurpose = 2;  // the first is retried, the second goes home
constexpr int kFirstLevelToLose = 3;  // past the first lessons
constexpr int kMoreCoinEvery = 4;     // wins between two rewarded more-coins
constexpr float kPressStallSeconds = 20;
constexpr int kFirstLevelToReplay = 7;  // the losses on purpose behind, no boss, no more coins
constexpr int kGameSettingsLevel = 6;
constexpr float kDetourPopupSeconds = 1.5f;  // a popup that has not come by then will not

}  // namespace

bool AutoPlayer::DetoursWanted() const { return LevelsWanted() >= kDetourLevels; }

const char* AutoPlayer::WinButton(bool toBook) {
  if (toBook) return "HomeButton";
  if (_replayPending) {
    // Pressed again: the replay never started; on with the plain way.
    _replayPending = false;
    if (_winReplay.tries >= kDetourTries) GiveUpDetour(_winReplay, "the level did not start again");
  }
  if (WantsReplay()) return "ReplayButton";
  Popup* pressed = _pressedPopup.Get();
  const bool offerTaken = pressed && pressed == _moreCoinPopup.Get();  // it did not pay: go on
  if (DetoursWanted() && !offerTaken && !_results.empty() && _results.back().level % kMoreCoinEvery == 2 &&
      Ads::IsLoadReward())
    return "AdsButton";
  return "ContinueButton";
}

const char* AutoPlayer::LoseButton() const {
  return _lossesOnPurpose >= kLossesOnPurpose && !_wentHomeFromLose ? "HomeButton" : "RetryButton";
}

// A drop that loses the level at once, while losses on purpose are still wanted.
std::optional<PuzzleDrop> AutoPlayer::LosingDropOnPurpose() {
  if (!DetoursWanted() || !_puzzle) return std::nullopt;
  if (!_losingOnPurpose) {  // else the losing drop did not take: again
    if (_lossesOnPurpose >= kLossesOnPurpose || _levelNumber < kFirstLevelToLose) return std::nullopt;
    // One loss per level: the retry is won.
    for (const Result& r : _results)
      if (r.level == _levelNumber && !r.won) return std::nullopt;
  }
  for (PuzzleDrop drop : _puzzle->ValidDrops()) {
    LevelPuzzle copy = *_puzzle;
    copy.Drop(drop);
    if (copy.Outcome() == PuzzleOutcome::Lost) {
      if (!_losingOnPurpose) Log::Info("Bot: level ", _levelNumber, " lost on purpose in ", LevelSolver::DropText(drop));
      _losingOnPurpose = true;
      return drop;
    }
  }
  return std::nullopt;
}

// A rewarded ad pays only once it has been watched long enough; closing it earlier forfeits.
bool AutoPlayer::RewardStillRunning() {
  LocalAdNetwork& network = GetEngine().System<LocalAdNetwork>();
  return network.ShowingKind() == AdKind::Rewarded && !network.IsRewardEarned() && network.RewardSecondsLeft() > 0;
}

// A press that led nowhere (an offer whose ad never came) is answered again, the second time
// with the plain way on.
bool AutoPlayer::PressedPopupStalled() {
  _pressedWait += Time().UnscaledDeltaTime();
  if (_pressedWait < kPressStallSeconds) return false;
  _pressedWait = 0;
  Log::Info("Bot: the popup did not answer its press; pressing again");
  return true;
}

// Once, a won level past the first lessons and the losses, that is not a boss (the book visit),
// not one whose more coins are taken, and not the last (the run ends as the next level starts).
bool AutoPlayer::WantsReplay() const {
  if (!DetoursWanted() || _winReplay.done || _replayPending || _replaying || _results.empty() || _quitAfterNextStart)
    return false;
  const Result& last = _results.back();
  return last.won && !last.replay && last.level >= kFirstLevelToReplay &&
         last.level % CollectionBook::kLevelsPerBoss != 0 && last.level % kMoreCoinEvery != 2;
}

bool AutoPlayer::RunDetour(Detour& d, Node* scope, const char* button) {
  if (d.done) return false;
  if (d.tapped) {
    d.wait += Time().UnscaledDeltaTime();
    if (d.wait < kDetourPopupSeconds) return true;
    d.tapped = false;
    if (d.tries >= kDetourTries) {
      GiveUpDetour(d, "its popup never came");
      return false;
    }
  }
  ++d.tries;
  d.wait = 0;
  d.tapped = TapButton(scope, button);
  if (!d.tapped && d.tries >= kDetourTries) GiveUpDetour(d, "its button was not there");
  return d.tapped;
}

void AutoPlayer::GiveUpDetour(Detour& d, const char* why) {
  d.done = true;
  d.tapped = false;
  Log::Warn("Bot: gave up ", d.what, " after ", d.tries, " tries (", why, "); going on");
}

// On a home visit after the first level: the settings, then the shop for an ad skin (while a
// rewarded ad is loaded).
bool AutoPlayer::HomeDetours(Node* screen) {
  if (!DetoursWanted() || _results.empty()) return false;
  if (!_homeSettings.done) return RunDetour(_homeSettings, screen, "SettingButton");
  if (_homeShop.done) return false;
  if (!_homeShop.tapped) {
    if (!Ads::IsLoadReward()) return false;  // on a later visit
    _adSkin = AdSkinToUnlock();
    if (_adSkin.empty()) {
      GiveUpDetour(_homeShop, "every ad skin is owned");
      return false;
    }
    _adSkinTapped = false;
    _adSkinWait = 0;
  }
  const bool busy = RunDetour(_homeShop, screen, "ShopButton");
  if (!busy) _adSkin.clear();
  return busy;
}

// In a level past the first lessons, at the hero's turn: the settings.
bool AutoPlayer::GameDetours() {
  if (!DetoursWanted() || _levelNumber < kGameSettingsLevel || _gameSettings.done) return false;
  Node* button = GetEngine().FindNode("SettingButton");
  return RunDetour(_gameSettings, button ? button->Parent() : nullptr, "SettingButton");
}

void AutoPlayer::NoteDetourPopup(Popup* top) {
  if (dynamic_cast<SettingPopup*>(top)) {
    const bool home = GetEngine().ActiveSceneName() == Constants::HOME_SCENE;
    Detour& d = home ? _homeSettings : _gameSettings;
    if (!d.tapped) return;
    d.tapped = false;
    d.done = true;
    if (out) *out << "settings: opened " << (home ? "at home" : "in a level") << " and closed" << std::endl;
  }
  if (dynamic_cast<SkinPopup*>(top) && _homeShop.tapped) _homeShop.tapped = false;  // AdSkinInPopup takes it on
}

}  // namespace kb
