/*
 * Builds and runs one reward row of the seasonal event, for coins or for a skin. Create makes the
 * widgets, Init attaches the skin and popup, and Reset works out the visible state from the
 * committed tokens and from what has been claimed. OnClickClaim checks the conditions again,
 * stores the prize, notes the claim on the popup and has it reset its rows. Tokens are compared
 * with the target but not spent, so one total can open several rows.
 */
#include "events/TGItem.h"

#include <string>

#include "events/EventLook.h"
#include "events/RescuePartyItem.h"
#include "events/TGConstants.h"
#include "events/TGDatas.h"
#include "events/TGPopup.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/Data.h"
#include "ui/CoinGeneration.h"
#include "ui/UiStyle.h"

namespace kb {

void TGItem::Init(const std::optional<SkinData>& skin, TGPopup* popup) {
  // The coin row drops a skin even if one was matched to it, and keeps the caption that Create has
  // bound.
  data = Type == TGType::Gold ? std::nullopt : skin;
  tgPopup = popup;
  if (Node* t = GetNode()->FindDeep("Name"))
    if (Type != TGType::Gold)
      UiStyle::LocalizeOr(t->GetComponent<Label>(), data ? data->NameTerm() : std::string(),
                          data ? data->Name : std::string("-"));
}

int TGItem::Target() const {
  if (Type == TGType::Gold) return TGConstants::kGoldTarget;
  // Zero stands for a row without a skin; Reset must not take it for a target already reached.
  return data ? data->NumberTurkeyTarget : 0;
}

std::string TGItem::RowName() const { return Type == TGType::Gold ? "coins" : data ? data->Name : "-"; }

void TGItem::Reset() {
  const int tokens = TGDatas::TotalTurkey();
  const int target = Target();
  // The coin row has its own stored flag, while the others ask their skin; a missing skin counts
  // as not claimed.
  const bool done = Type == TGType::Gold ? TGDatas::IsClaimedGoldEventThanksGiving() : data && data->IsUnlocked();
  bool claim = false, disabled = false, lock = false;
  // The tokens have no say here: the row is locked until its skin is unlocked.
  if (Type == TGType::Top100) {
    // The padlock follows the locked button in every branch.
    disabled = lock = !done;
  } else if (Type == TGType::Hero && !data) {
    // Needed because the target is 0 without a skin: the comparison below would find any count
    // from 0 up sufficient and offer a claim for nothing.
    disabled = lock = true;
  } else {
    // For the coin row, 30 tokens of 50 give a locked button, a bar at 0.6 and "30/50". At 50 the
    // claim button takes over, and once claimed the row reads "50/50" whatever the count is.
    claim = !done && tokens >= target;
    disabled = lock = !done && tokens < target;
  }
  if (Node* n = claimActiveButton.Get()) n->SetActive(claim);
  if (Node* n = claimDisableButton.Get()) n->SetActive(disabled);
  if (Node* n = keyLock.Get()) n->SetActive(lock);
  if (Node* n = iconDone.Get()) n->SetActive(done);
  if (Image* p = progress.Get()) p->SetFillAmount(RescuePartyItem::Fill(tokens, target, done));
  if (Label* t = text.Get()) t->SetText(std::to_string(done ? target : tokens) + "/" + std::to_string(target));
}

void TGItem::OnClickClaim() {
  // The committed count is used, so tokens picked up in an unfinished level do not help to claim.
  const int tokens = TGDatas::TotalTurkey();
  if (Type == TGType::Gold) {
    // The flag and the coins are stored at the tap: a second tap during the flight finds it claimed.
    if (TGDatas::IsClaimedGoldEventThanksGiving() || tokens < TGConstants::kGoldTarget) return;
    TGDatas::SetIsClaimedGoldEventThanksGiving(true);
    Data::SetCoinTotal(Data::CoinTotal() + TGConstants::kGoldPrize);
    // The coins are already credited, so the flight is display only and both its callbacks are
    // empty. It starts before the popup's reset below hides the claim button it is given.
    if (tgPopup) {
      if (CoinGeneration* coins = tgPopup->coinGeneration.Get())
        coins->GenerateCoin([] {}, [] {}, claimActiveButton.Get(), tgPopup->coinCounter.Get());
    }
  } else if (Type == TGType::Hero) {
    // The conditions are tested again at the tap and do not rely on the button being hidden.
    if (!data || data->IsUnlocked() || tokens < data->NumberTurkeyTarget) return;
    // Claiming the skin also puts it on, by id and by name.
    Data::SetCurrentSkinHeroId(data->Id);
    Data::SetCurrentSkinHero(data->SkinName);
    data->SetIsUnlocked(true);
  } else {
    return;  // the leaderboard's prize comes through its own popup
  }
  // Reached only after a prize was given, since the refused cases have returned above. Without a
  // popup the prize is still stored, but nothing is redrawn here.
  if (tgPopup) {
    tgPopup->lastClaimed = RowName();
    ++tgPopup->claims;
    tgPopup->Reset();
  }
}

TGItem* TGItem::Create(Node* parent, TGType type, Vec2 anchoredPosition) {
  Image* bg = UiFactory::CreateImage(parent, std::string("Row") + TGTypeName(type), {860, 200}, Color::Hex(0xf3dfbf),
                                     Image::ShapeKind::RoundedRect);
  bg->SetCornerRadius(30);
  bg->SetOutline(4, Palette::CardEdge);
  bg->SetRaycastTarget(false);
  bg->GetRectTransform()->SetAnchoredPosition(anchoredPosition);
  Node* n = bg->GetNode();
  auto* row = n->AddComponent<TGItem>();
  row->Type = type;
  Label* name = UiStyle::CreateText(n, "Name", "", 48, {480, 64}, Palette::Ink, {-170, 48});
  name->SetBold(true);
  name->SetAlignment(TextAnchor::MiddleLeft);
  // Only the coin row can have its caption now, as its prize is a constant; the skin rows get
  // theirs in Init.
  if (type == TGType::Gold) EventLook::Bind(name, "TGGoldRow", {{"VALUE", std::to_string(TGConstants::kGoldPrize)}});
  Image* track = UiFactory::CreateImage(n, "Track", {480, 52}, Color::Hex(0x2b356e), Image::ShapeKind::RoundedRect);
  track->SetCornerRadius(26);
  track->SetRaycastTarget(false);
  track->GetRectTransform()->SetAnchoredPosition({-170, -40});
  Image* fill = UiFactory::CreateImage(track->GetNode(), "Fill", {468, 40}, Palette::Orange, Image::ShapeKind::RoundedRect);
  fill->SetCornerRadius(20);
  fill->SetImageType(Image::Type::Filled);
  fill->SetRaycastTarget(false);
  row->progress.Reset(fill);
  EventLook::TurkeyIcon(track->GetNode(), 76, {-250, 0});
  row->text.Reset(UiStyle::CreateHeadline(track->GetNode(), "Progress", "0/0", 38, {440, 50}));
  row->text->SetAlignment(TextAnchor::MiddleCenter);

  Button* claim = EventLook::TermButton(n, "ClaimButton", "EventClaim", {260, 130}, Palette::Green, {270, 0});
  claim->onClick.Connect([row] { row->OnClickClaim(); });
  row->claimActiveButton.Reset(claim->GetNode());
  // The top-100 row differs only in the wording of its locked button; claim, locked and done share
  // one place, and Reset shows one of them.
  const bool top = type == TGType::Top100;
  Button* locked = EventLook::TermButton(n, "LockedButton", top ? "EventTop100Locked" : "EventLocked", {260, 130},
                                         Color::Hex(0x8a8f99), {270, 0});
  locked->SetInteractable(false);
  row->claimDisableButton.Reset(locked->GetNode());
  // The padlock on the locked button's corner.
  Image* lock = UiFactory::CreateImage(locked->GetNode(), "KeyLock", {48, 40}, Palette::Gold, Image::ShapeKind::RoundedRect);
  lock->SetCornerRadius(8);
  lock->SetOutline(4, Palette::Outline);
  lock->SetRaycastTarget(false);
  // Anchored to the button's top left corner and moved 6 units inwards on both axes.
  UiStyle::Anchor(lock->GetRectTransform(), {0, 1}, {6, -6});
  row->keyLock.Reset(lock->GetNode());
  Label* done = EventLook::TermText(n, "Done", "EventClaimed", 50, {260, 100}, Palette::Green, {270, 0});
  done->SetBold(true);
  row->iconDone.Reset(done->GetNode());
  return row;
}

}  // namespace kb
