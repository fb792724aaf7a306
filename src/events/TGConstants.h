#pragma once
// Keys and numbers of the seasonal event. The token counters keep the keys installed games have.
namespace kb {

struct TGConstants {
  static constexpr const char* TOTAL_TURKEY = "TOTAL_LETTER";
  static constexpr const char* TOTAL_TURKEY_TEXT = "TOTAL_LETTER_TEXT";
  static constexpr const char* LUCKY_SPIN_TIME_START = "LUCKY_SPIN_TIME_START";
  static constexpr const char* TOTAL_ITEMS_CLAIMED = "TOTAL_ITEM_CLAIMED";
  static constexpr const char* CLICK_LUCKY_SPIN = "CLICK_LUCKY_SPIN";
  static constexpr const char* IS_CLAIMED_GOLD = "IsClaimedGoldEventThanksGiving";

  static constexpr int kGoldTarget = 50;       // tokens for the coin row
  static constexpr int kGoldPrize = 10000;     // its coins
  static constexpr int kTop100Coins = 20000;   // the leaderboard prize's coins
  static constexpr int kSpinPeriodSeconds = 180 * 60;
};

}  // namespace kb
