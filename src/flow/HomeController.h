#pragma once
// The home screen: fades in, plays the home music, shows the piggy bank's filling and the coins,
// and sends the player on to a level (the start button) or to the home popups.
#include <string>

#include "events/PiggyBankHost.h"
#include "platform/core/Object.h"
#include "record/Singleton.h"

namespace kb {

class Button;
class Image;
class Label;
class ScaleAnimation;

class HomeController : public Singleton<HomeController>, public PiggyBankHost {
 public:
  Ref<Node> removeAdsButton;
  Ref<Image> overlay;
  Ref<Node> backgroundWorld;
  Ref<Node> piggy;
  Ref<Node> selectLevelPanel;
  Ref<Button> buttonStart;
  Ref<Image> progressPicky;
  Ref<Label> progressPickyText;
  Ref<Label> levelText;

  void TapToStart();
  void OnClickRate();
  void OnClickCollection();
  void OnClickBtnShop();
  void OnClickSkinButton();
  void OnClickSettingButton();
  void OnClickSelectLevel();
  // Opens the debugging popup, which only exists in a debugging build or run.
  void OnClickDebugButton();
  // The kingdom screen and the factory (KingdomHome.cpp).
  void OnClickKingdom();
  void OnClickFactory();
  // Borrows the factory's current room as the background, under backgroundWorld.
  void ResetBackground();
  // Gives a borrowed room back to the factory (before the home screen goes).
  void ReturnBackground();
  void OnClickPiggyBank();
  void OnClickDaily();
  void ClosePiggyBank() override;
  void UpdateProgressPicky() override;

  // The piggy figure's state: "Default", or "pig" once the bank is full.
  const std::string& PiggyState() const { return _piggyState; }
  bool IsStarting() const { return _isStarting; }

  static constexpr float kStartDelaySeconds = 0.8f;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  ScaleAnimation* StartPulse() const;
  ScaleAnimation* PiggyAnimator() const;
  void LogContent(const char* contentId) const;

  std::string _piggyState = "Default";
  bool _isStarting = false;
};

}  // namespace kb
