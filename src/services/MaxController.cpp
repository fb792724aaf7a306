/*
 * Runs the second ad back end from initialisation through loading, showing and closing. InitSdkMax
 * connects the SDK callbacks, a successful start requests the banner and the three full-screen
 * kinds, and later callbacks refill a kind after it is shown or fails to load. Kind gathers what
 * differs between those three, so they share one load, success and failure path.
 * _isShowingFullScreen admits one full-screen ad at a time. Stored continuations return control to
 * the caller when an interstitial or app-open ad ends, while a reward action runs only if the
 * reward is received.
 */
#include "services/MaxController.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/AdSdks.h"
#include "platform/ads/MediationSdk.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "record/EventController.h"
#include "record/TimeUtils.h"
#include "record/UtilsMain.h"
#include "services/AdPacing.h"
#include "services/GameAnalytics.h"

namespace kb {

namespace {

// The delay doubles per failure and stops growing at the sixth: 1 gives 2, 3 gives 8, 6 or more
// gives 64.
float RetryDelay(int failures) { return static_cast<float>(std::pow(2.0, std::min(6, failures))); }
bool Usable() { return UtilsMain::isHaveInternet && UtilsMain::isInitAdsCompleted; }

// Connects a listener that reaches the controller only while it lives; returns the undo.
template <class S, class F>
std::function<void()> Listen(S& signal, Ref<MaxController> self, F fn) {
  // The lambda holds a Ref, not a raw pointer, so an event arriving after the controller is gone
  // is ignored. The returned undo keeps a reference to the signal, which therefore has to outlive
  // it.
  SignalHandle h = signal.Connect([self, fn](auto&&... args) {
    if (MaxController* c = self.Get()) fn(*c, args...);
  });
  return [&signal, h] { signal.Disconnect(h); };
}

}  // namespace

void MaxController::Awake() {
  if (instance.IsAlive() && instance.Get() != this) {
    // A second controller removes its own node before taking unit ids or connecting listeners, and
    // OnDestroy leaves the first one registered because instance does not point to the duplicate.
    GetNode()->Destroy();
    return;
  }
  instance.Reset(this);
  GetEngine().DontDestroyOnLoad(GetNode());
  bannerAdUnitId = UtilsMain::keyMaxBanner;
  adUnitIdInter = UtilsMain::keyMaxIntern;
  adUnitIdReward = UtilsMain::keyMaxReward;
  adUnitIdAppOpen = UtilsMain::keyMaxAppOpen;
}

void MaxController::OnDestroy() {
  for (auto& undo : _disconnect) undo();
  _disconnect.clear();
  if (isRequestBanner) Sdk().DestroyBanner(bannerAdUnitId);
  if (instance.Get() == this) instance.Reset();
}

MediationSdk& MaxController::Sdk() const { return AdSdks::Second(GetEngine()); }

// Kind holds pointers into this controller, so the shared functions change the real retry count
// and request flag rather than copies.
MaxController::Kind MaxController::Inter() {
  return {AdKind::Interstitial, "Intern", "ads_unit_id", &adUnitIdInter, &requestIntern, &retryAttemptInter,
          &MaxController::LoadInterstitial};
}
MaxController::Kind MaxController::Reward() {
  return {AdKind::Rewarded, "Reward", "ads_unit_id", &adUnitIdReward, &requestReward, &retryAttemptReward,
          &MaxController::LoadRewardedAd};
}
MaxController::Kind MaxController::Open() {
  return {AdKind::AppOpen, "App Open", "ads_key_id", &adUnitIdAppOpen, &requestAppOpen, &retryAttemptAppOpen,
          &MaxController::LoadAppOpen};
}

void MaxController::PaidEvent(const MediationAdInfo& info) {
  GameAnalytics::PaidAdImpression(info.revenue, info.revenuePrecision, info.placement, info.networkName);
}

// ---- Initialisation ----

void MaxController::InitSdkMax() {
  if (_isInitialising || UtilsMain::isInitAdsCompleted) return;  // once per run
  _isInitialising = true;
  _started = true;
  // Connected before Initialize, since the result of the start arrives through SdkInitialized.
  ConnectCallbacks();
  MediationSdk& sdk = Sdk();
  sdk.SetSdkKey(UtilsMain::sdkKeyMax);
  sdk.SetUserId(kUserId);
  sdk.Initialize();
}

void MaxController::ConnectCallbacks() {
  // InitSdkMax can run again after a failed start; connecting twice would make one event report,
  // reload and count failures twice.
  if (!_disconnect.empty()) return;
  Ref<MaxController> self(this);
  using CB = MediationCallbacks;
  using Info = const MediationAdInfo&;
  using Err = const MediationError&;
  using Unit = const std::string&;
  auto& d = _disconnect;

  d.push_back(Listen(CB::SdkInitialized, self, [](MaxController& c, bool success) {
    c._isInitialising = false;
    if (!success) return;  // ads stay off until the network watcher starts them again
    // Raised before LoadAd, because the calls inside it check Usable and would otherwise return at
    // once.
    UtilsMain::isInitAdsCompleted = true;
    c.LoadAd();
  }));

  // Banner.
  d.push_back(Listen(CB::BannerAd.Loaded, self,
                     [](MaxController& c, Unit, Info) { GameAnalytics::LoadAds(c.bannerAdUnitId, "Banner", true); }));
  d.push_back(Listen(CB::BannerAd.LoadFailed, self, [](MaxController& c, Unit, Err e) {
    GameAnalytics::LoadAds(c.bannerAdUnitId, "Banner", false);
    GameAnalytics::AdsErrorMessage(c.bannerAdUnitId, "Banner", e.message, e.mediatedNetworkErrorCode);
  }));
  d.push_back(Listen(CB::BannerAd.Expanded, self,
                     [](MaxController& c, Unit, Info) { GameAnalytics::AdsImpression(c.bannerAdUnitId, "Banner"); }));
  d.push_back(Listen(CB::BannerAd.RevenuePaid, self, [](MaxController& c, Unit, Info i) { c.PaidEvent(i); }));

  // Load results of the full-screen kinds.
  struct Wire {
    CB::FullScreen* cb;
    Kind (MaxController::*kind)();
  };
  for (Wire w : {Wire{&CB::Interstitial, &MaxController::Inter}, Wire{&CB::Rewarded, &MaxController::Reward},
                 Wire{&CB::AppOpen, &MaxController::Open}}) {
    auto kind = w.kind;
    d.push_back(Listen(w.cb->Loaded, self, [kind](MaxController& c, Unit, Info) { c.OnLoaded((c.*kind)()); }));
    d.push_back(
        Listen(w.cb->LoadFailed, self, [kind](MaxController& c, Unit, Err e) { c.OnLoadFailed((c.*kind)(), e); }));
    d.push_back(Listen(w.cb->RevenuePaid, self, [](MaxController& c, Unit, Info i) { c.PaidEvent(i); }));
  }

  // Interstitial.
  d.push_back(Listen(CB::Interstitial.Displayed, self, [](MaxController& c, Unit, Info) {
    GameAnalytics::AdsImpression(c.adUnitIdInter, "Intern");
    GameAnalytics::InterstitialImpressionsForRaisedTags();
  }));
  d.push_back(Listen(CB::Interstitial.Hidden, self, [](MaxController& c, Unit, Info) {
    // Cleared first: the continuation below may ask for another ad, and ShowInter would not show
    // it while the flag is up.
    c._isShowingFullScreen = false;
    c.LoadInterstitial();
    // The interval counts from closing, not from display. Stamping before the continuation means a
    // ShowInter made inside it already finds the interval restarted.
    TimeUtils::SetActionTime(AdPacing::kTimeToAppearInter);
    // exchange empties the slot before the call, so the action runs once and may itself store a
    // new continuation without losing it.
    if (auto action = std::exchange(c._internCallback, nullptr)) action();
  }));
  // No stamp here: an ad that failed to display does not use up the interval, so the next request
  // may try again at once.
  d.push_back(Listen(CB::Interstitial.DisplayFailed, self, [](MaxController& c, Unit, Err e, Info) {
    Log::Warn("Interstitial failed to show: ", e.message);
    c._isShowingFullScreen = false;
    c.LoadInterstitial();
    // The caller is waiting for its navigation; it goes on without the ad.
    if (auto action = std::exchange(c._internCallback, nullptr)) action();
  }));

  // Rewarded.
  d.push_back(Listen(CB::Rewarded.Displayed, self, [](MaxController& c, Unit, Info) {
    TimeUtils::SetActionTime(GameAnalytics::kTimeRewardPrompt);
    GameAnalytics::AdsImpression(c.adUnitIdReward, "Reward");
    GameAnalytics::RewardImpressionsForRaisedTags();
  }));
  d.push_back(Listen(CB::Rewarded.ReceivedReward, self, [](MaxController& c, Unit, const RewardItem&, Info) {
    // A repeated reward event finds the slot empty, so one showing grants one reward.
    if (auto action = std::exchange(c.rewardAction, nullptr)) action();
  }));
  d.push_back(Listen(CB::Rewarded.Hidden, self, [](MaxController& c, Unit, Info) {
    c._isShowingFullScreen = false;
    c.rewardAction = nullptr;  // closed without the reward: nothing runs, ever
    c.LoadRewardedAd();
  }));
  d.push_back(Listen(CB::Rewarded.DisplayFailed, self, [](MaxController& c, Unit, Err e, Info) {
    Log::Warn("Rewarded ad failed to show: ", e.message);
    c._isShowingFullScreen = false;
    c.rewardAction = nullptr;
    c.LoadRewardedAd();
  }));

  // App-open.
  d.push_back(Listen(CB::AppOpen.Displayed, self,
                     [](MaxController& c, Unit, Info) { GameAnalytics::AdsImpression(c.adUnitIdAppOpen, "App Open"); }));
  d.push_back(Listen(CB::AppOpen.Hidden, self, [](MaxController& c, Unit, Info) {
    c._isShowingFullScreen = false;
    c.LoadAppOpen();
    if (auto action = std::exchange(c._closeAction, nullptr)) action();
    TimeUtils::SetActionTime(AdPacing::kTimeToAppearOpen);
  }));
  d.push_back(Listen(CB::AppOpen.DisplayFailed, self, [](MaxController& c, Unit, Err e, Info) {
    Log::Warn("App-open ad failed to show: ", e.message);
    c._isShowingFullScreen = false;
    c.LoadAppOpen();
    // The loading screen waits for this to open the home screen.
    if (auto action = std::exchange(c._closeAction, nullptr)) action();
  }));
}

void MaxController::LoadAd() {
  InitializeBannerAds();
  HideBanner();
  LoadInterstitial();
  LoadAppOpen();
  LoadRewardedAd();
}

// ---- Loading ----

void MaxController::Load(const Kind& k) {
  // Offline, a scheduled retry ends here without booking another; CheckInternet starts the loads
  // again once the network is back.
  if (!Usable() || Sdk().IsReady(k.kind, *k.unitId)) return;
  Sdk().Load(k.kind, *k.unitId);
  *k.request = true;
  GameAnalytics::AdsRequest(*k.unitId, k.adsType, k.unitParam);
  if (k.kind == AdKind::Rewarded) EventController::AdsRewardRequested.Emit();
}

void MaxController::LoadInterstitial() { Load(Inter()); }
void MaxController::LoadRewardedAd() { Load(Reward()); }
void MaxController::LoadAppOpen() { Load(Open()); }

// Clearing the count makes the next failure wait 2 again instead of continuing the earlier
// doubling.
void MaxController::OnLoaded(const Kind& k) {
  *k.retry = 0;
  *k.request = false;
  GameAnalytics::LoadAds(*k.unitId, k.adsType, true, k.unitParam);
  if (k.kind == AdKind::Rewarded) EventController::AdsRewardLoaded.Emit();
}

void MaxController::OnLoadFailed(const Kind& k, const MediationError& error) {
  *k.request = false;
  // Counted before the delay is worked out, so the first failure waits 2 rather than 1.
  ++*k.retry;
  // k is a temporary built in the callback and is gone when the delayed call runs, so only the
  // member pointer is copied into the lambda.
  auto load = k.load;
  Invoke(std::string("Retry") + k.adsType, RetryDelay(*k.retry), [this, load] { (this->*load)(); });
  GameAnalytics::LoadAds(*k.unitId, k.adsType, false, k.unitParam);
  GameAnalytics::AdsErrorMessage(*k.unitId, k.adsType, error.message, error.mediatedNetworkErrorCode);
  if (k.kind == AdKind::Rewarded) EventController::AdsRewardLoaded.Emit();  // reward buttons stop waiting
}

// ---- Banner ----

void MaxController::InitializeBannerAds() {
  // isRequestBanner allows one banner per controller and also tells OnDestroy that there is one to
  // remove.
  if (!Usable() || isRequestBanner) return;
  Sdk().CreateBanner(bannerAdUnitId, AdPosition::BottomCenter);
  isRequestBanner = true;
  GameAnalytics::AdsRequest(bannerAdUnitId, "Banner");
}

void MaxController::ShowBanner() {
  if (Usable()) Sdk().ShowBanner(bannerAdUnitId);
}

void MaxController::HideBanner() {
  if (Usable()) Sdk().HideBanner(bannerAdUnitId);
}

// ---- Showing ----

void MaxController::ShowInter(std::function<void()> action) {
  if (_isShowingFullScreen) {
    if (action) action();  // the ad on screen keeps the pending continuation
    return;
  }
  _internCallback = std::move(action);
  if (AdPacing::IsInterDue()) {
    if (Sdk().IsReady(AdKind::Interstitial, adUnitIdInter)) {
      // Raised before Show, so a display failure reported during the call can clear it and is not
      // overwritten afterwards.
      _isShowingFullScreen = true;
      Sdk().Show(AdKind::Interstitial, adUnitIdInter);
      UtilsMain::pauseGame = true;
      return;
    }
    // Due but not ready: a load is started for a later request unless one is pending, and the
    // caller carries on now without an ad.
    if (!requestIntern) LoadInterstitial();
  }
  // The continuation is the one path to the caller's navigation, so the watched mark is not
  // raised here: raising it too would start the same navigation a second time.
  if (auto run = std::exchange(_internCallback, nullptr)) run();
}

bool MaxController::IsLoadReward() const { return Sdk().IsReady(AdKind::Rewarded, adUnitIdReward); }

void MaxController::ShowReward(std::function<void()> _rewardAction) {
  // Unlike ShowInter, a busy screen drops the action, since running it would hand out the reward
  // without an ad.
  if (_isShowingFullScreen) return;
  rewardAction = std::move(_rewardAction);
  if (!Usable()) {
    rewardAction = nullptr;
    AdPacing::RewardNotAvailable();
    return;
  }
  if (IsLoadReward()) {
    _isShowingFullScreen = true;
    Sdk().Show(AdKind::Rewarded, adUnitIdReward);
    UtilsMain::pauseGame = true;
    return;
  }
  rewardAction = nullptr;
  AdPacing::LowerRewardTags();
  if (!requestReward) LoadRewardedAd();
  AdPacing::RewardNotAvailable();
}

bool MaxController::IsAppOpenAvailable() const { return Sdk().IsReady(AdKind::AppOpen, adUnitIdAppOpen); }

void MaxController::ShowOpenAds(std::function<void()> closeAction) {
  if (_isShowingFullScreen) {
    if (closeAction) closeAction();
    return;
  }
  _closeAction = std::move(closeAction);
  if (AdPacing::IsOpenDue()) {
    if (IsAppOpenAvailable()) {
      _isShowingFullScreen = true;
      Sdk().Show(AdKind::AppOpen, adUnitIdAppOpen);
      return;
    }
    if (!requestAppOpen) LoadAppOpen();
  }
  // Reached when the interval has not passed or no ad is ready, so the continuation runs right
  // away instead of waiting for Hidden.
  if (auto run = std::exchange(_closeAction, nullptr)) run();
}

}  // namespace kb
