/*
 * Routes ad calls to one of two back ends and finishes the caller's flow itself when the chosen
 * one is not alive. The routing methods ask UsesSecondBackEnd() first, which prefers a back end
 * already started over the setting, and then check that back end's instance for null. The show
 * methods that take a continuation hand it over and return; getting past those branches means
 * nobody took it, so it is run here or, for a reward, the player is told.
 */
#include "services/AdManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "record/PrefManager.h"
#include "record/UtilsMain.h"
#include "services/AdMobController.h"
#include "services/AdPacing.h"
#include "services/MaxController.h"

namespace kb {

// Example: the first back end was started and the setting then becomes "applovin". Here wanted is
// true and started is false, so the difference is logged and the answer stays false.
bool AdManager::UsesSecondBackEnd() {
  const bool wanted = UtilsMain::vexMediation == kSecondBackEnd;
  bool started;
  if (MaxController* max = MaxController::Instance(); max && max->Started())
    started = true;
  else if (AdMobController* admob = AdMobController::Instance(); admob && admob->Started())
    started = false;
  else
    return wanted;
  // The note lives in the instance, so with none alive the answer is the same but goes unlogged.
  // Comparing with the last value logged keeps the line from repeating on every ad call.
  AdManager* self = Instance();
  if (started != wanted && self && self->_notedMediation != UtilsMain::vexMediation) {
    self->_notedMediation = UtilsMain::vexMediation;
    Log::Info("Ad back end \"", UtilsMain::vexMediation, "\" takes effect at the next start; this run keeps \"",
              started ? kSecondBackEnd : "admob", "\"");
  }
  return started;
}

void AdManager::StartBackEnd(const std::string& mediation) {
  MaxController* max = MaxController::Instance();
  AdMobController* admob = AdMobController::Instance();
  const bool anyStarted = (max && max->Started()) || (admob && admob->Started());
  // Once a back end has started, the argument no longer decides: the call goes to the same one
  // again, and the other is not started beside it.
  const bool second = anyStarted ? UsesSecondBackEnd() : mediation == kSecondBackEnd;
  if (second && max)
    max->InitSdkMax();
  else if (!second && admob)
    admob->InitSdkAds();
  else
    Log::Info("No ad back end is alive; \"", mediation, "\" is not started");
}

// Keeps the facade, and its note of the logged setting, across scene loads.
void AdManager::Start() { GetEngine().DontDestroyOnLoad(GetNode()); }

void AdManager::ShowBanner() {
  if (UsesSecondBackEnd()) {
    if (auto* m = MaxController::Instance()) m->ShowBanner();
  } else if (auto* a = AdMobController::Instance()) {
    a->ShowBanner();
  }
}

void AdManager::HideBanner() {
  if (UsesSecondBackEnd()) {
    if (auto* m = MaxController::Instance()) m->HideBanner();
  } else if (auto* a = AdMobController::Instance()) {
    a->HideBanner();
  }
}

void AdManager::ShowIntern(std::function<void()> _internAction) {
  // The popups also go on when they find the watched mark; one left from an earlier run must
  // not start their navigation a second time.
  if (PrefManager::GetInt(UtilsMain::WATCHED_INTERN_ADS, 0) != 0) PrefManager::SetInt(UtilsMain::WATCHED_INTERN_ADS, 0);
  if (UsesSecondBackEnd()) {
    if (auto* m = MaxController::Instance()) return m->ShowInter(std::move(_internAction));
  } else if (auto* a = AdMobController::Instance()) {
    return a->ShowInter(std::move(_internAction));
  }
  // Reached only when the chosen back end is absent; no move has happened then, so the callable is
  // still whole.
  if (_internAction) _internAction();
}

void AdManager::RequestReward() {
  if (UsesSecondBackEnd()) {
    if (auto* m = MaxController::Instance()) m->LoadRewardedAd();
  } else if (auto* a = AdMobController::Instance()) {
    a->RequestRewardAd();
  }
}

void AdManager::ShowReward(std::function<void()> _rewardAction) {
  if (UsesSecondBackEnd()) {
    if (auto* m = MaxController::Instance()) return m->ShowReward(std::move(_rewardAction));
  } else if (auto* a = AdMobController::Instance()) {
    return a->ShowRewardAd(std::move(_rewardAction));
  }
  // With no back end the reward action is dropped, since no ad was watched.
  AdPacing::RewardNotAvailable();
}

bool AdManager::IsLoadReward() {
  if (UsesSecondBackEnd()) {
    auto* m = MaxController::Instance();
    return m && m->IsLoadReward();
  }
  auto* a = AdMobController::Instance();
  return a && a->IsLoadReward();
}

void AdManager::ShowOpenAds(std::function<void()> closeAction) {
  if (UsesSecondBackEnd()) {
    if (auto* m = MaxController::Instance()) return m->ShowOpenAds(std::move(closeAction));
  } else if (auto* a = AdMobController::Instance()) {
    return a->ShowOpenAdIfAvailable(std::move(closeAction));
  }
  if (closeAction) closeAction();
}

}  // namespace kb
