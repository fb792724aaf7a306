#include "events/LiveEventPopups.h"

#include "events/EventLook.h"
#include "events/EventResources.h"
#include "events/LuckySpinButton.h"
#include "events/LuckySpinPopup.h"
#include "events/RescuePartyPopup.h"
#include "events/RescuePartyReceiveSkinPopup.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/MedalTotal.h"
#include "ui/UiStyle.h"

namespace kb {

std::vector<PopupController::PopupTemplate> LiveEventPopups::Templates() {
  return {&LuckySpinPopup::Create, &RescuePartyPopup::Create, &RescuePartyReceiveSkinPopup::Create};
}

Node* LiveEventPopups::RescuePartyButton(Node* parent, Vec2 anchor, Vec2 anchoredPosition) {
  Button* b = EventLook::MakeButton(EventLook::MedalCounter(parent, "RescuePartyButton"));
  UiStyle::Anchor(b->GetNode()->GetComponent<RectTransform>(), anchor, anchoredPosition);
  Ref<MedalTotal> medals(b->GetNode()->GetComponent<MedalTotal>());
  b->onClick.Connect([medals] {
    if (MedalTotal* m = medals.Get()) m->ShowRescuePartyPopup();
    if (PopupController* popups = PopupController::Instance()) popups->Show<RescuePartyPopup>({}, ShowAction::DoNothing);
  });
  b->GetNode()->SetActive(EventResources::RescueParty().IsRunning());
  return b->GetNode();
}

void LiveEventPopups::AddToHome(Node* root) {
  RescuePartyButton(root, {0, 0.5f}, {170, 120});
  LuckySpinButton::Create(root, {1, 0.5f}, {-130, 120});
}

Node* LiveEventPopups::AddToGame(Node* ui) {
  Node* party = RescuePartyButton(ui, {0, 1}, {170, -300});
  LuckySpinButton::Create(ui, {1, 1}, {-120, -330});
  return party;
}

}  // namespace kb
