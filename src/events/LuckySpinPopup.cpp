/*
 * Runs the lucky spin from tap to payment. Create builds the wheel and its slots, and Execute
 * fills them from the catalogue. A tap stores the moment, OnSpin draws a number and turns the
 * wheel to the matching slot, and Pay adds the prize and starts the flight. The _spinning flag
 * spans all of that, and Reset derives the buttons from it and from the stored moment.
 */
#include "events/LuckySpinPopup.h"

#include <cstdio>
#include <optional>

#include "events/EventLook.h"
#include "events/EventResources.h"
#include "events/LuckySpinConstants.h"
#include "events/LuckySpinDatas.h"
#include "events/LuckySpinItem.h"
#include "events/PrizeWheel.h"
#include "events/WheelFace.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/EventController.h"
#include "record/LocalClock.h"
#include "ui/CoinGeneration.h"
#include "ui/PopupLayout.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {

constexpr Vec2 kCard{940, 1460};
constexpr Vec2 kWheelAt{0, 170};

}  // namespace

Popup* LuckySpinPopup::Create(Node* parent) {
  auto* popup = PopupLayout::Create<LuckySpinPopup>(parent, "LuckySpinPopup", kCard, " ");
  EventLook::Title(popup, "LuckySpin");
  Node* card = PopupLayout::Card(popup);
  Node* hub = nullptr;
  popup->Spin.Reset(PrizeWheel::Build(card, kWheelAt, &hub));
  popup->decor.Reset(hub);
  // The slots are created with the wheel's own node as parent. They hold no prizes until Execute
  // runs, so this loop must come before it.
  for (int i = 0; i < 8; ++i)
    popup->LuckySpinItems.emplace_back(LuckySpinItem::Create(popup->Spin->GetNode(), i, popup->radian));

  popup->BuildFigure(card);
  popup->BuildButtons(card, "10:00", [popup] { popup->OnClickSpinNow(); });

  Node* root = popup->GetNode();
  popup->BuildCoinCounter(root);
  Node* medals = EventLook::MedalCounter(root, "MedalCounter");
  UiStyle::Anchor(medals->GetComponent<RectTransform>(), {0, 1}, {170, -90});
  popup->medalCounter.Reset(medals->Find("Candy"));
  popup->coinGeneration.Reset(BuildFlight(root, "CoinFlight"));
  popup->candyGeneration.Reset(BuildFlight(root, "CandyFlight"));
  return popup;
}

void LuckySpinPopup::AfterInstantiate() { Execute(); }

void LuckySpinPopup::Execute() {
  const auto& slots = EventResources::Instance()->luckySpinSlots;
  // The shorter list sets the limit: with six catalogue slots, items 6 and 7 keep their defaults,
  // and a ninth slot is ignored.
  for (size_t i = 0; i < LuckySpinItems.size() && i < slots.size(); ++i)
    if (LuckySpinItem* item = LuckySpinItems[i].Get()) item->Init(slots[i]);
}

void LuckySpinPopup::BeforeShow() {
  Reset();
  // A popup shown again during a spin keeps the figure's present animation.
  if (!_spinning) PlayFigure("idle");
}

void LuckySpinPopup::Reset() {
  // Stops the earlier repetition first, since Reset runs on every show and twice per spin and
  // would otherwise start a second one.
  CancelInvoke("Countdown");
  SecondsRemaining = LuckySpinDatas::SecondsRemaining(LuckySpinConstants::kCooldownSeconds);
  if (Node* b = SpinNowBtn.Get()) {
    // During a spin the button stays visible but cannot be pressed, although the cooldown is
    // already running; the countdown takes its place only once _spinning is cleared.
    b->SetActive(SecondsRemaining <= 0 || _spinning);
    if (auto* button = b->GetComponent<Button>()) button->SetInteractable(!_spinning);
  }
  if (Node* b = CountdownBtn.Get()) b->SetActive(SecondsRemaining > 0 && !_spinning);
  if (SecondsRemaining > 0 && !_spinning) InvokeRepeating("Countdown", 0, 1, [this] { Countdown(); });
}

