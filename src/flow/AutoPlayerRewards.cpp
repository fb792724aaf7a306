// The bot's steps on the home screen before it starts a level: today's daily reward and a full
// piggy bank, taken through the same buttons a player taps.
#include "events/DailyRewardItem.h"
#include "events/DailyRewardPopup.h"
#include "events/PiggyBankPopup.h"
#include "flow/AutoPlayer.h"
#include "flow/HomeController.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "record/DailyRewardResources.h"
#include "record/Data.h"
#include "record/SkinData.h"
#include "record/UtilsMain.h"
#include "ui/Ads.h"
#include "ui/PopupController.h"

namespace kb {

namespace {

constexpr float kRewardAdWaitSeconds = 8;

}  // namespace

bool AutoPlayer::GoHomeForPiggyBank() const { return Data::CoinPiggyBank() >= UtilsMain::totalCoinPiggyBank; }

bool AutoPlayer::InHomeRewards() {
  HomeController* home = HomeController::Instance();
  PopupController* popups = PopupController::Instance();
  if (!home || !popups || home->IsStarting() || _sceneTime < 0.5f) return false;
  if (_rewardsHome.Get() != home) {
    _rewardsHome.Reset(home);
    _dailyTried = _piggyTried = _piggyDone = _piggyPending = false;
    _dailyDay = -1;
  }
  if (popups->IsLoadingShown()) return false;
  if (_dailyDay >= 0) {
    if (Data::DailyRewardCurrent() <= _dailyDay) return true;  // the tap lands next frame
    if (out) {
      *out << "daily: claimed day " << _dailyDay + 1;
      if (!_dailySkin.empty())
        *out << " (skin " << _dailySkin << ")" << std::endl;
      else
        *out << " (+" << Data::CoinTotal() - _dailyCoins << " coins)" << std::endl;
    }
    _dailyDay = -1;
  }
  Popup* top = popups->GetTopPopup();
  if (HandleDailyPopup(top) || HandlePiggyPopup(top)) return true;
  if (top) return false;
  Node* scope = home->buttonStart ? home->buttonStart->GetNode()->Parent() : nullptr;
  if (!_dailyTried && DailyRewardResources::Instance()->HasNoti()) {
    _dailyTried = true;
    return TapButton(scope, "DailyButton");
  }
  if (!_piggyTried && Data::CoinPiggyBank() >= UtilsMain::totalCoinPiggyBank) {
    _piggyTried = true;
    _piggyWait = 0;
    return TapButton(scope, "PiggyBank");
  }
  return false;
}

// Claims today's reward once; the popup is then closed like any other.
bool AutoPlayer::HandleDailyPopup(Popup* top) {
  auto* daily = dynamic_cast<DailyRewardPopup*>(top);
  if (!daily) return false;
  _dailyTried = true;
  if (!daily->AcceptsTouches()) return true;
  DailyRewardItem* today = daily->currentDailyRewardItem.Get();
  if (!today || !daily->ClaimButton || !daily->ClaimButton->ActiveInHierarchy() ||
      !DailyRewardResources::IsClaimableToday())
    return false;
  _dailyDay = Data::DailyRewardCurrent();
  _dailyCoins = Data::CoinTotal();
  _dailySkin = today->skinData ? today->skinData->Name : std::string();
  TapButton(daily->GetNode(), "ClaimButton");
  return true;
}

// Breaks a full bank for a rewarded ad (the ad screen itself is closed by CloseHouseAd once the
// reward is earned); with no ad to be had the popup is closed and the bank stays full.
bool AutoPlayer::HandlePiggyPopup(Popup* top) {
  auto* piggy = dynamic_cast<PiggyBankPopup*>(top);
  if (!piggy) return false;
  _piggyTried = true;
  if (!piggy->AcceptsTouches()) return true;
  if (_piggyPending) {
    // No ad came (none filled, or it would not show): the bank stays full.
    _piggyWait += Time().UnscaledDeltaTime();
    if (Data::CoinPiggyBank() != 0 && _piggyWait < kRewardAdWaitSeconds) return true;
    if (Data::CoinPiggyBank() != 0) {
      _piggyPending = false;
      _piggyDone = true;
      return false;
    }
    if (out) *out << "piggy: broken (+" << Data::CoinTotal() - _piggyCoins << " coins)" << std::endl;
    _piggyPending = false;
    _piggyDone = true;
  }
  if (_piggyDone || !piggy->rewardButton || !piggy->rewardButton->ActiveInHierarchy()) return false;
  if (!Ads::IsLoadReward()) {
    _piggyWait += Time().UnscaledDeltaTime();
    if (_piggyWait > kRewardAdWaitSeconds) _piggyDone = true;
    return !_piggyDone;
  }
  _piggyCoins = Data::CoinTotal();
  _piggyWait = 0;
  _piggyPending = TapButton(piggy->GetNode(), "BreakButton");
  return true;
}

}  // namespace kb
