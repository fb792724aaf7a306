#include "events/LuckySpinPopup.h"

#include <cstdio>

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
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/EventController.h"
#include "record/LocalClock.h"
#include "ui/CoinGeneration.h"
#include "ui/HeroFigure.h"
#include "ui/PopupLayout.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {

constexpr Vec2 kCard{940, 1460};
constexpr Vec2 kWheelAt{0, 170};

// The hero plays the wheel's figure: waiting, striking the wheel, cheering the prize.
const char* HeroAnimation(const std::string& state) {
  if (state == "attack") return "ATK_Sword1";
  if (state == "done") return "win1";
  return "Idle";
}

}  // namespace

Popup* LuckySpinPopup::Create(Node* parent) {
  auto* popup = PopupLayout::Create<LuckySpinPopup>(parent, "LuckySpinPopup", kCard, " ");
  EventLook::Title(popup, "LuckySpin");
  Node* card = PopupLayout::Card(popup);
  Node* hub = nullptr;
  popup->Spin.Reset(PrizeWheel::Build(card, kWheelAt, &hub));
  popup->decor.Reset(hub);
  for (int i = 0; i < 8; ++i)
    popup->LuckySpinItems.emplace_back(LuckySpinItem::Create(popup->Spin->GetNode(), i, popup->radian));

  popup->SpinSkeleton.Reset(HeroFigure::Create(card, "SpinSkeleton", 300, {-300, -660}));
  Button* spin = EventLook::TermButton(card, "SpinNowButton", "LuckySpinNow", {480, 170}, Palette::Green, {130, -540});
  spin->onClick.Connect([popup] { popup->OnClickSpinNow(); });
  popup->SpinNowBtn.Reset(spin->GetNode());
  Button* wait = UiStyle::CreateButton(card, "CountdownButton", "", {480, 170}, Color::Hex(0x8a8f99), {130, -540});
  wait->SetInteractable(false);
  popup->CountdownText.Reset(EventLook::Bind(EventLook::Caption(wait), "LuckySpinNext", {{"VALUE", "10:00"}}));
  popup->CountdownBtn.Reset(wait->GetNode());
  EventLook::CloseButton(popup, kCard);

  // While the wheel turns nothing on the card takes a touch.
  Image* overlay = UiFactory::CreateImage(card, "Overlay", kCard, Color::Clear());
  popup->Overlay.Reset(overlay->GetNode());
  overlay->GetNode()->SetActive(false);

  Node* root = popup->GetNode();
  Node* coins = UiStyle::CreateCoinCounter(root, {});
  UiStyle::Anchor(coins->GetComponent<RectTransform>(), {1, 1}, {-185, -90});
  popup->coinCounter.Reset(coins->Find("Coin"));
  Node* medals = EventLook::MedalCounter(root, "MedalCounter");
  UiStyle::Anchor(medals->GetComponent<RectTransform>(), {0, 1}, {170, -90});
  popup->medalCounter.Reset(medals->Find("Candy"));
  popup->coinGeneration.Reset(UiFactory::CreateStretched(root, "CoinFlight")->GetNode()->AddComponent<kb::CoinGeneration>());
  popup->candyGeneration.Reset(
      UiFactory::CreateStretched(root, "CandyFlight")->GetNode()->AddComponent<kb::CoinGeneration>());
  return popup;
}

void LuckySpinPopup::AfterInstantiate() { Execute(); }

void LuckySpinPopup::Execute() {
  const auto& slots = EventResources::Instance()->luckySpinSlots;
  for (size_t i = 0; i < LuckySpinItems.size() && i < slots.size(); ++i)
    if (LuckySpinItem* item = LuckySpinItems[i].Get()) item->Init(slots[i]);
}

void LuckySpinPopup::BeforeShow() {
  Reset();
  if (!_spinning) PlayFigure("idle");
}

