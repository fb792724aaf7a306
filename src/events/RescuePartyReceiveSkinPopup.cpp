/*
 * Shows the top-100 skin of the rescue party and gives it on a press of the claim button. Both the
 * showing and the claim look the skin up in the shared list through Top100Skin, so nothing but the
 * label is kept between them.
 */
#include "events/RescuePartyReceiveSkinPopup.h"

#include <optional>

#include "events/EventLook.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "record/Data.h"
#include "record/ResourcesController.h"
#include "ui/PopupLayout.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {

// Returns a copy of the first match, skipping empty entries, or nothing when the list holds no
// such skin.
std::optional<SkinData> Top100Skin() {
  for (const auto& s : ResourcesController::SkinRescuePartys)
    if (s && s->RescuePartyType == RescuePartyType::Top100) return s;
  return std::nullopt;
}

}  // namespace

Popup* RescuePartyReceiveSkinPopup::Create(Node* parent) {
  auto* popup = PopupLayout::Create<RescuePartyReceiveSkinPopup>(parent, "RescuePartyReceiveSkinPopup", {860, 900}, " ");
  EventLook::Title(popup, "EventTop100Prize");
  Node* card = PopupLayout::Card(popup);
  EventLook::CandyIcon(card, 220, {0, 150});
  popup->skinName.Reset(UiStyle::CreateText(card, "SkinName", "", 60, {700, 90}, Palette::Ink, {0, -60}));
  popup->skinName->SetBold(true);
  Button* claim = EventLook::TermButton(card, "ClaimButton", "EventClaim", {440, 150}, Palette::Green, {0, -300});
  claim->onClick.Connect([popup] { popup->OnClickClaim(); });
  return popup;
}

void RescuePartyReceiveSkinPopup::BeforeShow() {
  // The list is requested before the lookup; the claim later relies on this having run.
  ResourcesController::GetSkinRescueParty();
  const auto skin = Top100Skin();
  UiStyle::LocalizeOr(skinName.Get(), skin ? skin->NameTerm() : std::string(), skin ? skin->Name : std::string("-"));
}

// Without a skin nothing is stored, yet the popup still closes, so the player is not stuck in it.
void RescuePartyReceiveSkinPopup::OnClickClaim() {
  if (const auto skin = Top100Skin()) {
    skin->SetIsUnlocked(true);
    Data::SetCurrentSkinPrincess(skin->SkinName);
  }
  Close();
}

}  // namespace kb
