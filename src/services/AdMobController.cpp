/*
 * Runs interstitial, rewarded and app-open ads through a cycle of load, show and replace, beside
 * one banner that is created once and then shown or hidden. InitSdkAds() must succeed first,
 * because requests return early until an adapter is ready. Each full-screen kind has one stored
 * continuation and one on-screen flag. Its handlers take the continuation out before running it
 * and clear the flag before asking for the next ad. Handlers are wrapped by OnMain, so they do
 * nothing once the controller is gone.
 */
#include "services/AdMobController.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/AdSdk.h"
#include "platform/ads/AdSdks.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/WallClock.h"
#include "record/EventController.h"
#include "record/TimeUtils.h"
#include "record/UtilsMain.h"
#include "services/AdPacing.h"
#include "services/GameAnalytics.h"

namespace kb {

namespace {

// Retry delay after the n-th failure in a row: 2^min(6, n) seconds.
float RetryDelay(int failures) { return static_cast<float>(std::pow(2.0, std::min(6, failures))); }

bool Online() { return UtilsMain::isHaveInternet; }
// Becomes true in the callback of InitSdkAds(), once an adapter is ready.
bool Ready() { return UtilsMain::isInitAdsCompleted; }

}  // namespace

void AdMobController::Awake() {
  // A second copy removes itself, so the first one keeps its loaded ads and pending continuations.
  if (instance.IsAlive() && instance.Get() != this) {
    GetNode()->Destroy();
    return;
  }
  instance.Reset(this);
  GetEngine().DontDestroyOnLoad(GetNode());
  // Copied once, so the settings must be loaded before this component awakes; a later change of
  // keyOpen does not alter the unit LoadOpenAd() asks for.
  AD_UNIT_ID = UtilsMain::keyOpen;
}

void AdMobController::OnDestroy() {
  if (interstitial) interstitial->Destroy();
  if (bannerView) bannerView->Destroy();
  if (rewardGG) rewardGG->Destroy();
  if (openAd) openAd->Destroy();
  // A duplicate destroyed by Awake() gets here too and must not unregister the live controller.
  if (instance.Get() == this) instance.Reset();
}

AdSdk& AdMobController::Sdk() const { return AdSdks::First(GetEngine()); }

AdRequest AdMobController::Request(bool withKeyword) const {
  AdRequest r;
  // An empty configured keyword falls back to the default, so a request made with a keyword does
  // not carry an empty one.
  if (withKeyword) r.keywords.push_back(UtilsMain::adKeyword.empty() ? kDefaultKeyword : UtilsMain::adKeyword);
  return r;
}

// Static, with the SDK passed in, because an event may arrive after the controller is destroyed.
// Without an executor the work runs at once on the calling thread, so a handler can finish before
// the SDK call that raised its event returns.
void AdMobController::RunOnMain(AdSdk* sdk, std::function<void()> work) {
  if (sdk->HasMainThreadExecutor())
    sdk->PostToMainThread(std::move(work));
  else
    work();
}

void AdMobController::CallActionInMainThread(std::function<void()> action) {
  // An empty action is dropped here, so callers may pass a continuation that was not set or was
  // already taken.
  if (action) RunOnMain(&Sdk(), std::move(action));
}

void AdMobController::PaidEvent(const AdValue& value, const std::string& unitId, const std::string& network) {
  GameAnalytics::PaidAdImpression(value.valueMicros, value.currencyCode, value.precision, unitId, network);
}

// ---- Initialisation ----

void AdMobController::InitSdkAds() {
  if (_isInitialising || Ready()) return;  // once per run; a failed start may be retried
  _isInitialising = true;
  // Set before the SDK answers and not cleared on failure, so the facade keeps to this back end
  // even while no adapter is ready.
  _started = true;
  Sdk().SetPauseAppWhileInBackground(true);
  Sdk().Initialize(OnMain<const std::vector<AdapterStatus>&>(
      [](AdMobController& c, const std::vector<AdapterStatus>& statuses) {
        // Cleared even when no adapter is ready; Ready() is then still false and another
        // InitSdkAds() call gets through.
        c._isInitialising = false;
        bool first = true;
        for (const AdapterStatus& s : statuses) {
          if (s.state == AdapterState::NotReady) {
            Log::Info("Adapter: ", s.name, " not ready.");
            continue;
          }
          Log::Info("Adapter: ", s.name, " is initialized.");
          if (first) {
            first = false;
            // One ready adapter is enough. The flag must be set before RequestAds(), whose
            // requests return early while Ready() is false; `first` keeps further ready adapters
            // from requesting again.
            UtilsMain::isInitAdsCompleted = true;
            c.RequestAds();
          }
        }
      }));
}

void AdMobController::RequestAds() {
  RequestBannerAd();
  // The banner loads hidden. This call also sets isHide, which ShowBanner() needs before it will
  // show anything.
  HideBanner();
  RequestInter();
  RequestRewardAd();
  LoadOpenAd();
}

// ---- Banner ----

void AdMobController::RequestBannerAd() {
  // isRequestBanner stays set after the first request, so repeated calls do not create another
  // banner.
  if (!Online() || !Ready() || isRequestBanner) return;
  if (bannerView) bannerView->Destroy();
  bannerView = Sdk().CreateBanner(UtilsMain::keyBanner, AdPosition::Bottom);
  const std::string network = bannerView->AdapterClassName();
  AdEvents& e = bannerView->events;
  e.loaded = OnMain<>([](AdMobController&) { GameAnalytics::LoadAds(UtilsMain::keyBanner, "Banner", true); });
  e.failedToLoad = OnMain<const AdError&>([](AdMobController&, const AdError& err) {
    GameAnalytics::LoadAds(UtilsMain::keyBanner, "Banner", false);
    GameAnalytics::AdsErrorMessage(UtilsMain::keyBanner, "Banner", err.message, err.code);
  });
  e.opening = OnMain<>([](AdMobController&) { GameAnalytics::AdsImpression(UtilsMain::keyBanner, "Banner"); });
  e.closed = OnMain<>([](AdMobController& c) { c.OnAdClosedEvent.Emit(); });
  e.paid = OnMain<const AdValue&>(
      [network](AdMobController& c, const AdValue& v) { c.PaidEvent(v, UtilsMain::keyBanner, network); });
  bannerView->Load(Request(true));
  isRequestBanner = true;
  GameAnalytics::AdsRequest(UtilsMain::keyBanner, "Banner");
}

void AdMobController::ShowBanner() {
  if (!Online() || !Ready() || !isHide || !bannerView) return;
  bannerView->Show();
  isHide = false;
}

void AdMobController::HideBanner() {
  if (!Online() || !Ready() || !bannerView) return;
  bannerView->Hide();
  isHide = true;
}

// ---- Interstitial ----

void AdMobController::RequestInter() {
  // The ad on screen must stay until its closed or failed event, since RequestInterstitial()
  // destroys the current object.
  if (!Online() || !Ready() || _isShowingInter) return;
  if (!interstitial || !interstitial->IsLoaded()) RequestInterstitial();
}

void AdMobController::RequestInterstitial() {
  if (interstitial) interstitial->Destroy();
  interstitial = Sdk().CreateInterstitial(UtilsMain::keyIntern);
  const std::string network = interstitial->AdapterClassName();
  // Handlers are connected before Load(), so an event raised during that call already finds them.
  AdEvents& e = interstitial->events;
  e.loaded = OnMain<>([](AdMobController& c) {
    Log::Info("HandleAdLoaded event received");
    c.retryLoadIntern = 0;
    c.requestingIntern = false;
    GameAnalytics::LoadAds(UtilsMain::keyIntern, "Intern", true);
  });
  e.failedToLoad = OnMain<const AdError&>([](AdMobController& c, const AdError& err) {
    // The first failure raises the count to 1 and gives a delay of 2^1 = 2 seconds. A second
    // failure makes it 2 and schedules nothing; a successful load sets it back to 0.
    c.requestingIntern = false;
    // Only the first failure since the last success is retried.
    if (++c.retryLoadIntern == 1)
      c.Invoke("RetryInter", RetryDelay(c.retryLoadIntern), [&c] { c.RequestInter(); });
    GameAnalytics::LoadAds(UtilsMain::keyIntern, "Intern", false);
    GameAnalytics::AdsErrorMessage(UtilsMain::keyIntern, "Intern", err.message, err.code);
  });
  e.opening = OnMain<>([](AdMobController&) {
    Log::Info("HandleAdOpened event received");
    GameAnalytics::AdsImpression(UtilsMain::keyIntern, "Intern");
    GameAnalytics::InterstitialImpressionsForRaisedTags();
  });
  e.closed = OnMain<>([](AdMobController& c) {
    Log::Info("HandleAdClosed event received");
    // Must fall before RequestInter(), which returns without loading while the flag is set.
    c._isShowingInter = false;
    TimeUtils::SetActionTime(AdPacing::kTimeToAppearInter);
    c.RequestInter();
    // Taking the continuation out first makes it run once and leaves the slot free for a
    // ShowInter() call made from inside it.
    c.CallActionInMainThread(std::exchange(c._internCallback, nullptr));
  });
  e.failedToShow = OnMain<const AdError&>([](AdMobController& c, const AdError& err) {
    Log::Warn("Interstitial failed to show: ", err.message);
    c._isShowingInter = false;
    c.RequestInter();
    // The caller is waiting for its navigation; it goes on without the ad.
    c.CallActionInMainThread(std::exchange(c._internCallback, nullptr));
  });
  e.paid = OnMain<const AdValue&>(
      [network](AdMobController& c, const AdValue& v) { c.PaidEvent(v, UtilsMain::keyIntern, network); });
  interstitial->Load(Request(false));
  requestingIntern = true;
  GameAnalytics::AdsRequest(UtilsMain::keyIntern, "Intern");
}

// A due and loaded ad is shown, and the continuation waits for its closed or failed-to-show event.
// Otherwise the caller goes on at once: an ad requested here serves a later call and is not waited
// for.
void AdMobController::ShowInter(std::function<void()> action) {
  if (_isShowingInter) {
    // One on screen already owns the pending continuation; this one goes on at once.
    CallActionInMainThread(std::move(action));
    return;
  }
  _internCallback = std::move(action);
  if (Ready() && Online() && !interstitial) {
    RequestInter();
  } else if (AdPacing::IsInterDue()) {
    if (interstitial->IsLoaded()) {
      // Set before Show(), because without a main-thread executor a failure can be reported inside
      // that call and must find the flag to clear.
      _isShowingInter = true;
      interstitial->Show();
      UtilsMain::pauseGame = true;
      return;
    }
    // A request under way is left alone: RequestInter() would see an ad that is not loaded and
    // replace it, losing that load.
    if (!requestingIntern) RequestInter();
  }
  CallActionInMainThread(std::exchange(_internCallback, nullptr));
}

// ---- Rewarded ----

bool AdMobController::IsLoadReward() const { return rewardGG && rewardGG->IsLoaded(); }

void AdMobController::RequestRewardAd() {
  // The ad on screen is never replaced: its reward and close are still to come.
  if (!Online() || !Ready() || _isShowingReward) return;
  if (!rewardGG || !rewardGG->IsLoaded()) CreateAndLoadRewardedAd();
}

void AdMobController::CreateAndLoadRewardedAd() {
  if (rewardGG) rewardGG->Destroy();
  rewardGG = Sdk().CreateRewarded(UtilsMain::keyReward);
  const std::string network = rewardGG->AdapterClassName();
  AdEvents& e = rewardGG->events;
  e.loaded = OnMain<>([](AdMobController& c) {
    c.requestingReward = false;
    c.retryAttemptReward = 0;
    GameAnalytics::LoadAds(UtilsMain::keyReward, "Reward", true);
    EventController::AdsRewardLoaded.Emit();
  });
  e.failedToLoad = OnMain<const AdError&>([](AdMobController& c, const AdError& err) {
    c.requestingReward = false;
    // Retried once after 2 seconds, like the interstitial, until a successful load resets the
    // count.
    if (++c.retryAttemptReward == 1)
      c.Invoke("RetryReward", RetryDelay(c.retryAttemptReward), [&c] { c.RequestRewardAd(); });
    GameAnalytics::LoadAds(UtilsMain::keyReward, "Reward", false);
    GameAnalytics::AdsErrorMessage(UtilsMain::keyReward, "Reward", err.message, err.code);
    EventController::AdsRewardLoaded.Emit();  // the request is over: reward buttons stop waiting
  });
  e.opening = OnMain<>([](AdMobController& c) {
    c.RequestRewardAd();
    GameAnalytics::AdsImpression(UtilsMain::keyReward, "Reward");
    GameAnalytics::RewardImpressionsForRaisedTags();
  });
  // The reward has to arrive before the close: the closed handler empties the slot, and a later
  // reward event would find nothing to run.
  e.earnedReward = OnMain<const RewardItem&>([](AdMobController& c, const RewardItem&) {
    c.CallActionInMainThread(std::exchange(c._rewardCallback, nullptr));
  });
  e.closed = OnMain<>([](AdMobController& c) {
    // Must be cleared before RequestRewardAd() below, which refuses to replace an ad on screen.
    c._isShowingReward = false;
    c._rewardCallback = nullptr;  // closed without the reward: nothing runs, ever
    c.RequestRewardAd();
    AdPacing::LowerRewardTags();
  });
  e.failedToShow = OnMain<const AdError&>([](AdMobController& c, const AdError& err) {
    Log::Warn("Rewarded ad failed to show: ", err.message);
    c._isShowingReward = false;
    c._rewardCallback = nullptr;
    c.RequestRewardAd();
  });
  e.paid = OnMain<const AdValue&>(
      [network](AdMobController& c, const AdValue& v) { c.PaidEvent(v, UtilsMain::keyReward, network); });
  rewardGG->Load(Request(true));
  requestingReward = true;
  GameAnalytics::AdsRequest(UtilsMain::keyReward, "Reward");
  EventController::AdsRewardRequested.Emit();
}

// Unlike an interstitial, a rewarded ad that cannot be shown does not let the caller go on: the
// callback is dropped and the player is told. Only the earned-reward event runs it.
void AdMobController::ShowRewardAd(std::function<void()> rewardCallback) {
  if (_isShowingReward) return;  // the ad on screen keeps its own reward
  _rewardCallback = std::move(rewardCallback);
  if (!Ready() || !Online()) {
    _rewardCallback = nullptr;
    AdPacing::RewardNotAvailable();
    return;
  }
  if (IsLoadReward()) {
    _isShowingReward = true;
    rewardGG->Show();
    UtilsMain::pauseGame = true;
    return;
  }
  // The request below serves a later call; this callback does not wait for it.
  _rewardCallback = nullptr;
  AdPacing::LowerRewardTags();
  // A pending request is kept, for the same reason as in ShowInter().
  if (!rewardGG || !requestingReward) RequestRewardAd();
  AdPacing::RewardNotAvailable();
}

// ---- App-open ----

bool AdMobController::IsOpenAdAvailable() const {
  // Example: an ad that arrived at 10:00 is still available at 13:59 but not at 14:00, because the
  // comparison is strict.
  return openAd && WallClock::Now() - loadTime < kOpenAdLifetime;
}

void AdMobController::LoadOpenAd() {
  // An available or visible ad is kept. An expired one passes this check and stays in openAd until
  // its successor arrives.
  if (!Ready() || IsOpenAdAvailable() || !Online() || isShowingAd) return;
  requestingOpenAds = true;
  GameAnalytics::AdsRequest(UtilsMain::keyOpen, "App Open");
  Sdk().LoadAppOpen(AD_UNIT_ID, ScreenOrientation::Portrait, Request(false),
                    OnMain<std::shared_ptr<AdObject>, std::optional<AdError>>(
                        [](AdMobController& c, std::shared_ptr<AdObject> ad, std::optional<AdError> err) {
                          c.requestingOpenAds = false;
                          if (err || !ad) {
                            if (++c.retryLoad == 1)
                              c.Invoke("RetryOpenAd", RetryDelay(c.retryLoad), [&c] { c.LoadOpenAd(); });
                            // A load may end with neither an ad nor an error; code 0 and "No ad"
                            // are then reported instead.
                            const AdError e = err.value_or(AdError{0, "No ad"});
                            GameAnalytics::LoadAds(UtilsMain::keyOpen, "App Open", false);
                            GameAnalytics::AdsErrorMessage(UtilsMain::keyOpen, "App Open", e.message, e.code);
                            return;
                          }
                          c.openAd = std::move(ad);
                          // The lifetime counts from the ad's arrival, not from the request.
                          c.loadTime = WallClock::Now();
                          c.retryLoad = 0;
                          GameAnalytics::LoadAds(UtilsMain::keyOpen, "App Open", true);
                        }));
}

// Needs openAd to be set; ShowOpenAdIfAvailable() calls this only after IsOpenAdAvailable() has
// confirmed it.
void AdMobController::AttachOpenAdHandlers() {
  const std::string network = openAd->AdapterClassName();
  AdEvents& e = openAd->events;
  e.opening = OnMain<>([](AdMobController& c) {
    c.isShowingAd = true;
    GameAnalytics::AdsImpression(UtilsMain::keyOpen, "App Open");
  });
  e.closed = OnMain<>([](AdMobController& c) {
    // Moving the ad out empties openAd, so LoadOpenAd() below does not take the used ad for an
    // available one. The local keeps the object alive until the handler ends.
    std::shared_ptr<AdObject> done = std::move(c.openAd);
    c.isShowingAd = false;
    c.CallActionInMainThread(std::exchange(c._closeAction, nullptr));
    c.LoadOpenAd();
    TimeUtils::SetActionTime(AdPacing::kTimeToAppearOpen);
  });
  e.failedToShow = OnMain<const AdError&>([](AdMobController& c, const AdError& err) {
    Log::Info("Failed to present the ad (reason: ", err.message, ")");
    std::shared_ptr<AdObject> failed = std::move(c.openAd);
    c.isShowingAd = false;
    // Relies on the two steps above: with openAd still set or isShowingAd still true it could
    // return without loading.
    c.LoadOpenAd();
    // The loading screen waits for this to open the home screen.
    c.CallActionInMainThread(std::exchange(c._closeAction, nullptr));
  });
  e.impressionRecorded = OnMain<>([](AdMobController&) { Log::Info("Recorded ad impression"); });
  e.paid = OnMain<const AdValue&>(
      [network](AdMobController& c, const AdValue& v) { c.PaidEvent(v, UtilsMain::keyOpen, network); });
}

void AdMobController::ShowOpenAdIfAvailable(std::function<void()> closeAction) {
  // The visible ad owns _closeAction; overwriting it here would lose the continuation that ad
  // still has to run.
  if (isShowingAd) {
    if (closeAction) closeAction();
    return;
  }
  _closeAction = std::move(closeAction);
  if (AdPacing::IsOpenDue()) {
    if (IsOpenAdAvailable()) {
      AttachOpenAdHandlers();
      isShowingAd = true;
      openAd->Show();
      return;
    }
    if (!requestingOpenAds) LoadOpenAd();
  }
  // Reached when no ad is due, or when one is due but missing or expired. The action runs directly
  // on the calling thread, before this method returns, and not through the executor.
  if (auto action = std::exchange(_closeAction, nullptr)) action();
}

}  // namespace kb
