/*
 * Supplies the shared parts of a prize wheel popup and sees each spin through to its end. A
 * derived popup calls the Build methods while creating its card, then TurnStarted and TurnStopped
 * around the turn, sets _landed and calls Fly. FinishFlight runs _landed, reached either from the
 * flight's own callback or from Update when no flight is in the air.
 */
#include "events/WheelPopup.h"

#include "events/EventLook.h"
#include "events/PrizeWheel.h"
#include "platform/core/Node.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/CoinGeneration.h"
#include "ui/HeroFigure.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {

constexpr Vec2 kCard{940, 1460};

// The hero plays the wheel's figure: waiting, striking the wheel, cheering the prize.
const char* HeroAnimation(const std::string& state) {
  // A state other than "attack" or "done" plays the idle animation.
  if (state == "attack") return "ATK_Sword1";
  if (state == "done") return "win1";
  return "Idle";
}

}  // namespace

void WheelPopup::BuildFigure(Node* card) {
  SpinSkeleton.Reset(HeroFigure::Create(card, "SpinSkeleton", 300, {-300, -660}));
}

void WheelPopup::BuildButtons(Node* card, const char* waiting, std::function<void()> onSpin) {
  Button* spin = EventLook::TermButton(card, "SpinNowButton", "LuckySpinNow", {480, 170}, Palette::Green, {130, -540});
  spin->onClick.Connect(std::move(onSpin));
  SpinNowBtn.Reset(spin->GetNode());
  // Stands in the same place and size as the spin button, so the derived popup must show only one
  // of the two at a time.
  Button* wait = UiStyle::CreateButton(card, "CountdownButton", "", {480, 170}, Color::Hex(0x8a8f99), {130, -540});
  wait->SetInteractable(false);
  CountdownText.Reset(EventLook::Bind(EventLook::Caption(wait), "LuckySpinNext", {{"VALUE", waiting}}));
  CountdownBtn.Reset(wait->GetNode());
  EventLook::CloseButton(this, kCard);

  // While the wheel turns nothing on the card takes a touch.
  Image* overlay = UiFactory::CreateImage(card, "Overlay", kCard, Color::Clear());
  // Built after the buttons so that it lies over them, and kept off until TurnStarted.
  Overlay.Reset(overlay->GetNode());
  overlay->GetNode()->SetActive(false);
}

void WheelPopup::BuildCoinCounter(Node* root) {
  Node* coins = UiStyle::CreateCoinCounter(root, {});
  UiStyle::Anchor(coins->GetComponent<RectTransform>(), {1, 1}, {-185, -90});
  coinCounter.Reset(coins->Find("Coin"));
}

kb::CoinGeneration* WheelPopup::BuildFlight(Node* root, const char* name) {
  return UiFactory::CreateStretched(root, name)->GetNode()->AddComponent<kb::CoinGeneration>();
}

void WheelPopup::BeforeDismiss() {
  // The timer is not needed while the popup is hidden; the next BeforeShow starts it again.
  CancelInvoke("Countdown");
  // Closed while turning: the wheel stops now and pays.
  if (PrizeWheel* wheel = Spin.Get(); wheel && wheel->IsTurning()) Tweens::Kill(wheel->GetNode(), true);
}

void WheelPopup::Update() {
  // Catches a spin with no flight, and one whose flight stopped without reporting its landing.
  if (_landed && !(_flight && _flight->IsFlying())) FinishFlight();
}

void WheelPopup::TurnStarted() {
  if (Node* o = Overlay.Get()) o->SetActive(true);
  PlayFigure("attack");
}

void WheelPopup::TurnStopped() {
  if (Node* o = Overlay.Get()) o->SetActive(false);
  PlayFigure("done");
}

void WheelPopup::Fly(kb::CoinGeneration* flight, std::optional<int> number, Node* from, Node* to) {
  // Recorded before the flight starts, so that Update sees it and waits. A null flight leaves
  // _flight empty, and Update finishes the spin.
  _flight.Reset(flight);
  if (!flight) return;
  if (number) flight->SetNumberCoin(*number);
  flight->GenerateCoin([] {}, [this] { FinishFlight(); }, from, to);
}

void WheelPopup::FinishFlight() {
  // Taken out and cleared before it runs, so a second arrival finds nothing to run, and a new
  // _landed set during the call is not wiped afterwards.
  auto landed = std::move(_landed);
  _landed = nullptr;
  _flight.Reset();
  if (landed) landed();
}

void WheelPopup::PlayFigure(const std::string& state) {
  _figureState = state;
  HeroFigure::Play(SpinSkeleton.Get(), HeroAnimation(state), true);
}

}  // namespace kb
