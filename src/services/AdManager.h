#pragma once
// The one door to advertisements for the rest of the game. Each call goes to the back end that was
// started in this run; before one is started, to the one `UtilsMain::vexMediation` names
// ("applovin", exactly, for the second; anything else for the first). Only the started back end
// has its callbacks connected, so a setting that changes later (remote configuration arriving
// after start-up) is logged once and applies from the next start. With no back end alive,
// continuations run at once and a rewarded request shows "Ad is not available at the moment".
#include <functional>
#include <string>

#include "record/Singleton.h"

namespace kb {

class AdManager : public Singleton<AdManager> {
 public:
  static constexpr const char* kSecondBackEnd = "applovin";
  // Whether the second back end is the one served: the started one, else the setting's choice.
  static bool UsesSecondBackEnd();
  // Starts the back end `mediation` names, or again the one already started in this run.
  static void StartBackEnd(const std::string& mediation);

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

 private:
  std::string _notedMediation;  // the later setting already logged as waiting for the next start
};

}  // namespace kb
