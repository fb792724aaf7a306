/*
 * Lays out the seasonal event's main popup and fills its reward rows. Create builds the card, with
 * the time left, the token count, three rows and the two buttons below them, then puts the coin
 * counter and its flight on the root, outside the card. AfterInstantiate joins the rows to the
 * event's skins, and Reset hands the same rows to ResetRows.
 */
#include "events/TGPopup.h"

#include "events/EventLook.h"
#include "events/TGCountdown.h"
#include "events/TGItem.h"
#include "events/TGLuckySpinButton.h"
#include "events/TGTurkeyTotal.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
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
  Label* ends = BuildHeader(card, "TGHint");
  ends->GetNode()->AddComponent<TGCountdown>()->textCountdown.Reset(ends);
  // The tokens won so far.
  Label* count = nullptr;
  EventLook::Pill(card, "TokenCount", &EventLook::TurkeyIcon, {0, 350}, &count);
  count->GetNode()->AddComponent<TGTurkeyTotal>()->textTurkeyTotal.Reset(count);
  float y = 170;
  // Rows go down in this order at y = 170, -55 and -280. The loop leaves y at -505, so the note
  // below them sits at -415.
  for (TGType type : {TGType::Gold, TGType::Hero, TGType::Top100}) {
    popup->tgItems.emplace_back(TGItem::Create(card, type, {0, y}));
    y -= 225;
  }
  EventLook::TermText(card, "Top100Note", "EventTop100Note", 34, {840, 80}, Palette::Ink, {0, y + 90});
  // This button hides itself on start when the event is off.
  TGLuckySpinButton::Create(card, {0.5f, 0.5f}, {-220, -600});
  Button* board = popup->BuildLeaderboard(card, {150, -600});
  board->onClick.Connect([popup] { popup->ShowTGRankPopup(); });
  EventLook::CloseButton(popup, kCard);

  Node* root = popup->GetNode();
  Node* coins = UiStyle::CreateCoinCounter(root, {});
  UiStyle::Anchor(coins->GetComponent<RectTransform>(), {1, 1}, {-185, -90});
  popup->coinCounter.Reset(coins->Find("Coin"));
  popup->coinGeneration.Reset(UiFactory::CreateStretched(root, "CoinFlight")->GetNode()->AddComponent<kb::CoinGeneration>());
  return popup;
}

void TGPopup::AfterInstantiate() {
  // Called before InitRows, which reads SkinsTG.
  ResourcesController::GetSkinsTG();
  InitRows(tgItems, ResourcesController::SkinsTG, &SkinData::TGType, this);
}

void TGPopup::Reset() { ResetRows(tgItems); }

void TGPopup::ShowTGRankPopup() { LeaderboardOpened(); }

}  // namespace kb
