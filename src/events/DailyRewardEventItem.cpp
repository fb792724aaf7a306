/*
 * Builds one day's cell and fills it from a reward entry and a claim state. Create() makes every
 * part once, whatever the reward; InitDailyItem() then shows, hides and places them, so a cell can
 * be filled again with another day. A click on the claim button goes through OnClickClaim(), which
 * marks the cell as claimed and reports to the callback. The cell pays nothing itself: granting
 * the reward is left to that callback.
 */
#include "events/DailyRewardEventItem.h"

#include <string>

#include "platform/core/Node.h"
#include "platform/l10n/Localization.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/ResourcesController.h"
#include "ui/HeroFigure.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {

void Place(const Ref<Node>& node, Vec2 at) {
  if (Node* n = node.Get())
    if (auto* rect = n->GetComponent<RectTransform>()) rect->SetAnchoredPosition(at);
}

void SetShown(const Ref<Node>& node, bool on) {
  if (Node* n = node.Get()) n->SetActive(on);
}

}  // namespace

DailyRewardEventItem* DailyRewardEventItem::Create(Node* parent, const std::string& name, Vec2 size) {
  Image* bg = UiFactory::CreateImage(parent, name, size, Palette::Card, Image::ShapeKind::RoundedRect);
  bg->SetCornerRadius(26);
  bg->SetOutline(5, Palette::CardEdge);
  Node* n = bg->GetNode();
  auto* item = n->AddComponent<DailyRewardEventItem>();
  // Positions count from the cell's centre, so top is the upper edge and -top the lower one.
  const float top = size.y / 2;
  item->dayText.Reset(UiStyle::CreateText(n, "DayText", "", 40, {size.x - 20, 56}, Palette::Ink, {0, top - 38}));
  item->coinIcon.Reset(UiStyle::CreateCoinIcon(n, 80));
  item->coinText.Reset(UiStyle::CreateText(n, "CoinText", "", 40, {size.x - 20, 56}, Palette::Ink, {0, -top + 90}));
  Image* candy = UiFactory::CreateImage(n, "CandyIcon", {70, 70}, Palette::Red, Image::ShapeKind::Circle);
  candy->SetOutline(5, Color::White());
  candy->SetRaycastTarget(false);
  item->candyIcon.Reset(candy->GetNode());
  item->candyText.Reset(UiStyle::CreateHeadline(candy->GetNode(), "CandyText", "", 34, {120, 50}, {0, -50}));
  item->hero.Reset(HeroFigure::Create(n, "Hero", 130, {0, -top + 70}));
  item->heroCaption.Reset(UiStyle::CreateText(n, "HeroCaption", "", 34, {size.x - 20, 50}, Palette::Ink, {0, -top + 40}));
  Button* claim = UiStyle::CreateTermButton(n, "ClaimButton", "Claim", {size.x - 40, 70}, Palette::Green,
                                        {0, -top + 40});
  // The raw pointer relies on the button being a child of the node that carries the item.
  claim->onClick.Connect([item] { item->OnClickClaim(); });
  item->claimButton.Reset(claim->GetNode());
  // The grey twin has no click handler; it only takes the claim button's place while the day
  // waits.
  item->claimDisableButton.Reset(UiStyle::CreateTermButton(n, "ClaimDisableButton", "Claim",
                                                       {size.x - 40, 70}, Color::Hex(0xa0a0a0), {0, -top + 40})
                                     ->GetNode());
  Image* shade = UiFactory::CreateImage(n, "Shadow", size, Color(0, 0, 0, 0.35f), Image::ShapeKind::RoundedRect);
  shade->SetCornerRadius(26);
  shade->SetRaycastTarget(false);
  item->shadow.Reset(shade->GetNode());
  Image* tick = UiFactory::CreateImage(n, "DoneIcon", {90, 90}, Palette::Green, Image::ShapeKind::Circle);
  tick->SetOutline(5, Color::White());
  tick->SetRaycastTarget(false);
  UiStyle::CreateHeadline(tick->GetNode(), "Mark", "\u2713", 62, {80, 80});
  item->doneIcon.Reset(tick->GetNode());
  return item;
}

