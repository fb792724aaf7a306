#pragma once
// Shown when a level is won: the hero's victory, and three ways on. Continue pays 50 coins and
// goes to the next level; the more-coins button pays 100, 150 or 200 (the multiplier under the
// sweeping pointer when it is pressed) after a rewarded ad and then goes on too; home and replay.
// Continue, home and replay pass through an interstitial first; each of them happens once,
// whether the ad's completion or the "watched_inter_ads" mark reports the ad's end.
#include "platform/core/Object.h"
#include "ui/Popup.h"

namespace kb {

class Button;
class CoinGeneration;
class Label;
class LuckyBar;
class ProgressGift;
class SkeletonGraphic;

class WinPopup : public Popup {
 public:
  Ref<Button> rewardButton;
  Ref<Label> rewardText;
  Ref<CoinGeneration> coinGeneration;
  Ref<SkeletonGraphic> player;
  Ref<LuckyBar> lucky;
  Ref<Node> btnNext, btnAds;
  Ref<Node> x2, x3, x4;
  Ref<Node> nextButton, retryButton;
  Ref<Node> coinCounter;
  Ref<ProgressGift> progressGift;

  int valueReward = 100;
  bool isClickAds = false, isClickNext = false;
  bool isNext = false, isReplay = false, isBackHome = false;

  static Popup* Create(Node* parent);

  void OnClickAds();
  void OnClickContinue();
  void OnClickHomeButton();
  void OnClickReplay();

  // The coins of the reward that have not reached the counter yet (0 when none is under way).
  int PendingCoins() const;

  static constexpr int kContinueCoins = 50;
  static constexpr float kNextButtonDelay = 3.0f;
  static constexpr float kRetryButtonDelay = 0.5f;
  static constexpr float kRewardToNextLevel = 1.5f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void BeforeShow() override { _shown = true; }

 private:
  bool _shown = false;  // made and put away at start-up is not a visit
  void StartCoinReward(int amount, Node* from);
  void FinishCoinReward();
  void NextLevelAfterReward();
  void RunNext();
  void RunReplay();
  void RunHome();
  void LogSelect(const char* contentId) const;

  int _coinTarget = -1;  // the total the running reward ends at
  int _shownRewardValue = -1;
};

}  // namespace kb
