// The bot's detours on a long run: what a curious player does besides winning, so the run sends
// what such a player's session sends (the rewarded offers, the lose popup's ways on).
#include "flow/AutoPlayer.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "ui/Ads.h"
#include "ui/Popup.h"

namespace kb {

namespace {

constexpr int kLossesOnPurpose = 2;  // the first is retried, the second goes home
constexpr int kFirstLevelToLose = 3;  // past the first lessons
constexpr int kMoreCoinEvery = 4;     // wins between two rewarded more-coins
constexpr float kPressStallSeconds = 20;

}  // namespace

bool AutoPlayer::DetoursWanted() const { return LevelsWanted() >= kDetourLevels; }

const char* AutoPlayer::WinButton(bool toBook) {
  if (toBook) return "HomeButton";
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

}  // namespace kb
