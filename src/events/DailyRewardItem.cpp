/*
 * Builds one cell of the daily reward week and switches it between claimed, today's and still to
 * come. Create makes the nodes once; after that Init stores the day's numbers and Reset redraws
 * from them, so Init has to run first. Reset hides the changeable parts, then one check sets the
 * state and reports today's coins to the popup, and another picks the hero or the coins to show. A
 * tap on the claim button records the day's flag and a skin here, and leaves the coins, the step
 * to the next day and the redraw to the popup.
 */
#include "events/DailyRewardItem.h"

#include "events/DailyRewardPopup.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/l10n/Localization.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/DailyRewardResources.h"
#include "record/Data.h"
#include "record/EventController.h"
#include "record/ResourcesController.h"
#include "ui/HeroFigure.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {

constexpr Color kSeventhDayInk(0, 0.2980392f, 0.6f, 1);

}  // namespace

DailyRewardItem* DailyRewardItem::Create(Node* parent, const std::string& name, Vec2 size, Vec2 anchoredPosition,
                                         bool wide) {
  Image* bg = UiFactory::CreateImage(parent, name, size, Color::White(), Image::ShapeKind::RoundedRect);
  bg->SetCornerRadius(30);
  bg->SetOutline(5, Palette::CardEdge);
  bg->GetRectTransform()->SetAnchoredPosition(anchoredPosition);
  Node* n = bg->GetNode();
  auto* item = n->AddComponent<DailyRewardItem>();
  item->background.Reset(bg);
  const float top = size.y / 2;
  // With an 880 wide cell this is -440 + 110 = -330, so the 200 wide caption covers -430 to -230
  // and stays clear of the coins in the middle.
  const float left = wide ? -size.x / 2 + 110 : 0;  // the wide cell puts its caption on the left
  Label* dayLabel = UiStyle::CreateText(n, "DayText", "", 44, {wide ? 200.0f : size.x - 20, wide ? 140.0f : 60},
                                        Palette::Ink, {left, wide ? 0 : top - 42});
  dayLabel->SetBold(true);
  dayLabel->SetWrap(wide);
  item->dayText.Reset(dayLabel);
  item->coinIcon.Reset(UiStyle::CreateCoinIcon(n, wide ? 100 : 96, {0, wide ? 50.0f : 28}));
  Label* coins = UiStyle::CreateText(n, "CoinText", "", 46, {size.x - 30, 60}, Palette::Ink, {0, wide ? -25 : -top + 120});
  coins->SetBold(true);
  item->coinText.Reset(coins);
  item->hero.Reset(HeroFigure::Create(n, "Hero", wide ? 200 : 150, {wide ? 230.0f : 0, -top + (wide ? 20 : 78)}));
  Label* skin = UiStyle::CreateText(n, "SkinName", "", 44, {300, 60}, Palette::Ink, {-10, 0});
  skin->SetBold(true);
  item->skinName.Reset(skin);

  Button* claim = UiStyle::CreateTermButton(n, "CellClaimButton", "Claim", {wide ? 240.0f : 200, 76},
                                        Palette::Green, {0, -top + (wide ? 44 : 50)});
  claim->onClick.Connect([item] { item->OnClickClaim(); });
  item->claimButton.Reset(claim->GetNode());
  Button* pending = UiStyle::CreateTermButton(n, "CellPendingButton", "Claim", {200, 76},
                                          Palette::Orange, {0, -top + 50});
  item->claimPendingButton.Reset(pending->GetNode());
  Button* disabled = UiStyle::CreateTermButton(n, "CellDisableButton", "Claim", {200, 76},
                                           Color::Hex(0xa0a0a0), {0, -top + 50});
  item->claimDisableButton.Reset(disabled->GetNode());

  // Claimed: a soft cover and a green tick over the cell.
  Image* done = UiFactory::CreateImage(n, "DoneIcon", size, Color(1, 1, 1, 0.55f), Image::ShapeKind::RoundedRect);
  done->SetCornerRadius(30);
  // The cover is as large as the cell, so it must not catch taps meant for what lies below it.
  done->SetRaycastTarget(false);
  Image* tick = UiFactory::CreateImage(done->GetNode(), "Tick", {110, 110}, Palette::Green, Image::ShapeKind::Circle);
  tick->SetOutline(6, Color::White());
  tick->SetRaycastTarget(false);
  UiStyle::CreateHeadline(tick->GetNode(), "Mark", "\u2713", 76, {100, 100});
  item->doneIcon.Reset(done->GetNode());
  return item;
}

// Looks the skin up afresh instead of reading skinData, so the answer needs Init but not Reset.
// Days of a loop week count as coin days even where the list names a skin.
bool DailyRewardItem::isSkin() const {
  auto rewards = DailyRewardResources::Instance();
  return !isDayLoop && rewards->SkinOfDay(day, ResourcesController::Hero.get()) != nullptr;
}

// The key is made from the running day index, not from the weekday: day 6 and day 13 are both
// seventh days and ask with different numbers.
bool DailyRewardItem::isUnlocked() const { return Data::IsUnlocked(Data::DailyRewardKey(day)); }
void DailyRewardItem::SetIsUnlocked(bool v) const { Data::SetIsUnlocked(Data::DailyRewardKey(day), v); }

