#pragma once
// The start-up screen: a bar that fills in six seconds while the asset catalogue starts, the level
// the player will play is loaded early and, after two seconds, the ad back end starts. When the bar
// is full the home screen opens, on every start but the very first after an app-open ad, as soon as
// the early level has arrived (or, should it never arrive, a few seconds later without it).
#include <functional>

#include "flow/DataBridge.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace kb {

class Image;
class Label;

class LoadingController : public Component {
 public:
  Ref<Image> slider;   // the bar's fill (0 to 1)
  Ref<Label> percent;  // optional "63%"
  float timeLoad = 0;
  float timeMax = 6;
  bool isLoadDone = false;

  // How the early level is asked for (the level bridge unless replaced).
  std::function<void(int counter, DataBridge::LevelLoaded done)> requestLevel;

  float Value() const { return timeMax > 0 ? timeLoad / timeMax : 1; }
  bool IsLevelPreloaded() const { return _flag; }

  // How long a full bar waits for the early level before going on without it.
  static constexpr float kPreloadWaitSeconds = 10;
  static constexpr float kAdStartDelaySeconds = 2;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void OnCatalogueReady();
  void StartAds();
  void AfterFullBar();
  void OpenHome();

  bool _flag = false;
  bool _waitingForLevel = false;
  bool _homeAsked = false;
  float _waited = 0;
};

}  // namespace kb
