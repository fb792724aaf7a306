#pragma once
// The daily reward: the week that holds today's reward, with the days already claimed, today's
// and those to come, and two ways to take today's coins: claim, or claim twice as many (not on a
// seventh day). A claim is in the record the moment it is tapped (the day's flag, the next day,
// the day of the claim and the new coin total); the coins that fly afterwards only show it.
#include <vector>

#include "platform/core/Object.h"
#include "ui/Popup.h"

namespace kb {

class CoinFlightCounter;
class CoinGeneration;
class DailyRewardItem;
class Label;
struct SkinData;

class DailyRewardPopup : public Popup {
 public:
  Ref<Node> x5Button;
  Ref<Label> x5Text;
  std::vector<Ref<DailyRewardItem>> dailyRewardItems;  // the seven cells in weekday order
  Ref<CoinGeneration> coinGeneration;
  Ref<CoinFlightCounter> coinCounter;
  Ref<Node> ClaimButton;
  int coinCurrent = 0;
  bool hasCoinCurrent = false;
  Ref<DailyRewardItem> currentDailyRewardItem;

  static Popup* Create(Node* parent);

  void OnClickClaimButton();
  void OnClickClaimAds();
  void OnClickClose() { Close(); }
  void SetCoinCurrent(int coin);
  void SetX5Text(int coin);
  // Pays today's reward from `from`: the skin (already given by the cell) or `coins`.
  void OnClickClaim(Node* from, const SkinData* skin, int coins);
  void Reset();
  // The first day index of the week shown.
  static int DayStart();

  // The home screen opens the popup by itself at the first home visit of a day on which the
  // reward waits; the very first visit of an installation is left to the tutorial.
  static bool IsFirstHomeVisitOfDay();
  static constexpr const char* kShownDayKey = "DAILY_REWARD_SHOWN_DAY";

 protected:
  void BeforeShow() override;

 private:
  void Claim();
  void FlyCoins(Node* from, int before, int after);
};

}  // namespace kb
