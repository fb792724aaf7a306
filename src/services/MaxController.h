#pragma once
// The second ad back end, on the mediation SDK: one ad per unit identifier, every step reported
// through the SDK's class-level callbacks, which arrive on the main thread. Same pacing and
// continuation contract as the first back end.
#include <functional>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"

namespace kb {

class MediationSdk;
struct MediationAdInfo;
struct MediationError;

class MaxController : public Component {
 public:
  static inline Ref<MaxController> instance;
  static MaxController* Instance() { return instance.Get(); }
  static constexpr const char* kUserId = "USER_ID";

  void InitSdkMax();
  void ShowBanner();
  void HideBanner();
  void ShowInter(std::function<void()> action);
  void LoadInterstitial();
  void LoadRewardedAd();
  void ShowReward(std::function<void()> _rewardAction);
  bool IsLoadReward() const;
  // InitSdkMax has been called in this run: the facade serves this back end until the next start.
  bool Started() const { return _started; }
  void LoadAppOpen();
  void ShowOpenAds(std::function<void()> closeAction);
  bool IsAppOpenAvailable() const;

  // For tests.
  int RetryAttemptInter() const { return retryAttemptInter; }
  bool IsRequestingIntern() const { return requestIntern; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  MediationSdk& Sdk() const;
  void ConnectCallbacks();
  void LoadAd();
  void InitializeBannerAds();
  void PaidEvent(const MediationAdInfo& info);
  // Load results shared by the three full-screen kinds.
  struct Kind {
    AdKind kind;
    const char* adsType;
    const char* unitParam;
    std::string* unitId;
    bool* request;
    int* retry;
    void (MaxController::*load)();
  };
  void OnLoaded(const Kind& k);
  void OnLoadFailed(const Kind& k, const MediationError& error);
  void Load(const Kind& k);
  Kind Inter();
  Kind Reward();
  Kind Open();

  std::string bannerAdUnitId, adUnitIdInter, adUnitIdReward, adUnitIdAppOpen;
  std::function<void()> _internCallback, rewardAction, _closeAction;
  bool isRequestBanner = false;
  bool requestIntern = false, requestReward = false, requestAppOpen = false;
  int retryAttemptInter = 0, retryAttemptReward = 0, retryAttemptAppOpen = 0;
  bool _isInitialising = false;
  bool _started = false;
  bool _isShowingFullScreen = false;
  std::vector<std::function<void()>> _disconnect;
};

}  // namespace kb
