#pragma once
// The one door to advertisements for the rest of the game. Each call goes to the back end that
// `UtilsMain::vexMediation` names at that moment ("applovin", exactly, for the second; anything
// else for the first). With no back end alive, continuations run at once and a rewarded request
// shows "Ad is not available at the moment".
#include <functional>

#include "record/Singleton.h"

namespace kb {

class AdManager : public Singleton<AdManager> {
 public:
  static constexpr const char* kSecondBackEnd = "applovin";
  // Whether the second back end is the chosen one now.
  static bool UsesSecondBackEnd();

  void ShowBanner();
  void HideBanner();
  // Interstitial under the pacing rules; `_internAction` runs once, after the ad or at once.
  void ShowIntern(std::function<void()> _internAction);
  void RequestReward();
  // `_rewardAction` runs once if the player watches the ad to the end, else never.
  void ShowReward(std::function<void()> _rewardAction);
  bool IsLoadReward();
  // App-open ad under the pacing rules; `closeAction` (may be empty) runs once.
  void ShowOpenAds(std::function<void()> closeAction);

 protected:
  void Start() override;
};

}  // namespace kb