void LuckySpinPopup::BeforeDismiss() {
  CancelInvoke("Countdown");
  // Closed while turning: the wheel stops now and pays.
  if (PrizeWheel* wheel = Spin.Get(); wheel && wheel->IsTurning()) Tweens::Kill(wheel->GetNode(), true);
}

void LuckySpinPopup::Update() {
  if (_landed && !(_flight && _flight->IsFlying())) FinishFlight();
}

void LuckySpinPopup::FinishFlight() {
  auto landed = std::move(_landed);
  _landed = nullptr;
  _flight.Reset();
  if (landed) landed();
}

void LuckySpinPopup::Reset() {
  CancelInvoke("Countdown");
  SecondsRemaining = LuckySpinDatas::SecondsRemaining(LuckySpinConstants::kCooldownSeconds);
  if (Node* b = SpinNowBtn.Get()) {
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
  std::snprintf(text, sizeof text, "%02d:%02d", SecondsRemaining / 60, SecondsRemaining % 60);
  EventLook::SetParameter(CountdownText.Get(), "VALUE", text);
}

void LuckySpinPopup::OnClickSpinNow() {
  if (_spinning || LuckySpinDatas::SecondsRemaining(LuckySpinConstants::kCooldownSeconds) > 0) return;
  _spinning = true;
  LuckySpinDatas::StoreSpinMoment(LocalClock::Now());
  EventController::LuckySpinChanged.Emit();
  Reset();
  OnSpin([this] {
    _spinning = false;
    EventController::LuckySpinChanged.Emit();
    // The badges learn when the wheel is free again.
    Tweens::Delay(GetEngine(), static_cast<float>(LuckySpinConstants::kCooldownSeconds),
                  [] { EventController::LuckySpinChanged.Emit(); });
    Reset();
  });
}

void LuckySpinPopup::OnSpin(std::function<void()> action) {
  if (Node* o = Overlay.Get()) o->SetActive(true);
  PlayFigure("attack");
  PrizeWheel* wheel = Spin.Get();
  if (!wheel) return;
  const int r = Random::Range(0, 100);
  std::vector<WheelSlot> slots;
  for (const auto& ref : LuckySpinItems)
    if (LuckySpinItem* item = ref.Get())
      slots.push_back({static_cast<int>(item->LuckySpinType), item->Value, static_cast<int>(item->ProbabilityRange.x),
                       static_cast<int>(item->ProbabilityRange.y)});
  const int index = WheelSlot::IndexFor(slots, r);
  Ref<LuckySpinItem> chosen = index < static_cast<int>(LuckySpinItems.size()) ? LuckySpinItems[index] : Ref<LuckySpinItem>();
  wheel->Turn(index, [this, chosen, action = std::move(action)] {
    if (Node* o = Overlay.Get()) o->SetActive(false);
    PlayFigure("done");
    Pay(chosen.Get(), [this, action] {
      PlayFigure("idle");
      if (action) action();
    });
  });
}

void LuckySpinPopup::Pay(LuckySpinItem* item, std::function<void()> landed) {
  if (!item) {
    if (landed) landed();
    return;
  }
  item->Receive();
  const bool candy = item->LuckySpinType == LuckySpinType::Candy;
  _lastPrize = std::to_string(item->Value) + (candy ? " candy" : " coins");
  ++_spinsPaid;
  _landed = std::move(landed);
  kb::CoinGeneration* flight = (candy ? candyGeneration : coinGeneration).Get();
  _flight.Reset(flight);
  if (!flight) return;  // lands at the next frame
  if (candy) flight->SetNumberCoin(item->Value);
  flight->GenerateCoin([] {}, [this] { FinishFlight(); }, item->Image.Get(), (candy ? medalCounter : coinCounter).Get());
}

void LuckySpinPopup::PlayFigure(const std::string& state) {
  _figureState = state;
  HeroFigure::Play(SpinSkeleton.Get(), HeroAnimation(state), true);
}

}  // namespace kb