void DailyRewardEventItem::InitDailyItem(int day, StateClaimDailyEvent state, const ItemConfigEvent& entry,
                                         ClickCallback clickcb) {
  _day = day;
  _state = state;
  _entry = entry;
  _clickcb = std::move(clickcb);
  // Days count from 0 inside and from 1 on screen: day 0 is shown as 1.
  if (Label* l = dayText.Get()) l->SetText(Localization::Term("DailyDay", {{"VALUE", std::to_string(day + 1)}}));
  const bool coins = entry.Coin > 0, candy = entry.CandyXmas > 0;
  SetShown(coinIcon, coins);
  // The coin text sits beside the icon in the cell and needs its own switch, while the candy text
  // is a child of its icon and hides with it.
  if (Label* l = coinText.Get()) {
    l->SetText(std::to_string(entry.Coin));
    l->GetNode()->SetActive(coins);
  }
  SetShown(candyIcon, candy);
  if (Label* l = candyText.Get()) l->SetText("+" + std::to_string(entry.CandyXmas));
  // With both rewards the icons move apart to either side; a single one is centred across the
  // cell. With neither, both are hidden and their places do not matter.
  if (coins && candy) {
    Place(coinIcon, {-52.4f, -31.7f});
    Place(candyIcon, {49, 0});
  } else if (coins) {
    Place(coinIcon, {0, 10});
  } else if (candy) {
    Place(candyIcon, {0, 0});
  }
  // Both 0 and -1 mean that the day has no skin.
  const bool skin = entry.SkinId != 0 && entry.SkinId != -1;
  const auto& heroes = ResourcesController::Hero;
  // The id is used as an index into SkinDatas below, so it must lie within the list; with 5 skins,
  // 1 to 4 pass. An id outside it, or no hero resources, leaves the figure and caption hidden.
  const bool known = skin && heroes && entry.SkinId > 0 && entry.SkinId < static_cast<int>(heroes->SkinDatas.size());
  if (SkeletonGraphic* h = hero.Get()) {
    h->GetNode()->SetActive(known);
    if (known) HeroFigure::Play(h, "Idle", true, heroes->SkinDatas[static_cast<size_t>(entry.SkinId)].SkinName);
  }
  if (Label* l = heroCaption.Get()) {
    // Coins take precedence over the caption: a day with both a skin and coins shows the figure
    // and the amount, but not the skin's name.
    l->GetNode()->SetActive(known && !coins);
    if (known) {
      const SkinData& skin = heroes->SkinDatas[static_cast<size_t>(entry.SkinId)];
      UiStyle::LocalizeOr(l, skin.NameTerm(), skin.Name);
    }
  }
  // Each state shows exactly one of the two buttons or the tick, and the shade goes with the tick.
  SetShown(claimButton, state == StateClaimDailyEvent::CAN_CLAIM);
  SetShown(claimDisableButton, state == StateClaimDailyEvent::WAITING_CLAIM);
  SetShown(doneIcon, state == StateClaimDailyEvent::CLAIMED);
  SetShown(shadow, state == StateClaimDailyEvent::CLAIMED);
}

void DailyRewardEventItem::OnClickClaim() {
  if (_state != StateClaimDailyEvent::CAN_CLAIM) return;  // one claim per showing
  // The state changes before the callback runs, so a second click, even one arriving during the
  // callback, is turned away above.
  _state = StateClaimDailyEvent::CLAIMED;
  SetShown(claimButton, false);
  SetShown(doneIcon, true);
  SetShown(shadow, true);
  // The callback gets the entry copied at InitDailyItem(), and this cell's node.
  if (_clickcb) _clickcb(_day, _entry, GetNode());
}

}  // namespace kb
