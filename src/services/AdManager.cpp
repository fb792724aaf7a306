#include "services/AdManager.h"

#include "platform/core/Engine.h"
#include "record/PrefManager.h"
#include "record/UtilsMain.h"
#include "services/AdMobController.h"
#include "services/AdPacing.h"
#include "services/MaxController.h"

namespace kb {

bool AdManager::UsesSecondBackEnd() { return UtilsMain::vexMediation == kSecondBackEnd; }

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
