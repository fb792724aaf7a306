/*
 * Shows the seven cells of one reward week and pays today's reward, once or doubled. Each showing
 * runs Reset, which finds the week from the record, fills the cells and lets today's cell report
 * its coins back through SetCoinCurrent and SetX5Text; the two claim buttons are set from that.
 * The plain claim goes through the cell and returns to OnClickClaim, while the doubled one is paid
 * here directly. Both end in Claim, which moves the record on and resets the popup, and then store
 * the new coin total.
 */
#include "events/DailyRewardPopup.h"

#include <climits>
#include <string>

#include "events/CoinFlightCounter.h"
#include "events/CountdownBeforeNewDay.h"
#include "events/DailyRewardItem.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/DailyRewardResources.h"
#include "record/Data.h"
#include "ui/CoinGeneration.h"
#include "ui/PopupLayout.h"
#include "ui/UiStyle.h"

namespace kb {

Popup* DailyRewardPopup::Create(Node* parent) {
  auto* popup = PopupLayout::CreateWithTerm<DailyRewardPopup>(parent, "DailyRewardPopup", {980, 1500},
                                                              "DailyReward");
  Node* card = PopupLayout::Card(popup);
  for (int i = 0; i < 6; ++i) {
    // Two rows of three: i = 0 lands at (-300, 420), and i = 4 at (0, 70).
    const Vec2 at{(i % 3 - 1) * 300.0f, i < 3 ? 420.0f : 70.0f};
    popup->dailyRewardItems.emplace_back(
        DailyRewardItem::Create(card, "Day" + std::to_string(i + 1), {280, 330}, at, false));
  }
  popup->dailyRewardItems.emplace_back(DailyRewardItem::Create(card, "Day7", {880, 280}, {0, -250}, true));
  CountdownBeforeNewDay::Create(card, 860, {0, -435});

  Button* claim = UiStyle::CreateTermButton(card, "ClaimButton", "Claim", {400, 160}, Palette::Green,
                                        {-215, -580});
  claim->onClick.Connect([popup] { popup->OnClickClaimButton(); });
  popup->ClaimButton.Reset(claim->GetNode());

  Button* twice = UiStyle::CreateTermButton(card, "ClaimTwiceButton", "ClaimTwice", {400, 160},
                                        Palette::Purple, {215, -580});
  // The caption is moved to the upper half of the button, 34 above the middle, to make room for
  // the coin icon and the amount 34 below it.
  if (Node* caption = twice->GetNode()->FindDeep("Text"))
    if (auto* rect = caption->GetComponent<RectTransform>()) {
      rect->SetSizeDelta({360, 70});
      rect->SetAnchoredPosition({0, 34});
    }
  UiStyle::CreateCoinIcon(twice->GetNode(), 56, {-60, -34});
  Label* amount = UiStyle::CreateHeadline(twice->GetNode(), "Amount", "0", 46, {160, 60}, {40, -34});
  twice->onClick.Connect([popup] { popup->OnClickClaimAds(); });
  popup->x5Button.Reset(twice->GetNode());
  popup->x5Text.Reset(amount);

  Button* close = UiStyle::CreateButton(card, "CloseButton", "\u2715", {110, 110}, Palette::Red, {440, 700});
  close->onClick.Connect([popup] { popup->OnClickClose(); });

  CoinGeneration* flight = nullptr;
  // Create returns the counter and hands the coin flight out through the second argument; FlyCoins
  // needs both.
  popup->coinCounter.Reset(CoinFlightCounter::Create(popup->GetNode(), &flight));
  popup->coinGeneration.Reset(flight);
  return popup;
}

void DailyRewardPopup::BeforeShow() { Reset(); }

// A claim moves current on by one, so stepping back keeps the week on screen until the next reward
// waits. In a seven day week with current at 7, a claim made today gives 6 and week start 0, while
// a waiting reward gives 7 and week start 7.
int DailyRewardPopup::DayStart() {
  const bool claimedToday = !DailyRewardResources::IsClaimableToday();
  const int shown = Data::DailyRewardCurrent() - (claimedToday ? 1 : 0);
  return (shown < 0 ? 0 : shown) / DailyRewardResources::kWeek * DailyRewardResources::kWeek;
}

void DailyRewardPopup::Reset() {
  auto rewards = DailyRewardResources::Instance();
  const int dayStart = DayStart();
  const bool isDayLoop = rewards->IsLoopDay(dayStart);
  const int total = Data::TotalDays();
  // Cleared before the loop, since the Reset of today's cell sets it again. If no cell is
  // claimable it stays false and the claim twice button is hidden.
  hasCoinCurrent = false;
  currentDailyRewardItem.Reset();
  for (size_t i = 0; i < dailyRewardItems.size(); ++i) {
    DailyRewardItem* item = dailyRewardItems[i].Get();
    if (!item) continue;
    const int index = dayStart + static_cast<int>(i);
    item->Init(index, rewards->CoinOfDay(index), total, isDayLoop, this);
    item->Reset();
    // This cell can be one that is not claimable yet, which is why its state is checked below.
    // After the seventh day is taken no cell matches and the reference stays empty.
    if (index == Data::DailyRewardCurrent()) currentDailyRewardItem.Reset(item);
  }
  DailyRewardItem* current = currentDailyRewardItem.Get();
  if (Node* b = ClaimButton.Get()) {
    b->SetActive(current && current->dailyRewardType == DailyRewardType::Current);
    // Alone (no claim twice on a seventh day) it takes the middle.
    if (auto* rect = b->GetComponent<RectTransform>()) rect->SetAnchoredPosition({hasCoinCurrent ? -215.0f : 0.0f, -580});
  }
  if (Node* b = x5Button.Get()) b->SetActive(hasCoinCurrent);
}

void DailyRewardPopup::SetCoinCurrent(int coin) {
  // False on the seventh day: current 13 leaves 6, the last place in the week, while 8 leaves 1
  // and allows the double claim.
  hasCoinCurrent = Data::DailyRewardCurrent() % DailyRewardResources::kWeek != DailyRewardResources::kWeek - 1;
  coinCurrent = coin;
}

void DailyRewardPopup::SetX5Text(int coin) {
  // Twice the coins, the same sum OnClickClaimAds pays: 100 shows as 200.
  if (Label* l = x5Text.Get()) l->SetText(std::to_string(2 * coin));
}

void DailyRewardPopup::OnClickClaimButton() {
  // Goes through the cell, which checks the day and gives the skin, so both claim buttons of the
  // day share one path.
  if (DailyRewardItem* item = currentDailyRewardItem.Get()) item->OnClickClaim();
}

void DailyRewardPopup::OnClickClaimAds() {
  DailyRewardItem* item = currentDailyRewardItem.Get();
  if (!item || !hasCoinCurrent || item->day != Data::DailyRewardCurrent() || !DailyRewardResources::IsClaimableToday())
    return;
  // The cell's own claim is not used here, so its flag is set by hand, and before Claim redraws
  // the cells.
  item->SetIsUnlocked(true);
  const int before = Data::CoinTotal();
  // Worked out before Claim, because the redraw may write coinCurrent again.
  const int after = before + 2 * coinCurrent;
  Claim();
  Data::SetCoinTotal(after);
  FlyCoins(x5Button.Get(), before, after);
}

void DailyRewardPopup::OnClickClaim(Node* from, const SkinData* skin, int coins) {
  if (Node* b = ClaimButton.Get()) b->SetActive(false);
  const int before = Data::CoinTotal();
  // A skin adds no coins: 500 stays 500, while a coin day of 100 gives 600.
  const int after = skin ? before : before + coins;
  Claim();
  // Stored even when unchanged: the coin listeners (the badges among them) look again.
  Data::SetCoinTotal(after);
  if (!skin) FlyCoins(from, before, after);
}

// Both records are written before Reset, which reads them to find the week and each cell's state.
// Callers set the day's flag first and store the coin total afterwards.
void DailyRewardPopup::Claim() {
  Data::SetDailyRewardCurrent(Data::DailyRewardCurrent() + 1);
  Data::SetLastDayClaimedReward(Data::TotalDays());
  Reset();
}

void DailyRewardPopup::FlyCoins(Node* from, int before, int after) {
  CoinGeneration* flight = coinGeneration.Get();
  CoinFlightCounter* counter = coinCounter.Get();
  // The total is already stored, so without a flight or a counter only the animation is lost.
  if (flight && counter) counter->FlyFrom(*flight, from, before, after);
}

// Asking also records today, so a second call on the same day gives false. With 20 stored and
// today 21 it stores 21 and returns true; with nothing stored it stores today and returns false.
// Whether a reward waits is not looked at here.
bool DailyRewardPopup::IsFirstHomeVisitOfDay() {
  const int today = Data::TotalDays();
  const int shown = Data::GetInt(kShownDayKey, INT_MIN);
  if (shown == today) return false;
  Data::SetInt(kShownDayKey, today);
  return shown != INT_MIN;
}

}  // namespace kb
