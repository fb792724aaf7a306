#pragma once
// The screens' door to advertisements: every request goes to the ad facade (AdManager) and is
// counted. The ad rules hold either way: an interstitial or app-open continuation always runs
// (after the ad, or at once when none can be shown), a reward action runs only when a reward was
// earned, and a rewarded request that cannot be served shows "Ad is not available at the moment".
// With no facade alive (a scene started on its own), requests behave as with no back end.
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
  // Starts the chosen back end ("applovin" the second, anything else the first); the choice holds
  // for the rest of the run (AdManager::StartBackEnd).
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
