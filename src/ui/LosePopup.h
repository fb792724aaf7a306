#pragma once
// Shown when the hero has died: try again or go home (each behind an interstitial, each happening
// once however the ad's end is reported), or skip the level for a rewarded ad.
#include "platform/core/Object.h"
#include "ui/Popup.h"

namespace kb {

class SkeletonGraphic;

class LosePopup : public Popup {
 public:
  Ref<Node> tapToReplayButton;
  Ref<SkeletonGraphic> player;
  bool isReplay = false, isBackHome = false;

  static Popup* Create(Node* parent);

  void OnClickReplay();
  void OnClickHomeButton();
  void OnClickSkipButton();

  static constexpr float kReplayButtonDelay = 1.0f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void BeforeShow() override { _shown = true; }
  void AfterShown() override;

 private:
  bool _shown = false;  // made and put away at start-up is not a visit
  void RunReplay();
  void RunHome();
  void LogSelect(const char* contentId) const;
};

}  // namespace kb
