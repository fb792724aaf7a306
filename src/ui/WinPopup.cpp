/*
 * Runs the win popup from the moment it is enabled until it hands control to the PopupHost. A
 * press on continue, home or replay sets a pending flag and asks for an interstitial; the matching
 * Run method clears the flag and acts, whether the ad's callback or the mark polled in Update
 * reaches it first. Both kinds of coin reward go through StartCoinReward, which fixes the final
 * total in _coinTarget, lets the coin flight count up to it and schedules the next level.
 */
#include "ui/WinPopup.h"

#include "platform/l10n/Localization.h"

#include <string>

#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/Data.h"
#include "record/PrefManager.h"
#include "record/TimeUtils.h"
#include "record/UtilsMain.h"
#include "services/GameAnalytics.h"
#include "services/SoundController.h"
#include "ui/Ads.h"
#include "ui/CoinGeneration.h"
#include "ui/HeroFigure.h"
#include "ui/LuckyBar.h"
#include "ui/PopupHost.h"
#include "ui/PopupLayout.h"
#include "ui/ProgressGift.h"
#include "ui/StarGraphic.h"
#include "ui/UiStyle.h"
#include "ui/WinPopupLayout.h"

namespace kb {

Popup* WinPopup::Create(Node* parent) {
  auto* popup = PopupLayout::CreateWithTerm<WinPopup>(parent, "WinPopup", {940, 1380}, "LevelComplete");
  // Must come before the connections below: it fills the button references, which are used there
  // without a null check.
  WinPopupLayout::Build(popup);
  popup->rewardButton->onClick.Connect([popup] { popup->OnClickAds(); });
  popup->nextButton->GetComponent<Button>()->onClick.Connect([popup] { popup->OnClickContinue(); });
  popup->retryButton->GetComponent<Button>()->onClick.Connect([popup] { popup->OnClickReplay(); });
  // The popup keeps no reference to this button, so the name has to match the one WinPopupLayout
  // gives it.
  if (Node* home = popup->GetNode()->FindDeep("HomeButton"))
    home->GetComponent<Button>()->onClick.Connect([popup] { popup->OnClickHomeButton(); });
  return popup;
}

void WinPopup::OnEnable() {
  isClickAds = false;
  isClickNext = false;
  HeroFigure::Play(player.Get(), "win1", true);
  if (LuckyBar* bar = lucky.Get()) bar->SetEnabled(true);
  if (Button* b = rewardButton.Get()) b->SetInteractable(true);
  SoundController::Play(SoundType::WinPopUp);
  if (Node* n = nextButton.Get()) n->SetActive(false);
  if (Node* r = retryButton.Get()) r->SetActive(false);
  Invoke("ShowNext", kNextButtonDelay, [this] {
    if (Node* n = nextButton.Get()) n->SetActive(true);
  });
  // Both delays count from the enabling, so retry appears at 3.0 + 0.5 = 3.5 seconds, half a
  // second after continue.
  Invoke("ShowRetry", kNextButtonDelay + kRetryButtonDelay, [this] {
    if (Node* r = retryButton.Get()) r->SetActive(true);
  });
  Ads::RequestReward();
  TimeUtils::SetActionTime("time_in_win_screen");
  if (ProgressGift* gift = progressGift.Get()) {
    gift->Reset();
    gift->Move({});
  }
}

void WinPopup::OnDisable() {
  CancelInvoke("ShowNext");
  CancelInvoke("ShowRetry");
  // Coins still flying when the popup goes are paid all the same.
  FinishCoinReward();
  if (!_shown) return;
  _shown = false;
  GameAnalytics::ShowContent("win");
}

void WinPopup::Update() {
  // The active marker sets the reward. With none active the last value stays, which starts at 100.
  if (Node* n = x2.Get(); n && n->ActiveSelf())
    valueReward = 100;
  else if (Node* m = x3.Get(); m && m->ActiveSelf())
    valueReward = 150;
  else if (Node* k = x4.Get(); k && k->ActiveSelf())
    valueReward = 200;
  // The label is rewritten only on a change; the initial -1 matches no reward, so the first Update
  // writes it.
  if (valueReward != _shownRewardValue) {
    _shownRewardValue = valueReward;
    if (Label* t = rewardText.Get()) t->SetText(Localization::Term("ClaimValue", {{"VALUE", std::to_string(valueReward)}}));
  }

  // The mark is cleared only when a press is pending, and one press is served per frame. If the
  // ad's callback has already run, its flag is down and nothing is repeated here.
  if (PrefManager::GetInt(UtilsMain::WATCHED_INTERN_ADS) != 1) return;
  if (isReplay) {
    PrefManager::SetInt(UtilsMain::WATCHED_INTERN_ADS, 0);
    RunReplay();
  } else if (isBackHome) {
    PrefManager::SetInt(UtilsMain::WATCHED_INTERN_ADS, 0);
    RunHome();
  } else if (isNext) {
    PrefManager::SetInt(UtilsMain::WATCHED_INTERN_ADS, 0);
    RunNext();
  }
}

void WinPopup::OnClickAds() {
  if (isClickAds) return;
  isClickAds = true;
  // The bar stops at the press because the amount is read from valueReward only when the ad
  // completes, and Update keeps refreshing that value from the markers until then.
  if (LuckyBar* bar = lucky.Get()) bar->SetEnabled(false);
  UtilsMain::isShowRewardMoreCoin = true;
  Ads::ShowReward([this] {
    const int amount = valueReward;
    StartCoinReward(amount, btnAds.Get());
    GameAnalytics::RewardComplete("more_coin", "win");
    GameAnalytics::EarnMoreCoins(amount);
  });
  GameAnalytics::RewardClick("more_coin", "win");
  LogSelect("more_coin");
}

void WinPopup::OnClickContinue() {
  if (isClickNext) return;
  isClickNext = true;
  // The pending mark is set before the ad is asked for: the completion may run inside the call.
  isNext = true;
  UtilsMain::isShowInternNextLevel = true;
  UtilsMain::lastScreen = "win";
  TimeUtils::SetActionTime("time_win_to_play");
  // Reported before the ad is asked for: a back end that cannot show one runs the continuation
  // inside the call, and the events must name the same level either way.
  LogSelect("next_level");
  GameAnalytics::EarnNextLevelCoins();
  Ads::ShowIntern([this] { RunNext(); });
}

void WinPopup::OnClickHomeButton() {
  isBackHome = true;
  UtilsMain::isShowInternHomeWin = true;
  UtilsMain::lastScreen = "win";
  TimeUtils::SetActionTime("time_win_to_home");
  LogSelect("home");
  Ads::ShowIntern([this] { RunHome(); });
}

void WinPopup::OnClickReplay() {
  isReplay = true;
  UtilsMain::isShowInternRetryWin = true;
  UtilsMain::lastScreen = "win";
  TimeUtils::SetActionTime("time_win_to_play");
  LogSelect("retry");
  Ads::ShowIntern([this] { RunReplay(); });
}

// Goes to the next level indirectly, through the timer that StartCoinReward sets.
void WinPopup::RunNext() {
  if (!isNext) return;
  isNext = false;
  StartCoinReward(kContinueCoins, btnNext.Get());
}

void WinPopup::RunReplay() {
  if (!isReplay) return;
  isReplay = false;
  if (PopupHost* host = PopupHost::Current()) host->OnReplayWin();
}

void WinPopup::RunHome() {
  if (!isBackHome) return;
  isBackHome = false;
  // The press had its interstitial and its report; the game screen's own way home would ask
  // for a second ad and report a press on the game screen.
  if (PopupHost* host = PopupHost::Current()) host->GoToHome();
}

void WinPopup::StartCoinReward(int amount, Node* from) {
  // Settles a reward still under way so that its coins count in the new target. With 200 coins, a
  // reward of 150 and 50 of them landed, the total is 250; this makes it 350, and a further 50
  // gives a target of 400.
  FinishCoinReward();
  _coinTarget = Data::SaturatingSum(Data::CoinTotal(), amount);
  if (CoinGeneration* coins = coinGeneration.Get()) {
    coins->GenerateCoin(
        [this] {
          // Coins that land after the reward is settled find -1 and add nothing, and none takes
          // the total past the target.
          if (_coinTarget >= 0 && Data::CoinTotal() < _coinTarget) Data::SetCoinTotal(Data::CoinTotal() + 1);
        },
        [this] { FinishCoinReward(); }, from, coinCounter.Get());
  } else {
    FinishCoinReward();
  }
  CancelInvoke("NextLevel");  // two rewards in one showing still lead to one next level
  // The delay runs from the start of the reward and does not wait for the flight to end.
  Invoke("NextLevel", kRewardToNextLevel, [this] { NextLevelAfterReward(); });
}

// Reached from the end of the flight, the timer, the disabling and a new reward. The first call
// sets the total and the later ones return at -1, so a reward is not paid twice.
void WinPopup::FinishCoinReward() {
  if (_coinTarget < 0) return;
  const int target = _coinTarget;
  _coinTarget = -1;
  Data::SetCoinTotal(target);
}

// With a target of 350 and a total of 250, 100 coins are pending.
int WinPopup::PendingCoins() const { return _coinTarget < 0 ? 0 : _coinTarget - Data::CoinTotal(); }

void WinPopup::NextLevelAfterReward() {
  // Pays the rest first, so the full total is stored before the host moves on.
  FinishCoinReward();
  if (PopupHost* host = PopupHost::Current()) host->OnNextLevel();
  UtilsMain::lastScreen = "win";
  TimeUtils::SetActionTime("time_win_to_play");
}

void WinPopup::LogSelect(const char* contentId) const {
  GameAnalytics::SelectContentInGame("win", contentId);
}

}  // namespace kb
