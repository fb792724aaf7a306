#pragma once
// The pacing rules both ad back ends share: when an interstitial or an app-open ad is due, the
// time stamps that space them out, and the origin tags of rewarded requests.
#include <string>

namespace kb {

class AdPacing {
 public:
  static constexpr const char* kTimeToAppearInter = "time_to_appear_inter";
  static constexpr const char* kTimeToAppearOpen = "time_to_appear_open";
  // The toast's term, and its English text.
  static constexpr const char* kNotAvailableTerm = "AdNotAvailable";
  static constexpr const char* kNotAvailableMessage = "Ad is not available at the moment";
  static constexpr float kNotAvailableSeconds = 1.5f;
  // Interstitials never show before this level counter (zero-based) is passed.
  static constexpr int kFirstLevelWithInterstitials = 4;

  // timeAppearInter / 1000 seconds have passed since the stamp (a stamp never stored reads 0).
  static bool IntervalPassed(const std::string& stamp);
  // Ads initialised, network up, CurrentLevel above 3 and the interstitial interval passed.
  static bool IsInterDue();
  // The app-open interval passed (no other condition).
  static bool IsOpenDue();
  // Start-up: both stamps get timeAppearInter itself, far in the past, so the first ads of a
  // run are not held back.
  static void StampStartUp();
  static void LowerRewardTags();
  static bool AdsUsable();
  // The toast "Ad is not available at the moment" (in the player's language) and the rewarded
  // origin tags lowered.
  static void RewardNotAvailable();
};

}  // namespace kb
