/*
 * Shows the piggy bank filling up and, once it is full, pays it out for a watched ad. Create draws
 * the whole and the broken pig, the bar and two versions of the break button; BeforeShow brings
 * them in line with the record. A tap on the active button leads through the ad's callback to
 * BreakBank, which empties the bank, adds the coins and refreshes the view. The stored amount and
 * UtilsMain::totalCoinPiggyBank together decide which state shows.
 */
#include "events/PiggyBankPopup.h"

#include <algorithm>
#include <string>

#include "events/CoinFlightCounter.h"
#include "events/PiggyBankHost.h"
#include "platform/core/Node.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/Data.h"
#include "record/UtilsMain.h"
#include "services/GameAnalytics.h"
#include "ui/Ads.h"
#include "ui/CoinGeneration.h"
#include "ui/PopupLayout.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {

constexpr Color kPink = Color::Hex(0xff9ec4);
constexpr Color kPinkDark = Color::Hex(0xe0709c);

Image* Part(Node* parent, const std::string& name, Vec2 size, Color color, Image::ShapeKind shape, Vec2 at,
            float degrees = 0, float outline = 6) {
  Image* img = UiFactory::CreateImage(parent, name, size, color, shape);
  // Half the shorter side rounds the ends fully: a 60 by 110 leg gets a radius of 30.
  if (shape == Image::ShapeKind::RoundedRect) img->SetCornerRadius(std::min(size.x, size.y) / 2);
  if (outline > 0) img->SetOutline(outline, Palette::Outline);
  img->SetRaycastTarget(false);
  img->GetRectTransform()->SetAnchoredPosition(at);
  img->GetNode()->SetLocalRotation(degrees);
  return img;
}

Node* BuildPig(Node* card) {
  Node* pig = UiFactory::CreateRect(card, "Pig", {460, 400}, {0, 250})->GetNode();
  using S = Image::ShapeKind;
  // Legs and ears are created before the body so that it covers their inner ends. The body reaches
  // down to -165 and the legs to -205, which leaves 40 of each leg in view.
  for (float x : {-120.0f, -50.0f, 50.0f, 120.0f}) Part(pig, "Leg", {60, 110}, kPinkDark, S::RoundedRect, {x, -150});
  Part(pig, "EarLeft", {80, 110}, kPinkDark, S::RoundedRect, {-110, 150}, 25);
  Part(pig, "EarRight", {80, 110}, kPinkDark, S::RoundedRect, {110, 150}, -25);
  Part(pig, "Body", {400, 330}, kPink, S::RoundedRect, {0, 0});
  Part(pig, "Slot", {120, 22}, Palette::Outline, S::RoundedRect, {0, 130}, 0, 0);
  Part(pig, "EyeLeft", {34, 34}, Palette::Outline, S::Circle, {-70, 40}, 0, 0);
  Part(pig, "EyeRight", {34, 34}, Palette::Outline, S::Circle, {70, 40}, 0, 0);
  // The nostrils are children of the snout, so their positions count from its centre and they move
  // with it.
  Image* snout = Part(pig, "Snout", {140, 100}, kPinkDark, S::RoundedRect, {0, -40});
  Part(snout->GetNode(), "NostrilLeft", {22, 34}, Palette::Outline, S::Circle, {-28, 0}, 0, 0);
  Part(snout->GetNode(), "NostrilRight", {22, 34}, Palette::Outline, S::Circle, {28, 0}, 0, 0);
  return pig;
}

Node* BuildBrokenPig(Node* card) {
  // Same size and place as the whole pig, so switching between the two nodes looks like the pig
  // breaking where it stands.
  Node* broken = UiFactory::CreateRect(card, "PigBreak", {460, 400}, {0, 250})->GetNode();
  using S = Image::ShapeKind;
  Part(broken, "Flash", {440, 440}, Color(1, 0.95f, 0.6f, 0.8f), S::Circle, {0, 0}, 0, 0);
  Part(broken, "ShardLeft", {190, 260}, kPink, S::RoundedRect, {-120, -30}, 18);
  Part(broken, "ShardRight", {190, 240}, kPink, S::RoundedRect, {125, -40}, -22);
  Part(broken, "ShardTop", {150, 90}, kPinkDark, S::RoundedRect, {0, 150}, -8);
  Part(broken, "EyeLeft", {30, 30}, Palette::Outline, S::Circle, {-110, 10}, 0, 0);
  Part(broken, "EyeRight", {30, 30}, Palette::Outline, S::Circle, {110, 10}, 0, 0);
  const Vec2 coins[] = {{-40, -130}, {40, -150}, {0, -90}, {-150, -160}, {150, -165}, {80, -95}};
  for (Vec2 at : coins) UiStyle::CreateCoinIcon(broken, 80, at);
  return broken;
}

}  // namespace

