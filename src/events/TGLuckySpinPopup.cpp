/*
 * Runs the seasonal wheel from its cooldown to its prize. Once built, the popup fills its slots
 * from the event's resources, and each showing starts a one-second Countdown that decides which
 * button is visible. A click stores the spin moment, OnSpin picks a slot and turns the wheel, and
 * Pay credits the prize when it stops. The _spinning flag stays up from the click until the
 * prize's flight has landed, and _landed carries the closing steps across that wait.
 */
#include "events/TGLuckySpinPopup.h"

#include <cstdio>

#include "events/EventLook.h"
#include "events/EventResources.h"
#include "events/LuckySpinDatas.h"
#include "events/PrizeWheel.h"
#include "events/TGConstants.h"
#include "events/TGDatas.h"
#include "events/TGLuckySpinGiftPopup.h"
#include "events/TGLuckySpinItem.h"
#include "events/TGTurkeyTotal.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/Data.h"
#include "record/EventController.h"
#include "record/ResourcesController.h"
#include "ui/CoinGeneration.h"
#include "ui/PopupController.h"
#include "ui/PopupLayout.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {

constexpr Vec2 kCard{940, 1460};

}  // namespace

// Gives a copy of the first skin of the wheel's kind, or nothing when the hero table is not loaded
// or has no such skin, so callers must check the result.
std::optional<SkinData> TGLuckySpinPopup::WheelSkin() {
  if (ResourcesController::Hero)
    for (const auto& s : ResourcesController::Hero->SkinDatas)
      if (s.SkinType == SkinType::TGLuckySpin) return s;
  return std::nullopt;
}

Popup* TGLuckySpinPopup::Create(Node* parent) {
  auto* popup = PopupLayout::Create<TGLuckySpinPopup>(parent, "TGLuckySpinPopup", kCard, " ");
  EventLook::Title(popup, "TGLuckySpin");
  Node* card = PopupLayout::Card(popup);
  popup->Spin.Reset(PrizeWheel::Build(card, {0, 170}, nullptr));
  // Eight items match the eight wedges WheelFace draws; item i stands at the centre of wedge i.
  for (int i = 0; i < 8; ++i)
    popup->LuckySpinItems.emplace_back(TGLuckySpinItem::Create(popup->Spin->GetNode(), i, popup->radian));
  popup->BuildFigure(card);
  popup->CountText.Reset(UiStyle::CreateHeadline(card, "Count", "1/1", 56, {200, 70}, {130, -420}));
  popup->BuildButtons(card, "03:00:00", [popup] { popup->OnClickSpinNow(); });

  Node* root = popup->GetNode();
  popup->BuildCoinCounter(root);
  Label* tokens = nullptr;
  Node* pill = EventLook::Pill(root, "TokenCounter", &EventLook::TurkeyIcon, {}, &tokens);
  UiStyle::Anchor(pill->GetComponent<RectTransform>(), {0, 1}, {170, -90});
  tokens->GetNode()->AddComponent<TGTurkeyTotal>()->textTurkeyTotal.Reset(tokens);
  popup->turkeyCounter.Reset(pill->Find("Turkey"));
  popup->coinGeneration.Reset(BuildFlight(root, "CoinFlight"));
  popup->turkeyGeneration.Reset(BuildFlight(root, "TurkeyFlight"));
  return popup;
}

void TGLuckySpinPopup::AfterInstantiate() { Execute(); }

// Stops at the shorter of the two lists. An item without a slot keeps its defaults: zero coins and
// an empty range.
void TGLuckySpinPopup::Execute() {
  const auto& slots = EventResources::Instance()->tgLuckySpinSlots;
  for (size_t i = 0; i < LuckySpinItems.size() && i < slots.size(); ++i)
    if (TGLuckySpinItem* item = LuckySpinItems[i].Get()) item->Init(slots[i]);
}

// The made-up first moment is 200 minutes back, 12000 seconds, which is past the three hours
// (10800 seconds) a spin takes to return.
void TGLuckySpinPopup::BeforeShow() {
  // A first visit finds a spin waiting.
  if (LuckySpinDatas::LuckySpinTimeStart().empty())
    LuckySpinDatas::StoreSpinMoment(LocalClock::Now() - std::chrono::minutes(200));
  // Dropping the old timer first keeps a single Countdown running however often the popup is
  // shown.
  CancelInvoke("Countdown");
  InvokeRepeating("Countdown", 0, 1, [this] { Countdown(); });
  // If a spin is still waiting to land, its own closing step returns the hero to idle.
  if (!_spinning) PlayFigure("idle");
}