void LuckySpinPopup::Countdown() {
  // Read from the stored moment every second, so a clock moved meanwhile is followed.
  SecondsRemaining = LuckySpinDatas::SecondsRemaining(LuckySpinConstants::kCooldownSeconds);
  if (SecondsRemaining <= 0) {
    CancelInvoke("Countdown");
    if (Node* b = CountdownBtn.Get()) b->SetActive(false);
    if (Node* b = SpinNowBtn.Get()) b->SetActive(true);
    return;
  }
  char text[16];
  // 509 seconds gives "08:29". The value never exceeds the 600 second cooldown, which reads
  // "10:00", so the buffer has room to spare.
  std::snprintf(text, sizeof text, "%02d:%02d", SecondsRemaining / 60, SecondsRemaining % 60);
  EventLook::SetParameter(CountdownText.Get(), "VALUE", text);
}

void LuckySpinPopup::OnClickSpinNow() {
  // The stored moment is read again here, because a spin on the other wheel may have restarted the
  // cooldown since the buttons were last set.
  if (_spinning || LuckySpinDatas::SecondsRemaining(LuckySpinConstants::kCooldownSeconds) > 0) return;
  _spinning = true;
  // The moment is stored before the signal and before Reset, so listeners and the buttons already
  // see the new cooldown.
  LuckySpinDatas::StoreSpinMoment(LocalClock::Now());
  EventController::LuckySpinChanged.Emit();
  Reset();
  OnSpin([this] {
    _spinning = false;
    EventController::LuckySpinChanged.Emit();
    // The badges learn when the wheel is free again.
    Tweens::Delay(GetEngine(), static_cast<float>(LuckySpinConstants::kCooldownSeconds),
                  [] { EventController::LuckySpinChanged.Emit(); });
    // Needs _spinning cleared above; otherwise the countdown would not appear and the spin button
    // would stay disabled.
    Reset();
  });
}

void LuckySpinPopup::OnSpin(std::function<void()> action) {
  TurnStarted();
  PrizeWheel* wheel = Spin.Get();
  if (!wheel) return;
  const int r = Random::Range(0, 100);
  std::vector<WheelSlot> slots;
  for (const auto& ref : LuckySpinItems)
    if (LuckySpinItem* item = ref.Get())
      slots.push_back({static_cast<int>(item->LuckySpinType), item->Value, static_cast<int>(item->ProbabilityRange.x),
                       static_cast<int>(item->ProbabilityRange.y)});
  // The result is settled before the wheel moves: the draw picks the slot by its range, and the
  // turn only leads there. An index past the list leaves chosen empty.
  const int index = WheelSlot::IndexFor(slots, r);
  Ref<LuckySpinItem> chosen = index < static_cast<int>(LuckySpinItems.size()) ? LuckySpinItems[index] : Ref<LuckySpinItem>();
  wheel->Turn(index, [this, chosen, action = std::move(action)] {
    TurnStopped();
    Pay(chosen.Get(), [this, action] {
      PlayFigure("idle");
      if (action) action();
    });
  });
}

void LuckySpinPopup::Pay(LuckySpinItem* item, std::function<void()> landed) {
  // With no slot to pay, the callback still runs, so the spin ends and the buttons come back.
  if (!item) {
    if (landed) landed();
    return;
  }
  item->Receive();
  const bool candy = item->LuckySpinType == LuckySpinType::Candy;
  _lastPrize = std::to_string(item->Value) + (candy ? " candy" : " coins");
  ++_spinsPaid;
  // Set before Fly starts, so the callback is in place whenever the flight ends.
  _landed = std::move(landed);
  Fly((candy ? candyGeneration : coinGeneration).Get(), candy ? std::optional<int>(item->Value) : std::nullopt,
      item->Image.Get(), (candy ? medalCounter : coinCounter).Get());
}

}  // namespace kb