Popup* PiggyBankPopup::Create(Node* parent) {
  auto* popup = PopupLayout::CreateWithTerm<PiggyBankPopup>(parent, "PiggyBankPopup", {900, 1200}, "PiggyBank");
  popup->duration = 0.2f;
  popup->ease = Ease::OutBack;
  Node* card = PopupLayout::Card(popup);
  popup->pig.Reset(BuildPig(card));
  popup->pig_break.Reset(BuildBrokenPig(card));

  UiStyle::CreateTermText(card, "Info", "PiggyInfo", 44, {780, 120}, Palette::Ink, {0, -50});
  Image* track = UiFactory::CreateImage(card, "Track", {700, 80}, Color::Hex(0x2b356e), Image::ShapeKind::RoundedRect);
  track->SetCornerRadius(40);
  track->SetRaycastTarget(false);
  track->GetRectTransform()->SetAnchoredPosition({0, -200});
  // The fill is 16 smaller than the track both ways, which leaves an even rim of 8, and its radius
  // shrinks by the same 8.
  Image* fill = UiFactory::CreateImage(track->GetNode(), "Fill", {684, 64}, kPink, Image::ShapeKind::RoundedRect);
  fill->SetCornerRadius(32);
  // The Filled type lets UpdateProgress set how much of the bar shows without resizing it.
  fill->SetImageType(Image::Type::Filled);
  fill->SetRaycastTarget(false);
  popup->progress.Reset(fill);
  // The text is a placeholder until UpdateProgress writes the real numbers.
  popup->progressText.Reset(UiStyle::CreateHeadline(track->GetNode(), "ProgressText", "0/1000", 48, {600, 70}));

  Button* reward = UiStyle::CreateTermButton(card, "BreakButton", "PiggyBreak", {480, 160},
                                         Palette::Green, {0, -400});
  Image* badge = UiFactory::CreateImage(reward->GetNode(), "AdBadge", {86, 56}, Palette::Gold, Image::ShapeKind::RoundedRect);
  badge->SetCornerRadius(14);
  badge->SetOutline(4, Palette::Outline);
  badge->SetRaycastTarget(false);
  UiStyle::Anchor(badge->GetRectTransform(), {1, 1}, {-20, -10});
  UiStyle::Localize(UiStyle::CreateHeadline(badge->GetNode(), "Text", "", 34, {80, 50}), "AdBadge");
  reward->onClick.Connect([popup] { popup->OnClickReward(); });
  popup->rewardButton.Reset(reward->GetNode());
  // Lies exactly over the active button with the same caption; UpdateButton shows one of the two,
  // so the button seems to change colour when the bank fills.
  Button* disabled = UiStyle::CreateTermButton(card, "BreakDisabledButton", "PiggyBreak", {480, 160},
                                           Color::Hex(0xa0a0a0), {0, -400});
  disabled->SetInteractable(false);
  popup->disableRewardButton.Reset(disabled->GetNode());

  Button* close = UiStyle::CreateButton(card, "CloseButton", "\u2715", {110, 110}, Palette::Red, {390, 470});
  close->onClick.Connect([popup] { popup->OnClickClose(); });

  // CoinFlightCounter::Create hands the flight back through this pointer; BreakBank checks both it
  // and the counter before using them.
  CoinGeneration* flight = nullptr;
  popup->coinCounter.Reset(CoinFlightCounter::Create(popup->GetNode(), &flight));
  popup->coinGeneration.Reset(flight);
  return popup;
}