// Chooses between three states: ready (green button), spinning (green button shown but not
// pressable) and waiting (grey button with the time left). It runs each second and also by hand
// whenever _spinning changes.
void TGLuckySpinPopup::Countdown() {
  const int left = LuckySpinDatas::SecondsRemaining(TGConstants::kSpinPeriodSeconds);
  count = left > 0 || _spinning ? 0 : 1;
  if (Label* t = CountText.Get()) t->SetText(std::to_string(count) + "/1");
  if (Node* b = SpinNowBtn.Get()) {
    b->SetActive(count == 1 || _spinning);
    if (auto* button = b->GetComponent<Button>()) button->SetInteractable(!_spinning);
  }
  if (Node* b = CountdownBtn.Get()) b->SetActive(count == 0 && !_spinning);
  if (Node* b = SpinFreeBtn.Get()) b->SetActive(count == 0 && !_spinning);
  if (count == 0 && !_spinning) {
    char text[24];
    // With 3725 seconds left this gives 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, so
    // "01:02:05".
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", left / 3600, left / 60 % 60, left % 60);
    EventLook::SetParameter(CountdownText.Get(), "VALUE", text);
  }
}

void TGLuckySpinPopup::OnClickSpinNow() {
  // The time is checked again because the button is only as fresh as the last tick, and the other
  // wheel shares the stored moment.
  if (_spinning || LuckySpinDatas::SecondsRemaining(TGConstants::kSpinPeriodSeconds) > 0) return;
  _spinning = true;
  LuckySpinDatas::StoreSpinMoment(LocalClock::Now());
  EventController::LuckySpinChanged.Emit();
  // Disables the button now instead of at the next tick.
  Countdown();
  OnSpin([this] {
    _spinning = false;
    EventController::LuckySpinChanged.Emit();
    Countdown();
  });
}

void TGLuckySpinPopup::OnSpin(std::function<void()> action) {
  TurnStarted();
  PrizeWheel* wheel = Spin.Get();
  if (!wheel) return;
  std::vector<WheelSlot> slots;
  for (const auto& ref : LuckySpinItems)
    if (TGLuckySpinItem* item = ref.Get()) slots.push_back(item->Slot());
  // The index is used on LuckySpinItems as well. The two lists line up only while every item is
  // alive, since a dead one is left out of slots.
  int index = WheelSlot::IndexFor(slots, Random::Range(0, 100));
  // The skin is won once; after that its slot pays what the first slot does.
  if (index < static_cast<int>(slots.size()) && slots[static_cast<size_t>(index)].kind == static_cast<int>(TGLuckySpinType::Skin)) {
    // The index changes before the wheel turns, so the wheel stops on the slot that really pays.
    const auto skin = WheelSkin();
    if (!skin || skin->IsUnlocked()) index = 0;
  }
  // An index past the end gives an empty Ref; Pay then credits nothing and the spin still
  // finishes.
  Ref<TGLuckySpinItem> chosen = index < static_cast<int>(LuckySpinItems.size()) ? LuckySpinItems[static_cast<size_t>(index)] : Ref<TGLuckySpinItem>();
  wheel->Turn(index, [this, chosen, action = std::move(action)] {
    TurnStopped();
    // Must be set before Pay, because the landing of the flight Pay starts is what runs it.
    _landed = [this, action] {
      PlayFigure("idle");
      if (action) action();
    };
    Pay(chosen.Get());
  });
}

// Credits coins and tokens before their pictures fly, so a flight cut short loses nothing. The old
// flight is cleared first; when no new one starts, as with the skin, Update finds none in the air
// and finishes the spin.
void TGLuckySpinPopup::Pay(TGLuckySpinItem* item) {
  _flight.Reset();
  if (!item) return;
  ++_spinsPaid;
  switch (item->LuckySpinType) {
    case TGLuckySpinType::Coin:
      Data::SetCoinTotal(Data::CoinTotal() + item->Value);
      _lastPrize = std::to_string(item->Value) + " coins";
      Fly(coinGeneration.Get(), std::nullopt, item->Image.Get(), coinCounter.Get());
      break;
    case TGLuckySpinType::Turkey:
      // Won tokens are kept at once, whatever becomes of the level being played.
      TGDatas::SetTotalTurkey(TGDatas::TotalTurkey() + item->Value);
      // Raised by the same amount as the kept total, so the counter, which shows this figure,
      // takes in the prize too.
      TGDatas::SetTotalTurkeyText(TGDatas::TotalTurkeyText() + item->Value);
      _lastPrize = std::to_string(item->Value) + " tokens";
      Fly(turkeyGeneration.Get(), item->Value, item->Image.Get(), turkeyCounter.Get());
      break;
    // Nothing is unlocked here; the gift popup does that as it opens.
    case TGLuckySpinType::Skin: {
      const auto skin = WheelSkin();
      _lastPrize = "skin " + (skin ? skin->Name : std::string("-"));
      if (PopupController* popups = PopupController::Instance())
        popups->Show<TGLuckySpinGiftPopup>({}, ShowAction::DoNothing);
      break;
    }
  }
}

}  // namespace kb
