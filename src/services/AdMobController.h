#pragma once
// The first ad back end: banner, interstitial, rewarded and app-open ads on the first ad SDK,
// under the pacing rules of AdPacing. The SDK raises its events on its own thread; every handler
// here moves to the main thread through the SDK's main-thread executor before it touches
// anything, and the callers' continuations are handed over the same way.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/ads/AdSdk.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"

namespace kb {

class AdSdk;

class AdMobController : public Component {
 public:
  // The one live back end.
  static inline Ref<AdMobController> instance;
  static AdMobController* Instance() { return instance.Get(); }

  static constexpr const char* kDefaultKeyword = "amber-lantern-vexnode";
  static constexpr std::chrono::hours kOpenAdLifetime{4};

  void InitSdkAds();
  void ShowBanner();
  void HideBanner();
  void ShowInter(std::function<void()> action);
  void RequestInter();
  void RequestRewardAd();
  void ShowRewardAd(std::function<void()> rewardCallback);
  bool IsLoadReward() const;
  void LoadOpenAd();
  void ShowOpenAdIfAvailable(std::function<void()> closeAction);
  bool IsOpenAdAvailable() const;

  // Raised when the banner reports that it closed.
  Signal<> OnAdClosedEvent;

  // State, for the facade and tests.
  // InitSdkAds has been called in this run: the facade serves this back end until the next start.
  bool Started() const { return _started; }
  bool IsBannerHidden() const { return isHide; }
  bool IsRequestingIntern() const { return requestingIntern; }
  bool IsRequestingReward() const { return requestingReward; }
  bool IsRequestingOpenAds() const { return requestingOpenAds; }
  int RetryLoadIntern() const { return retryLoadIntern; }
  int RetryAttemptReward() const { return retryAttemptReward; }
  const std::string& AppOpenUnitId() const { return AD_UNIT_ID; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  AdSdk& Sdk() const;
  AdRequest Request(bool withKeyword) const;
  void RequestAds();
  void RequestBannerAd();
  void RequestInterstitial();
  void CreateAndLoadRewardedAd();
  void AttachOpenAdHandlers();
  // An SDK event handler that moves to the main thread and runs there if this back end still
  // lives by then. The event's arguments are copied across.
  template <class... A>
  std::function<void(A...)> OnMain(std::type_identity_t<std::function<void(AdMobController&, A...)>> handler) {
    AdSdk* sdk = &Sdk();
    Ref<AdMobController> self(this);
    return [sdk, self, handler](A... args) {
      RunOnMain(sdk, [self, handler, args...] {
        if (AdMobController* c = self.Get()) handler(*c, args...);
      });
    };
  }
  static void RunOnMain(AdSdk* sdk, std::function<void()> work);
  void CallActionInMainThread(std::function<void()> action);
  void PaidEvent(const AdValue& value, const std::string& unitId, const std::string& network);

  std::unique_ptr<AdObject> bannerView;
  std::unique_ptr<AdObject> interstitial;
  std::unique_ptr<AdObject> rewardGG;
  std::shared_ptr<AdObject> openAd;
  std::chrono::system_clock::time_point loadTime{};

  std::function<void()> _internCallback, _rewardCallback, _closeAction;

  bool isRequestBanner = false;
  bool isHide = false;
  bool requestingIntern = false;
  int retryLoadIntern = 0;
  bool requestingReward = false;
  int retryAttemptReward = 0;
  bool requestingOpenAds = false;
  int retryLoad = 0;
  bool isShowingAd = false;       // an app-open ad is on screen
  bool _isShowingInter = false;
  bool _isShowingReward = false;
  bool _isInitialising = false;
  bool _started = false;
  std::string AD_UNIT_ID;
};

}  // namespace kb