void PiggyBankPopup::BeforeShow() {
  // Cuts a stored surplus down to the capacity, so with a capacity of 1000 a saved 1200 becomes
  // 1000 and the bar never opens on "1200/1000".
  if (Data::CoinPiggyBank() > UtilsMain::totalCoinPiggyBank) Data::SetCoinPiggyBank(UtilsMain::totalCoinPiggyBank);
  UpdateProgress();
  // Breaking the bank leaves the broken pig on display, so each opening puts the whole one back.
  if (Node* p = pig.Get()) p->SetActive(true);
  if (Node* p = pig_break.Get()) p->SetActive(false);
  UpdateButton();
  // Requested on opening, ahead of a possible tap on the break button.
  Ads::RequestReward();
}

void PiggyBankPopup::UpdateProgress() {
  const int saved = Data::CoinPiggyBank(), capacity = UtilsMain::totalCoinPiggyBank;
  if (Label* l = progressText.Get()) l->SetText(std::to_string(saved) + "/" + std::to_string(capacity));
  // The cast comes before the division, as whole numbers would give 0 for 250 of 1000 instead of
  // 0.25. A capacity of zero shows a full bar and avoids dividing by it.
  if (Image* f = progress.Get()) f->SetFillAmount(capacity > 0 ? static_cast<float>(saved) / capacity : 1);
}

void PiggyBankPopup::UpdateButton() {
  // Reaching the capacity exactly counts as full: 1000 of 1000 can be broken, 999 cannot.
  const bool full = Data::CoinPiggyBank() >= UtilsMain::totalCoinPiggyBank;
  if (Node* b = disableRewardButton.Get()) b->SetActive(!full);
  if (Node* b = rewardButton.Get()) b->SetActive(full);
}

void PiggyBankPopup::OnClickReward() {
  if (Data::CoinPiggyBank() < UtilsMain::totalCoinPiggyBank) return;
  // The ad may end after the popup is gone. The reference then yields null and BreakBank does not
  // run, so the bank keeps its coins.
  Ref<PiggyBankPopup> self(this);
  Ads::ShowReward([self] {
    if (PiggyBankPopup* p = self.Get()) p->BreakBank();
  });
  UtilsMain::isShowRewardOpen = true;
  // Only the tap is reported here; completion is reported in BreakBank, after the coins have been
  // paid.
  GameAnalytics::RewardClick("open", "picky_bank");
  GameAnalytics::SelectContentOutGame("picky_bank", "open");
}

void PiggyBankPopup::BreakBank() {
  const int capacity = UtilsMain::totalCoinPiggyBank;
  // A reward reported twice breaks one bank.
  if (Data::CoinPiggyBank() < capacity) return;
  if (Node* p = pig_break.Get()) p->SetActive(true);
  if (Node* p = pig.Get()) p->SetActive(false);
  const int before = Data::CoinTotal();
  // The payout is the capacity, not the saved amount: with 300 coins and a capacity of 1000 the
  // total becomes 1300.
  const int after = before + capacity;
  // Emptying the bank is what makes the check above stop a second report. Both totals are stored
  // before the flight starts, so the payment does not depend on the animation.
  Data::SetCoinPiggyBank(0);
  Data::SetCoinTotal(after);
  CoinGeneration* flight = coinGeneration.Get();
  CoinFlightCounter* counter = coinCounter.Get();
  // The flight is given the break button as its starting point and is launched before UpdateButton
  // hides that button. Without a flight or a counter the coins are still paid.
  if (flight && counter) counter->FlyFrom(*flight, rewardButton.Get(), before, after);
  // Must follow the emptying above, as both updates read the stored amount: the bar drops to zero
  // and the grey button returns.
  UpdateProgress();
  UpdateButton();
  if (PiggyBankHost* host = PiggyBankHost::Current()) host->UpdateProgressPicky();
  GameAnalytics::RewardComplete("open", "picky_bank");
  GameAnalytics::EarnPiggyBank();
}

void PiggyBankPopup::OnClickClose() {
  Close();
  // The host is told on this path alone; it is looked up after Close, and without one the popup
  // just closes.
  if (PiggyBankHost* host = PiggyBankHost::Current()) host->ClosePiggyBank();
}

}  // namespace kb
