#pragma once
// The game's door to advertisements. Every screen asks here; the answer follows the ad rules:
// an interstitial or app-open continuation always runs (after the ad, or at once when none can be
// shown), a reward action runs only when a reward was earned, and a rewarded request that cannot
// be served shows the toast "Ad is not available at the moment".
//
// No ad back end is wired in yet, so every request behaves as with no back end started:
// continuations run at once and rewarded requests show the toast.
#include <functional>
#include <string>

namespace kb {

class Ads {
 public:
  using Action = std::function<void()>;

  static void ShowBanner();
  static void HideBanner();
  static void ShowIntern(Action internAction);
  static void RequestReward();
  static void ShowReward(Action rewardAction);
  static bool IsLoadReward();
  static void ShowOpenAds(Action closeAction);
  // The start-up routine's choice of back end ("admob" or "applovin").
  static void InitializeBackEnd(const std::string& mediation);

  static constexpr const char* kNotAvailable = "Ad is not available at the moment";

  // What the game asked for during this run (tests and the bot read these).
  struct Counts {
    int banner = 0, hideBanner = 0, intern = 0, requestReward = 0, reward = 0, openAds = 0, initBackEnd = 0;
  };
  static const Counts& Requests();
  static const std::string& LastToast();
  static void Reset();
};

}  // namespace kb
