#include "events/LiveEventPopups.h"

#include "events/EventLook.h"
#include "events/EventResources.h"
#include "events/LuckySpinButton.h"
#include "events/LuckySpinPopup.h"
#include "events/RescuePartyPopup.h"
#include "events/RescuePartyReceiveSkinPopup.h"
#include "events/TGDatas.h"
#include "events/TGLuckySpinButton.h"
#include "events/TGLuckySpinGiftPopup.h"
#include "events/TGLuckySpinPopup.h"
#include "events/TGPopup.h"
#include "events/TGReceiveSkinPopup.h"
#include "events/TGTurkeyDealer.h"
#include "events/TGTurkeyTotal.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/MedalTotal.h"
#include "ui/UiStyle.h"

namespace kb {

std::vector<PopupController::PopupTemplate> LiveEventPopups::Templates() {
  return {&LuckySpinPopup::Create,   &RescuePartyPopup::Create,     &RescuePartyReceiveSkinPopup::Create,
          &TGPopup::Create,          &TGLuckySpinPopup::Create,     &TGLuckySpinGiftPopup::Create,
          &TGReceiveSkinPopup::Create};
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

Node* LiveEventPopups::TokenCounter(Node* parent, Vec2 anchor, Vec2 anchoredPosition) {
  Label* value = nullptr;
  Node* pill = EventLook::Pill(parent, "TGButton", &EventLook::TurkeyIcon, {}, &value);
  UiStyle::Anchor(pill->GetComponent<RectTransform>(), anchor, anchoredPosition);
  auto* total = pill->AddComponent<TGTurkeyTotal>();
  total->textTurkeyTotal.Reset(value);
  total->Target.Reset(pill->Find("Turkey"));
  Ref<TGTurkeyTotal> ref(total);
  EventLook::MakeButton(pill)->onClick.Connect([ref] {
    if (TGTurkeyTotal* t = ref.Get()) t->ShowTGPopup();
  });
  return pill;
}

void LiveEventPopups::AddToHome(Node* root) {
  // The counters above the kingdom's buttons on the left, the wheels above the daily reward on
  // the right (GameScenes places those).
  RescuePartyButton(root, {0, 0.5f}, {170, 300});
  TokenCounter(root, {0, 0.5f}, {170, 190});
  LuckySpinButton::Create(root, {1, 0.5f}, {-130, 285});
  TGLuckySpinButton::Create(root, {1, 0.5f}, {-130, 80});
}

Node* LiveEventPopups::AddToGame(Node* ui) {
  // On the ground strip above the banner: rooms never reach there, so a button never catches the
  // finger that drops the hero into a room (the top of a tall tower comes up under the top bar).
  // The wheels are on the home screen.
  // Both under one node that fills the canvas, so the game screen can put them away together
  // while a tutorial hint stands on the same strip.
  Node* counters = UiFactory::CreateStretched(ui, kGameCountersName)->GetNode();
  Node* party = RescuePartyButton(counters, {0, 0}, {170, 240});
  TokenCounter(counters, {1, 0}, {-170, 240});
  ui->CreateChild("TGTurkeyDealer")->AddComponent<TGTurkeyDealer>();
  return party;
}

}  // namespace kb
