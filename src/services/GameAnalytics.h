#pragma once
// Every analytics event the game sends, one function each, with the parameters filled in from
// the record and the time stamps. Names and parameters are what the analytics dashboards key on;
// the screens, the game controller and the ad back ends send only through these.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/telemetry/AnalyticsClient.h"

namespace kb {

class GameAnalytics {
 public:
  // Time stamps (TimeUtils actions) whose elapsed time the events report.
  static constexpr const char* kTimeLoadingToHome = "time_loading_to_home";
  static constexpr const char* kTimeHomeToPlay = "time_home_to_play";
  static constexpr const char* kTimePlayToHome = "time_play_to_home";
  static constexpr const char* kTimeWinToPlay = "time_win_to_play";
  static constexpr const char* kTimeWinToHome = "time_win_to_home";
  static constexpr const char* kTimeLoseToPlay = "time_lose_to_play";
  static constexpr const char* kTimeLoseToHome = "time_lose_to_home";
  static constexpr const char* kTimeToPlayALevel = "time_to_play_a_level";
  static constexpr const char* kTimeRewardPrompt = "time_reward_prompt";
  // "time_in_<screen>_screen" for home, play, book, shop, win and lose.
  static std::string TimeInScreen(const std::string& screen);

  // "level_" + (CurrentLevel + 1).
  static std::string LevelName();
  // Elapsed seconds of a stamp as text with two decimals ("0.00" when never stamped).
  static std::string Elapsed(const std::string& stamp);

  // Level progress. OnLevelInstalled sends, in order: "vex_tutorial_begin" (first level only),
  // stamps the level's play time, "vex_level_start", "vex_loading_time" to "play".
  static void OnLevelInstalled();
  // "vex_tutorial_complete" (first level only), then "vex_level_end".
  static void OnLevelEnded(bool success);
  static void TutorialBegin();
  static void LevelStart();
  static void LevelEnd(bool success);
  static void TutorialComplete();

  // Screens. The loading time uses lastScreen to pick the source screen and its stamp; nothing
  // is sent when lastScreen is not one of the expected sources.
  static void LoadingTimeToHome();
  static void LoadingTimeToPlay();
  static void LoadingTime(const std::string& fromScreen, const std::string& toScreen, const std::string& stamp);
  // "vex_show_content" with the time since "time_in_<screen>_screen".
  static void ShowContent(const std::string& screen);
  static void SelectContentInGame(const std::string& screen, const std::string& contentId);
  static void SelectContentOutGame(const std::string& screen, const std::string& contentId);

  // Economy.
  static void EarnNextLevelCoins();                  // win popup, next level: the text "50"
  static void EarnMoreCoins(int64_t amount);         // win popup, rewarded more coins
  static void EarnPiggyBank();                       // piggy bank opened: the text "1000"
  static void SpendVirtualCurrency(const std::string& skinName, int64_t price);
  static void Rate(int64_t stars);

  // Rewarded funnel.
  static void RewardClick(const std::string& rewardId, const std::string& screen);
  static void RewardImpression(const std::string& rewardId, const std::string& screen);
  static void RewardComplete(const std::string& rewardId, const std::string& screen);
  // One "vex_reward_impression" per raised rewarded origin tag, in the fixed order; the tags stay.
  static void RewardImpressionsForRaisedTags();

  // Ad traffic. `unitParam` is "ads_unit_id", or "ads_key_id" for the mediation app-open ad.
  static void AdsRequest(const std::string& unitId, const std::string& adsType, const char* unitParam = "ads_unit_id");
  static void LoadAds(const std::string& unitId, const std::string& adsType, bool success,
                      const char* unitParam = "ads_unit_id");
  static void AdsErrorMessage(const std::string& unitId, const std::string& adsType, const std::string& message,
                              int64_t code);
  static void AdsImpression(const std::string& unitId, const std::string& adsType);
  // First back end: millionths of the currency and a precision code.
  static void PaidAdImpression(int64_t valueMicros, const std::string& currency, int64_t precision,
                               const std::string& adUnitId, const std::string& network);
  // Second back end: US dollars and a precision text.
  static void PaidAdImpression(double valueUsd, const std::string& precision, const std::string& placement,
                               const std::string& network);
  // One "vex_interstitial_impression" per raised interstitial origin tag, which is lowered.
  static void InterstitialImpressionsForRaisedTags();

  // The events sent in this run, newest last (tests and the bot read them; the oldest half is
  // dropped past a few hundred).
  struct Event {
    std::string name;
    std::vector<AnalyticsParameter> params;
    std::string Text(const std::string& param) const;  // empty when absent or not text
  };
  static const std::vector<Event>& Sent();
  static void ResetSent();
};

}  // namespace kb