// Only stores the values; the cell looks the same until Reset. The popup is not owned and may be
// null, in which case nothing is reported and a tap does nothing.
void DailyRewardItem::Init(int dayIndex, int coins, int total, bool loop, DailyRewardPopup* popup) {
  day = dayIndex;
  coin = coins;
  dayTotal = total;
  isDayLoop = loop;
  dailyRewardPopup = popup;
}

void DailyRewardItem::Reset() {
  // Days count from 0, so day 6 is shown as 7.
  const std::string number = std::to_string(day + 1);
  if (Label* l = dayText.Get()) {
    l->SetText(Localization::Term(isDay7() ? "DailyDay7" : "DailyDay", {{"VALUE", number}}));
    l->SetColor(Palette::Ink);
  }
  if (Label* l = coinText.Get()) {
    l->SetText(std::to_string(coin));
    l->SetColor(Palette::Ink);
  }
  if (Label* l = skinName.Get()) l->SetColor(Palette::Ink);
  // The same cell is used again for other days and weeks, so all that a former state may have
  // shown is hidden before the checks switch on what is needed now.
  for (Ref<Node>* n : {&doneIcon, &claimButton, &claimPendingButton, &claimDisableButton, &coinIcon})
    if (Node* node = n->Get()) node->SetActive(false);
  for (Label* l : {coinText.Get(), skinName.Get()})
    if (l) l->GetNode()->SetActive(false);
  if (SkeletonGraphic* h = hero.Get()) h->GetNode()->SetActive(false);
  if (Image* bg = background.Get()) bg->SetColor(spriteCoinClaimed);
  // Must be set before CheckDailySkin, which chooses between hero and coins by it.
  skinData = isDayLoop ? nullptr : DailyRewardResources::Instance()->SkinOfDay(day, ResourcesController::Hero.get());
  CheckDailyCoin();
  CheckDailySkin();
}

// Sets the state from the record. With current at 9, day 8 is Claimed and day 9 is Current while
// the reward can be taken. Once day 8 has been taken today, day 9 equals current as well but falls
// through to NotClaimed.
void DailyRewardItem::CheckDailyCoin() {
  const int current = Data::DailyRewardCurrent();
  const bool claimable = DailyRewardResources::IsClaimableToday();
  if (day < current) {
    // The tick follows the day's own flag while the state follows the position, so a passed day
    // without a flag is Claimed but has no tick.
    if (Node* n = doneIcon.Get()) n->SetActive(isUnlocked());
    dailyRewardType = DailyRewardType::Claimed;
  } else if (day == current && claimable) {
    if (Node* n = claimButton.Get()) n->SetActive(true);
    // The popup clears its hasCoinCurrent before it resets the cells; this call is what sets it
    // again for the claim twice button.
    if (dailyRewardPopup) {
      dailyRewardPopup->SetCoinCurrent(coin);
      dailyRewardPopup->SetX5Text(coin);
    }
    dailyRewardType = DailyRewardType::Current;
    if (Image* bg = background.Get()) bg->SetColor(spriteCoinCurrent);
    // Runs after Reset has put the normal ink back, so this colour does not stay on when the cell
    // moves to another day.
    if (isDay7())
      for (Label* l : {skinName.Get(), dayText.Get(), coinText.Get()})
        if (l) l->SetColor(kSeventhDayInk);
  } else {
    dailyRewardType = DailyRewardType::NotClaimed;
  }
}

void DailyRewardItem::CheckDailySkin() {
  // A day already taken keeps hero, name and coins hidden, which leaves the caption under the
  // cover.
  if (isUnlocked()) return;
  if (skinData) {
    if (SkeletonGraphic* h = hero.Get()) {
      h->GetNode()->SetActive(true);
      HeroFigure::Play(h, "Idle", true, skinData->SkinName);
    }
    if (Label* l = skinName.Get()) {
      UiStyle::LocalizeOr(l, skinData->NameTerm(), skinData->Name);
      l->GetNode()->SetActive(isDay7());
    }
  } else {
    if (Node* n = coinIcon.Get()) n->SetActive(true);
    if (Label* l = coinText.Get()) l->GetNode()->SetActive(true);
  }
}

// Pays only today's cell, and only while today's reward waits: a second tap, or the cell's and
// the popup's buttons pressed together, find it already paid.
void DailyRewardItem::OnClickClaim() {
  // After a claim on day 9 the record's current day is 10, so a second call for day 9 stops here.
  if (!dailyRewardPopup || day != Data::DailyRewardCurrent() || !DailyRewardResources::IsClaimableToday()) return;
  const SkinData* skin = isDayLoop ? nullptr : DailyRewardResources::Instance()->SkinOfDay(day, ResourcesController::Hero.get());
  // Has to come before the popup's OnClickClaim, because that redraws the cells and the tick is
  // read from this flag.
  SetIsUnlocked(true);
  if (skin) {
    Data::SetCurrentSkinHeroId(skin->Id);
    Data::SetCurrentSkinHero(skin->SkinName);
    Data::SetIsUnlocked(skin->Id, true);
    // Sent after the three skin records are written, so listeners find the new skin in place.
    EventController::SkinPopupReseted.Emit();
    Log::Info("Done Claimed Skin");
  }
  Node* from = claimButton.Get();
  // The coins go by value, so the redraw inside this call cannot change the amount being paid.
  dailyRewardPopup->OnClickClaim(from, skin, coin);
}

}  // namespace kb
