#pragma once
// The piggy bank: every won level drops 50 coins in, up to its capacity; a full bank breaks for
// one rewarded ad and pays the capacity. The bank is emptied and the coins are credited in the
// frame the ad's reward arrives; the coins that fly afterwards only show it.
#include "platform/core/Object.h"
#include "ui/Popup.h"

namespace kb {

class CoinFlightCounter;
class CoinGeneration;
class Image;
class Label;

class PiggyBankPopup : public Popup {
 public:
  Ref<Image> progress;
  Ref<Label> progressText;
  Ref<Node> rewardButton, disableRewardButton;
  Ref<CoinGeneration> coinGeneration;
  Ref<CoinFlightCounter> coinCounter;
  Ref<Node> pig, pig_break;

  static Popup* Create(Node* parent);

  void OnClickReward();
  void OnClickClose();
  void UpdateButton();
  // The reward of a watched ad: break the bank and pay it.
  void BreakBank();

 protected:
  void BeforeShow() override;

 private:
  void UpdateProgress();
};

}  // namespace kb
