#include "events/TGPopup.h"

#include "events/EventLook.h"
#include "events/TGCountdown.h"
#include "events/TGItem.h"
#include "events/TGLuckySpinButton.h"
#include "events/TGTurkeyTotal.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/Data.h"
#include "record/ResourcesController.h"
#include "ui/CoinGeneration.h"
#include "ui/PopupLayout.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {
constexpr Vec2 kCard{960, 1480};
}

Popup* TGPopup::Create(Node* parent) {
  auto* popup = PopupLayout::Create<TGPopup>(parent, "TGPopup", kCard, " ");
  EventLook::Title(popup, "TGTitle");
  Node* card = PopupLayout::Card(popup);
  Label* ends = EventLook::TermText(card, "Countdown", "EventEndsIn", 46, {800, 70}, Palette::Ink, {0, 560});
  ends->SetBold(true);
  ends->GetNode()->AddComponent<TGCountdown>()->textCountdown.Reset(ends);
  EventLook::TermText(card, "Hint", "TGHint", 38, {820, 100}, Palette::Ink, {0, 470});
  // The tokens won so far.
  Label* count = nullptr;
  EventLook::Pill(card, "TokenCount", &EventLook::TurkeyIcon, {0, 350}, &count);
  count->GetNode()->AddComponent<TGTurkeyTotal>()->textTurkeyTotal.Reset(count);
  float y = 170;
  for (TGType type : {TGType::Gold, TGType::Hero, TGType::Top100}) {
    popup->tgItems.emplace_back(TGItem::Create(card, type, {0, y}));
    y -= 225;
  }
  EventLook::TermText(card, "Top100Note", "EventTop100Note", 34, {840, 80}, Palette::Ink, {0, y + 90});
  TGLuckySpinButton::Create(card, {0.5f, 0.5f}, {-220, -600});
  Button* board = EventLook::TermButton(card, "LeaderboardButton", "EventLeaderboard", {420, 130}, Palette::Blue,
                                        {150, -600});
  board->onClick.Connect([popup] { popup->ShowTGRankPopup(); });
  Image* dot = UiFactory::CreateImage(board->GetNode(), "Noti", {50, 50}, Palette::Red, Image::ShapeKind::Circle);
  dot->SetOutline(4, Palette::Outline);
  dot->SetRaycastTarget(false);
  UiStyle::Anchor(dot->GetRectTransform(), {1, 1}, {-10, -10});
  popup->noti.Reset(dot->GetNode());
  EventLook::CloseButton(popup, kCard);

  Node* root = popup->GetNode();
  Node* coins = UiStyle::CreateCoinCounter(root, {});
  UiStyle::Anchor(coins->GetComponent<RectTransform>(), {1, 1}, {-185, -90});
  popup->coinCounter.Reset(coins->Find("Coin"));
  popup->coinGeneration.Reset(UiFactory::CreateStretched(root, "CoinFlight")->GetNode()->AddComponent<kb::CoinGeneration>());
  return popup;
}

void TGPopup::AfterInstantiate() {
  ResourcesController::GetSkinsTG();
  for (const auto& ref : tgItems) {
    TGItem* row = ref.Get();
    if (!row) continue;
    std::optional<SkinData> skin;
    for (const auto& s : ResourcesController::SkinsTG)
      if (s && s->TGType == row->Type) {
        skin = s;
        break;
      }
    row->Init(skin, this);
  }
}

void TGPopup::BeforeShow() {
  Reset();
  CheckNoti();
}

void TGPopup::Reset() {
  for (const auto& ref : tgItems)
    if (TGItem* row = ref.Get()) row->Reset();
}

void TGPopup::CheckNoti() {
  if (Node* n = noti.Get()) n->SetActive(!Data::ClickedTop100Button());
}

void TGPopup::ShowTGRankPopup() {
  Data::SetClickedTop100Button(true);
  CheckNoti();
}

}  // namespace kb
