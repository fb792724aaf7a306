/*
 * Runs the home screen from its fade-in to the change of scene. Start fills in the labels, the
 * piggy bank and the music and fades the overlay out, and Update keeps the banner in step with the
 * loading flag. The button handlers open popups through PopupController, and without one they open
 * nothing. TapToStart locks itself, gives the borrowed room back and loads the game scene after a
 * delay. OnDestroy gives the room back on the other ways out.
 */
#include "flow/HomeController.h"

#include <string>

#include "events/DailyRewardPopup.h"
#include "events/PiggyBankPopup.h"
#include "platform/core/Engine.h"
#include "platform/l10n/LocalizedTerm.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "record/Constants.h"
#include "record/DailyRewardResources.h"
#include "record/Data.h"
#include "record/TimeUtils.h"
#include "record/UtilsMain.h"
#include "services/GameAnalytics.h"
#include "services/MusicController.h"
#include "ui/Ads.h"
#include "ui/DebugPopup.h"
#include "ui/PopupController.h"
#include "ui/RatePopup.h"
#include "ui/ScaleAnimation.h"
#include "ui/SettingPopup.h"
#include "ui/SkinPopup.h"
#include "ui/UiStyle.h"

namespace kb {

void HomeController::Awake() {
  UtilsMain::CleanupLoadingScreen();
  TimeUtils::SetActionTime("time_in_home_screen");
}

void HomeController::Start() {
  // The references are filled in after the component is added, so the creation steps that use
  // them run here, before the first frame.
  if (Image* o = overlay.Get()) {
    // The fade further down starts from the overlay's current colour, so the overlay must be
    // active and opaque first.
    o->GetNode()->SetActive(true);
    o->SetAlpha(1);
  }
  _piggyState = Data::CoinPiggyBank() < UtilsMain::totalCoinPiggyBank ? "Default" : "pig";
  if (PopupController* popups = PopupController::Instance()) popups->HideLoading();
  UpdateProgressPicky();
  if (Label* l = levelText.Get()) {
    // Localize has to come first: the next line uses the label's LocalizedTerm without a null
    // check. The counter starts at 0, so counter 0 is shown as level 1.
    UiStyle::Localize(l, "Level");
    l->GetNode()->GetComponent<LocalizedTerm>()->SetParameter("VALUE", std::to_string(Data::CurrentLevel() + 1));
  }
  // Today's reward opens by itself once a day; the very first start belongs to the tutorial.
  if (DailyRewardPopup::IsFirstHomeVisitOfDay() && DailyRewardResources::IsClaimableToday()) OnClickDaily();

  if (Node* b = removeAdsButton.Get()) b->SetActive(!Data::IsRemovedAds());
  if (MusicController* music = MusicController::Instance()) music->PlayHome();
  if (Image* o = overlay.Get()) {
    // The completion callback holds a Ref instead of the pointer, because the image may be gone by
    // the time it runs.
    Ref<Image> ref(o);
    Tweens::FadeColor(o, [o] { return o->Color(); }, [o](Color c) { o->SetColor(c); }, 0, 0.3f).OnComplete([ref] {
      if (Image* img = ref.Get()) img->GetNode()->SetActive(false);
    });
  }

  GameAnalytics::LoadingTimeToHome();
}

void HomeController::Update() {
  // Checked every frame, so the banner follows the flag whoever changes it, with no call needed
  // here.
  if (UtilsMain::isShowLoading)
    Ads::HideBanner();
  else
    Ads::ShowBanner();
}

void HomeController::OnDestroy() {
  // After TapToStart this is a second call, which is fine: ReturnBackground moves the room only
  // while it is still a child of backgroundWorld.
  ReturnBackground();
  GameAnalytics::ShowContent("home");
}

void HomeController::UpdateProgressPicky() {
  // An amount above the cap is written back to the saved data, not just hidden. With a cap of 100
  // and 120 stored, 100 is saved, the text reads "100/100" and the state becomes "pig".
  if (Data::CoinPiggyBank() > UtilsMain::totalCoinPiggyBank) Data::SetCoinPiggyBank(UtilsMain::totalCoinPiggyBank);
  const int coins = Data::CoinPiggyBank();
  _piggyState = coins < UtilsMain::totalCoinPiggyBank ? "Default" : "pig";
  // The cast keeps the division from being a whole-number one: 25 of 100 gives 0.25, not 0. A cap
  // of zero counts as full, which avoids dividing by zero.
  if (Image* fill = progressPicky.Get())
    fill->SetFillAmount(UtilsMain::totalCoinPiggyBank > 0 ? static_cast<float>(coins) / UtilsMain::totalCoinPiggyBank : 1);
  if (Label* text = progressPickyText.Get())
    text->SetText(std::to_string(coins) + "/" + std::to_string(UtilsMain::totalCoinPiggyBank));
}

void HomeController::TapToStart() {
  // A second tap while the game scene is on its way would load it twice.
  if (_isStarting) return;
  // Nothing in this class clears the flag again, so a start cannot be taken back: the scene is
  // expected to change.
  _isStarting = true;
  ReturnBackground();
  if (Image* o = overlay.Get()) o->GetNode()->SetActive(true);
  if (PopupController* popups = PopupController::Instance()) popups->PlayLoading();
  // The delay gives the loading screen 0.8 seconds before the scene is replaced. The lines below
  // do not wait for it: the last screen, the time stamp and the event are recorded at the tap.
  Tweens::Delay(GetEngine(), kStartDelaySeconds, [] { UtilsMain::LoadScene(Constants::GAME_SCENE); }).SetTarget(this);
  UtilsMain::lastScreen = "home";
  TimeUtils::SetActionTime("time_home_to_play");
  LogContent("start");
}

void HomeController::OnClickRate() {
  if (PopupController* popups = PopupController::Instance()) {
    popups->DismissAll();
    popups->Show<RatePopup>(std::any{}, ShowAction::DismissCurrent);
  }
}

void HomeController::OnClickCollection() {
  // Leaves at once, without the loading screen or the delay of TapToStart. A borrowed room goes
  // back through OnDestroy.
  UtilsMain::LoadScene(Constants::COLLECTION_SCENE);
  LogContent("book");
}

void HomeController::OnClickBtnShop() {
  if (PopupController* popups = PopupController::Instance()) {
    popups->DismissAll();
    popups->Show<SkinPopup>(std::any{}, ShowAction::DismissCurrent);
  }
  LogContent("shop");
}

void HomeController::OnClickSkinButton() {
  // The same popup and the same "shop" event as the shop button, but without DismissAll, so what
  // closes is left to ShowAction::DismissCurrent.
  if (PopupController* popups = PopupController::Instance()) popups->Show<SkinPopup>(std::any{}, ShowAction::DismissCurrent);
  LogContent("shop");
}

void HomeController::OnClickSettingButton() {
  if (PopupController* popups = PopupController::Instance()) popups->Show<SettingPopup>(std::any{}, ShowAction::DismissCurrent);
  LogContent("setting");
}

void HomeController::OnClickDebugButton() {
  if (!DebugPopup::Enabled()) return;
  if (PopupController* popups = PopupController::Instance()) popups->Show<DebugPopup>(std::any{}, ShowAction::DismissCurrent);
}

void HomeController::OnClickSelectLevel() {
  if (Node* panel = selectLevelPanel.Get()) panel->SetActive(true);
}

void HomeController::OnClickPiggyBank() {
  if (PopupController* popups = PopupController::Instance()) {
    popups->DismissAll();
    popups->Show<PiggyBankPopup>(std::any{}, ShowAction::DismissCurrent);
  }
  // The pig and the start button stop pulsing while the bank is open. ClosePiggyBank sets both
  // looping again, so a further animation stopped here must be restarted there.
  if (ScaleAnimation* pig = PiggyAnimator()) pig->SetIsLoop(false);
  if (ScaleAnimation* pulse = StartPulse()) pulse->SetIsLoop(false);
  LogContent("picky_bank");
}

// Start calls this too when the reward opens by itself, so it must not rely on a press. It sends
// no content event.
void HomeController::OnClickDaily() {
  if (PopupController* popups = PopupController::Instance()) {
    popups->DismissAll();
    popups->Show<DailyRewardPopup>(std::any{}, ShowAction::DismissCurrent);
  }
}

void HomeController::ClosePiggyBank() {
  if (ScaleAnimation* pig = PiggyAnimator()) pig->SetIsLoop(true);
  if (ScaleAnimation* pulse = StartPulse()) pulse->SetIsLoop(true);
}

// Null when the figure is not set or has no ScaleAnimation, so callers must check the result.
ScaleAnimation* HomeController::PiggyAnimator() const {
  Node* p = piggy.Get();
  return p ? p->GetComponent<ScaleAnimation>() : nullptr;
}

ScaleAnimation* HomeController::StartPulse() const {
  Button* b = buttonStart.Get();
  return b ? b->GetNode()->GetComponent<ScaleAnimation>() : nullptr;
}

void HomeController::LogContent(const char* contentId) const {
  GameAnalytics::SelectContentOutGame("home", contentId);
}

}  // namespace kb
