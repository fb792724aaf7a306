/*
 * Assembles the rescue party popup: header with countdown, four reward rows, leaderboard button
 * and medal counter. The rows are created empty, AfterInstantiate matches them to skins by type,
 * and Reset redraws them on each showing and after each claim.
 */
#include "events/RescuePartyPopup.h"

#include "events/EventLook.h"
#include "events/RescuePartyCountdown.h"
#include "events/RescuePartyItem.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "record/ResourcesController.h"
#include "ui/PopupLayout.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {
constexpr Vec2 kCard{960, 1480};
}

Popup* RescuePartyPopup::Create(Node* parent) {
  auto* popup = PopupLayout::Create<RescuePartyPopup>(parent, "RescuePartyPopup", kCard, " ");
  EventLook::Title(popup, "RescueParty");
  Node* card = PopupLayout::Card(popup);
  Label* ends = BuildHeader(card, "RescuePartyHint");
  // The countdown sits on the very label it writes to.
  ends->GetNode()->AddComponent<RescuePartyCountdown>()->textCountdown.Reset(ends);
  // Rows are 190 high and 215 apart, leaving a gap of 25: they land at 310, 95, -120 and -335. The
  // loop leaves y at -550, so the note goes to -470.
  float y = 310;
  for (RescuePartyType type :
       {RescuePartyType::Princess, RescuePartyType::Hero, RescuePartyType::Hero2, RescuePartyType::Top100}) {
    popup->rescuePartyItems.emplace_back(RescuePartyItem::Create(card, type, {0, y}));
    y -= 215;
  }
  EventLook::TermText(card, "Top100Note", "EventTop100Note", 34, {840, 80}, Palette::Ink, {0, y + 80});
  Button* board = popup->BuildLeaderboard(card, {0, -620});
  board->onClick.Connect([popup] { popup->ShowLeaderboardRescueParty(); });
  EventLook::CloseButton(popup, kCard);
  Node* medals = EventLook::MedalCounter(popup->GetNode(), "MedalCounter");
  UiStyle::Anchor(medals->GetComponent<RectTransform>(), {0, 1}, {170, -90});
  return popup;
}

void RescuePartyPopup::AfterInstantiate() {
  // The skin list is requested before InitRows reads it.
  ResourcesController::GetSkinRescueParty();
  InitRows(rescuePartyItems, ResourcesController::SkinRescuePartys, &SkinData::RescuePartyType, this);
}

void RescuePartyPopup::Reset() { ResetRows(rescuePartyItems); }

void RescuePartyPopup::ShowLeaderboardRescueParty() { LeaderboardOpened(); }

}  // namespace kb
