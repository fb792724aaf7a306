#include "flow/LoadingController.h"

#include <algorithm>
#include <string>

#include "flow/DataBridge.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Vibration.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "record/Constants.h"
#include "record/Data.h"
#include "record/PrefManager.h"
#include "record/TimeUtils.h"
#include "record/UtilsMain.h"
#include "services/AdPacing.h"
#include "services/RemoteConfigController.h"
#include "ui/Ads.h"

namespace kb {

void LoadingController::Awake() {
  // Stamped far in the past, so the first interstitial and app-open ad are not held back.
  AdPacing::StampStartUp();
  TimeUtils::SetActionTime("time_loading_to_home");
  UtilsMain::lastScreen = "app_open";
  // --level N starts the run at that level, straight into the game.
  if (auto level = CommandLine::Current().level) Data::SetCurrentLevel(*level - 1);
}

void LoadingController::Start() {
  Ref<LoadingController> self(this);
  GetEngine().System<AssetCatalogue>().InitializeAsync([self](bool) {
    if (LoadingController* me = self.Get()) me->OnCatalogueReady();
  });
}

void LoadingController::OnCatalogueReady() {
  Vibration::Initialize();
  const int counter = Data::CurrentLevel();
  Ref<LoadingController> self(this);
  DataBridge::LevelLoaded arrived = [self, counter](LevelTemplatePtr level, int asset) {
    LoadingController* me = self.Get();
    if (!me) return;  // went on without it
    // Kept for the game scene, which then starts this level without loading it again.
    if (level) {
      level->SetLevelLoaded(asset, counter);
      if (DataBridge* bridge = DataBridge::Instance()) bridge->NextLevelLoaded = level;
    }
    me->_flag = true;
  };
  if (requestLevel)
    requestLevel(counter, std::move(arrived));
  else
    DataBridge::Ensure(GetEngine()).GetLevel(counter, std::move(arrived));
  if (Image* fill = slider.Get()) fill->SetFillAmount(0);
  Invoke("StartAds", kAdStartDelaySeconds, [this] { StartAds(); });
}

void LoadingController::StartAds() {
  if (!UtilsMain::isHaveInternet) return;  // the connectivity watcher starts it when the network is back
  RemoteConfigController* remote = RemoteConfigController::Instance();
  // Before the remote settings have arrived the first back end serves.
  Ads::InitializeBackEnd(remote && remote->IsGetRemoteComplete() ? UtilsMain::vexMediation : std::string("admob"));
}

void LoadingController::Update() {
  timeLoad = std::min(timeLoad + DeltaTime(), timeMax);
  if (Image* fill = slider.Get()) fill->SetFillAmount(Value());
  if (Label* p = percent.Get()) p->SetText(std::to_string(static_cast<int>(Value() * 100 + 0.5f)) + "%");

  if (timeLoad >= timeMax && !isLoadDone) {
    isLoadDone = true;
    if (PrefManager::GetBool(Constants::FIRST_TO_PLAY)) {
      Ref<LoadingController> self(this);
      Ads::ShowOpenAds([self] {
        if (LoadingController* me = self.Get()) me->AfterFullBar();
      });
    } else {
      PrefManager::SetInt(Constants::FIRST_TO_PLAY, 1);
      AfterFullBar();
    }
  }
  if (!_waitingForLevel || _homeAsked) return;
  if (_flag) {
    OpenHome();
    return;
  }
  _waited += DeltaTime();
  if (_waited >= kPreloadWaitSeconds) {
    Log::Warn("The level of counter ", Data::CurrentLevel(), " has not loaded in ", kPreloadWaitSeconds,
              " s past the full bar; opening the home screen without it");
    OpenHome();
  }
}

void LoadingController::AfterFullBar() { _waitingForLevel = true; }

void LoadingController::OpenHome() {
  _homeAsked = true;
  UtilsMain::LoadScene(CommandLine::Current().level ? Constants::GAME_SCENE : Constants::HOME_SCENE);
}

}  // namespace kb
