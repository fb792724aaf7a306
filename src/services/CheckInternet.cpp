/*
 * Turns network reachability into a shared flag and a single restart of ads per outage. An offline
 * frame arms retryRequest; the first online frame after it disarms it and asks the controller in
 * use, if there is one, to load or to initialise.
 */
#include "services/CheckInternet.h"

#include "platform/core/Engine.h"
#include "platform/device/NetworkReachability.h"
#include "record/UtilsMain.h"
#include "services/AdManager.h"
#include "services/AdMobController.h"
#include "services/GamePerformanceManager.h"
#include "services/MaxController.h"

namespace kb {

namespace {
std::unique_ptr<GamePerformanceManager> g_manager;
}

GamePerformanceManager& CheckInternet::gamePerformanceManager() {
  // Resetting destroys the manager, so references taken earlier go stale, and the next call builds
  // one that has to be initialised again.
  if (!g_manager) g_manager = std::make_unique<GamePerformanceManager>();
  return *g_manager;
}

void CheckInternet::ResetPerformanceManager() { g_manager.reset(); }

void CheckInternet::Awake() { GetEngine().DontDestroyOnLoad(GetNode()); }

void CheckInternet::Start() { gamePerformanceManager().Initialize(GetEngine()); }

void CheckInternet::Update() {
  if (!NetworkReachability::IsReachable()) {
    UtilsMain::isHaveInternet = false;
    // The flag starts false, so a run that begins online restarts nothing here.
    retryRequest = true;
    return;
  }
  UtilsMain::isHaveInternet = true;
  if (!retryRequest) return;
  retryRequest = false;
  if (AdManager::UsesSecondBackEnd()) {
    MaxController* max = MaxController::Instance();
    if (!max) return;
    if (UtilsMain::isInitAdsCompleted) {
      max->LoadInterstitial();
      max->LoadAppOpen();
      max->LoadRewardedAd();
    } else {
      max->InitSdkMax();
    }
    return;
  }
  AdMobController* admob = AdMobController::Instance();
  if (!admob) return;
  if (UtilsMain::isInitAdsCompleted) {
    admob->RequestInter();
    admob->RequestRewardAd();
    admob->LoadOpenAd();
  } else {
    admob->InitSdkAds();
  }
}

}  // namespace kb
