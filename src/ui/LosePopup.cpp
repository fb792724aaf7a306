/*
 * Builds the defeat card and carries out the player's choice. Replay and home each raise a flag,
 * log the press and ask for an interstitial; the action then runs either from the ad's callback or
 * from Update, which polls a stored preference. Both routes end in RunReplay or RunHome, where the
 * flag is lowered so that one press acts once. Skipping uses a rewarded ad and goes straight to
 * the host.
 */
#include "ui/LosePopup.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/PrefManager.h"
#include "record/TimeUtils.h"
#include "record/UtilsMain.h"
#include "services/GameAnalytics.h"
#include "services/SoundController.h"
#include "ui/Ads.h"
#include "ui/ButtonAd.h"
#include "ui/HeroFigure.h"
#include "ui/PopupHost.h"
#include "ui/PopupLayout.h"
#include "ui/UiStyle.h"

namespace kb {

Popup* LosePopup::Create(Node* parent) {
  auto* popup = PopupLayout::CreateWithTerm<LosePopup>(parent, "LosePopup", {900, 1160}, "OhNo");
  Node* card = PopupLayout::Card(popup);
  UiStyle::CreateTermText(card, "Message", "HeroDefeated", 56, {760, 90}, Palette::Ink, {0, 430})->SetBold(true);
  popup->player.Reset(HeroFigure::Create(card, "Hero", 340, {0, 20}));

  Button* replay = UiStyle::CreateTermButton(card, "RetryButton", "TryAgain", {520, 170}, Palette::Green, {0, -190});
  replay->onClick.Connect([popup] { popup->OnClickReplay(); });
  popup->tapToReplayButton.Reset(replay->GetNode());
  // Hidden at creation; AfterShown brings it out once kReplayButtonDelay, 1 second, has passed.
  replay->GetNode()->SetActive(false);

  Button* home = UiStyle::CreateTermButton(card, "HomeButton", "Home", {300, 140}, Palette::Orange, {-170, -400});
  home->onClick.Connect([popup] { popup->OnClickHomeButton(); });
  Button* skip = UiStyle::CreateTermButton(card, "SkipButton", "Skip", {300, 140}, Palette::Purple, {170, -400});
  skip->onClick.Connect([popup] { popup->OnClickSkipButton(); });
  Image* badge = UiFactory::CreateImage(skip->GetNode(), "AdBadge", {80, 52}, Palette::Gold, Image::ShapeKind::RoundedRect);
  badge->SetCornerRadius(14);
  badge->SetOutline(4, Palette::Outline);
  badge->SetRaycastTarget(false);
  UiStyle::Anchor(badge->GetRectTransform(), {0, 1}, {16, -8});
  UiStyle::Localize(UiStyle::CreateHeadline(badge->GetNode(), "Text", "", 32, {76, 46}), "AdBadge");
  ButtonAd::Decorate(skip);
  return popup;
}

void LosePopup::OnEnable() {
  TimeUtils::SetActionTime("time_in_lose_screen");
  HeroFigure::Play(player.Get(), "Cry2", true);
}

void LosePopup::AfterShown() {
  SoundController::Play(SoundType::LosePopUp);
  // Not a tween of this popup: its entry would jump every one of those to the end.
  Invoke("ShowReplay", kReplayButtonDelay, [this] {
    if (Node* b = tapToReplayButton.Get()) b->SetActive(true);
  });
}

void LosePopup::OnDisable() {
  // A popup closed within that second must not have its replay button switched on afterwards.
  CancelInvoke("ShowReplay");
  // BeforeShow raises this flag and it is lowered here, so each showing is reported once, at its
  // end.
  if (!_shown) return;
  _shown = false;
  GameAnalytics::ShowContent("lose");
}

void LosePopup::Update() {
  // The second way to learn that the interstitial is over: a stored 1 is acted on only while a
  // press is waiting.
  if (PrefManager::GetInt(UtilsMain::WATCHED_INTERN_ADS) != 1) return;
  if (isReplay) {
    // Reset before acting, so this same report cannot also complete a later press.
    PrefManager::SetInt(UtilsMain::WATCHED_INTERN_ADS, 0);
    RunReplay();
  } else if (isBackHome) {
    PrefManager::SetInt(UtilsMain::WATCHED_INTERN_ADS, 0);
    RunHome();
  }
}

void LosePopup::OnClickReplay() {
  // Raised before the ad is requested, because RunReplay does nothing without it, even if the
  // callback were to come at once.
  isReplay = true;
  UtilsMain::isShowInternRetryLose = true;
  UtilsMain::lastScreen = "lose";
  TimeUtils::SetActionTime("time_lose_to_play");
  LogSelect("retry");
  Ads::ShowIntern([this] { RunReplay(); });
}

void LosePopup::OnClickHomeButton() {
  isBackHome = true;
  UtilsMain::isShowInternHomeLose = true;
  UtilsMain::lastScreen = "lose";
  TimeUtils::SetActionTime("time_lose_to_home");
  LogSelect("home");
  Ads::ShowIntern([this] { RunHome(); });
}

// Skipping costs a rewarded ad; only an earned reward moves the player on.
void LosePopup::OnClickSkipButton() {
  // The callback holds nothing of this popup and looks up the host when the reward arrives, so it
  // does not depend on the popup still being there.
  Ads::ShowReward([] {
    if (PopupHost* host = PopupHost::Current()) host->SkipToNextLevel();
  });
}

void LosePopup::RunReplay() {
  // Whichever of the callback and Update comes second finds the flag lowered and stops here. It is
  // lowered before the host is called, so a repeated call during the replay is ignored too.
  if (!isReplay) return;
  isReplay = false;
  if (PopupHost* host = PopupHost::Current()) host->OnReplayLevel();
}

void LosePopup::RunHome() {
  // The same once-only guard as in RunReplay, kept on its own flag so the two choices cannot set
  // each other off.
  if (!isBackHome) return;
  isBackHome = false;
  // The press had its interstitial and its report; the game screen's own way home would ask
  // for a second ad and report a press on the game screen.
  if (PopupHost* host = PopupHost::Current()) host->GoToHome();
}

void LosePopup::LogSelect(const char* contentId) const {
  GameAnalytics::SelectContentInGame("lose", contentId);
}

}  // namespace kb
