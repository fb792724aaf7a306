/*
 * Builds one skin row of the rescue party, shows how far the medals have come and hands out the
 * skin. Create makes the widgets and wires the claim button, Init supplies the skin and the owning
 * popup, and Reset derives the visible state from the stored medals and the skin's unlocked flag.
 * A claim writes that stored state first and then has the popup reset its rows, so the display
 * always follows the data.
 */
#include "events/RescuePartyItem.h"

#include <string>

#include "events/EventLook.h"
#include "events/RescuePartyPopup.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/Data.h"
#include "record/EventController.h"
#include "ui/UiStyle.h"

namespace kb {

// The first test also keeps the division away from a zero target. The result stays within 0 and 1:
// 30 medals of 120 give 0.25, 150 of 120 give 1, and a negative count gives 0.
float RescuePartyItem::Fill(int medals, int target, bool owned) {
  if (owned || target <= 0) return 1;
  return medals <= 0 ? 0 : medals >= target ? 1 : static_cast<float>(medals) / static_cast<float>(target);
}

// Only the title is written here; bar, count and buttons wait for Reset. With no skin the title
// falls back to a dash.
void RescuePartyItem::Init(const std::optional<SkinData>& skin, RescuePartyPopup* popup) {
  data = skin;
  rescuePartyPopup = popup;
  UiStyle::LocalizeOr(title.Get(), data ? data->NameTerm() : std::string(), data ? data->Name : std::string("-"));
}

void RescuePartyItem::Reset() {
  const int medals = Data::TotalGoldMedal();
  // A row without a skin gets target 0, so its bar is full and its count reads medals over 0,
  // while the branch below still keeps it locked.
  const int target = data ? data->NumberMedalTarget : 0;
  const bool owned = data && data->IsUnlocked();
  if (Image* p = progress.Get()) p->SetFillAmount(Fill(medals, target, owned));
  // An owned skin shows its target as reached, whatever the medals are: with target 120 it reads
  // "120/120". Before the claim the count is not capped, so 150 medals read "150/120".
  const int shown = owned ? target : medals;
  if (Label* t = text.Get()) t->SetText(std::to_string(shown) + "/" + std::to_string(target));
  bool claim = false, disabled = false, done = false;
  // Medals never open this row; only the unlocked flag, set elsewhere, turns it from locked to
  // done.
  if (Type == RescuePartyType::Top100) {
    disabled = !owned;
    done = owned;
  } else if (data) {
    claim = !owned && medals >= target;
    disabled = !owned && medals < target;
    done = owned;
  } else {
    disabled = true;  // a row without a skin in the catalogue has nothing to give
  }
  // Exactly one of the three flags is true in every branch. The three widgets sit on the same
  // spot, so two shown together would overlap.
  if (Node* n = claimActiveButton.Get()) n->SetActive(claim);
  if (Node* n = claimDisableButton.Get()) n->SetActive(disabled);
  if (Node* n = iconDone.Get()) n->SetActive(done);
}

void RescuePartyItem::OnClickClaim() {
  // A second tap, or a tap on a row that is not claimable, gives nothing.
  if (!data || Type == RescuePartyType::Top100 || data->IsUnlocked() ||
      Data::TotalGoldMedal() < data->NumberMedalTarget)
    return;
  // Claiming also puts the skin on. The hero needs both its id and its name stored, the princess
  // only the name.
  if (Type == RescuePartyType::Princess) {
    Data::SetCurrentSkinPrincess(data->SkinName);
  } else {
    Data::SetCurrentSkinHeroId(data->Id);
    Data::SetCurrentSkinHero(data->SkinName);
  }
  data->SetIsUnlocked(true);
  if (rescuePartyPopup) {
    // The record is written before the reset, so it is already up to date when the rows redraw.
    rescuePartyPopup->lastClaimed = data->Name;
    ++rescuePartyPopup->claims;
    rescuePartyPopup->Reset();
  }
  // The medal total itself does not change in a claim; the signal is sent so that its listeners
  // look again at what the medals can still buy.
  EventController::MedalTotalChanged.Emit();
}

RescuePartyItem* RescuePartyItem::Create(Node* parent, RescuePartyType type, Vec2 anchoredPosition) {
  Image* bg = UiFactory::CreateImage(parent, std::string("Row") + RescuePartyTypeName(type), {860, 190},
                                     Color::Hex(0xf3dfbf), Image::ShapeKind::RoundedRect);
  bg->SetCornerRadius(30);
  bg->SetOutline(4, Palette::CardEdge);
  bg->SetRaycastTarget(false);
  bg->GetRectTransform()->SetAnchoredPosition(anchoredPosition);
  Node* n = bg->GetNode();
  auto* row = n->AddComponent<RescuePartyItem>();
  row->Type = type;
  Label* name = UiStyle::CreateText(n, "Name", "", 50, {480, 64}, Palette::Ink, {-170, 46});
  name->SetBold(true);
  name->SetAlignment(TextAnchor::MiddleLeft);
  row->title.Reset(name);
  Image* track = UiFactory::CreateImage(n, "Track", {480, 52}, Color::Hex(0x2b356e), Image::ShapeKind::RoundedRect);
  track->SetCornerRadius(26);
  track->SetRaycastTarget(false);
  track->GetRectTransform()->SetAnchoredPosition({-170, -40});
  Image* fill = UiFactory::CreateImage(track->GetNode(), "Fill", {468, 40}, Color::Hex(0xff3d8b),
                                       Image::ShapeKind::RoundedRect);
  fill->SetCornerRadius(20);
  // The filled type is what makes SetFillAmount in Reset cut the bar to a fraction.
  fill->SetImageType(Image::Type::Filled);
  fill->SetRaycastTarget(false);
  row->progress.Reset(fill);
  EventLook::CandyIcon(track->GetNode(), 70, {-250, 0});
  row->text.Reset(UiStyle::CreateHeadline(track->GetNode(), "Progress", "0/0", 38, {440, 50}));
  row->text->SetAlignment(TextAnchor::MiddleCenter);

  Button* claim = EventLook::TermButton(n, "ClaimButton", "EventClaim", {260, 130}, Palette::Green, {270, 0});
  claim->onClick.Connect([row] { row->OnClickClaim(); });
  row->claimActiveButton.Reset(claim->GetNode());
  const bool top = type == RescuePartyType::Top100;
  Button* locked = EventLook::TermButton(n, "LockedButton", top ? "EventTop100Locked" : "EventLocked", {260, 130},
                                         Color::Hex(0x8a8f99), {270, 0});
  // The locked button is a notice only and takes no presses.
  locked->SetInteractable(false);
  row->claimDisableButton.Reset(locked->GetNode());
  Label* done = EventLook::TermText(n, "Done", "EventClaimed", 50, {260, 100}, Palette::Green, {270, 0});
  done->SetBold(true);
  row->iconDone.Reset(done->GetNode());
  return row;
}

}  // namespace kb
