#include "events/RescuePartyPopup.h"

#include "events/EventLook.h"
#include "events/RescuePartyCountdown.h"
#include "events/RescuePartyItem.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/Data.h"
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
  Label* ends = EventLook::TermText(card, "Countdown", "EventEndsIn", 46, {800, 70}, Palette::Ink, {0, 560});
  ends->SetBold(true);
  auto* countdown = ends->GetNode()->AddComponent<RescuePartyCountdown>();
  countdown->textCountdown.Reset(ends);
  EventLook::TermText(card, "Hint", "RescuePartyHint", 38, {820, 100}, Palette::Ink, {0, 470});
  float y = 310;
  for (RescuePartyType type :
       {RescuePartyType::Princess, RescuePartyType::Hero, RescuePartyType::Hero2, RescuePartyType::Top100}) {
    popup->rescuePartyItems.emplace_back(RescuePartyItem::Create(card, type, {0, y}));
    y -= 215;
  }
  EventLook::TermText(card, "Top100Note", "EventTop100Note", 34, {840, 80}, Palette::Ink, {0, y + 80});
  Button* board = EventLook::TermButton(card, "LeaderboardButton", "EventLeaderboard", {420, 130}, Palette::Blue,
                                        {0, -620});
  board->onClick.Connect([popup] { popup->ShowLeaderboardRescueParty(); });
  Image* dot = UiFactory::CreateImage(board->GetNode(), "Noti", {50, 50}, Palette::Red, Image::ShapeKind::Circle);
  dot->SetOutline(4, Palette::Outline);
  dot->SetRaycastTarget(false);
  UiStyle::Anchor(dot->GetRectTransform(), {1, 1}, {-10, -10});
  popup->noti.Reset(dot->GetNode());
  EventLook::CloseButton(popup, kCard);
  Node* medals = EventLook::MedalCounter(popup->GetNode(), "MedalCounter");
  UiStyle::Anchor(medals->GetComponent<RectTransform>(), {0, 1}, {170, -90});
  return popup;
}

void RescuePartyPopup::AfterInstantiate() {
  ResourcesController::GetSkinRescueParty();
  for (const auto& ref : rescuePartyItems) {
    RescuePartyItem* row = ref.Get();
    if (!row) continue;
    std::optional<SkinData> skin;
    for (const auto& s : ResourcesController::SkinRescuePartys)
      if (s && s->RescuePartyType == row->Type) {
        skin = s;
        break;
      }
    row->Init(skin, this);
  }
}

void RescuePartyPopup::BeforeShow() {
  Reset();
  CheckNoti();
}

void RescuePartyPopup::Reset() {
  for (const auto& ref : rescuePartyItems)
    if (RescuePartyItem* row = ref.Get()) row->Reset();
}

void RescuePartyPopup::CheckNoti() {
  if (Node* n = noti.Get()) n->SetActive(!Data::ClickedTop100Button());
}

void RescuePartyPopup::ShowLeaderboardRescueParty() {
  Data::SetClickedTop100Button(true);
  CheckNoti();
}

}  // namespace kb
