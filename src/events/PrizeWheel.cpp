/*
 * Lays out a prize wheel on a card and runs its timed turn. Turn fixes the end angle up front and
 * starts a tween towards it; the tween's completion and the per-frame check in Update both lead to
 * Stop, which lets only the first of them through, settles the wheel and runs the caller's
 * callback.
 */
#include "events/PrizeWheel.h"

#include "events/WheelFace.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/UiStyle.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

namespace kb {

// The wheel with its slots, hub and pointer, shared by both wheels' popups.
PrizeWheel* PrizeWheel::Build(Node* card, Vec2 at, Node** hub) {
  RectTransform* rt = UiFactory::CreateRect(card, "Spin", {720, 720}, at);
  Node* wheel = rt->GetNode();
  wheel->AddComponent<WheelFace>();
  auto* spin = wheel->AddComponent<PrizeWheel>();
  Image* decor = UiFactory::CreateImage(card, "Decor", {130, 130}, Palette::Gold, Image::ShapeKind::Circle);
  decor->SetOutline(8, Palette::Outline);
  decor->SetRaycastTarget(false);
  decor->GetRectTransform()->SetAnchoredPosition(at);
  if (hub) *hub = decor->GetNode();
  Image* pointer = UiFactory::CreateImage(card, "Pointer", {70, 70}, Palette::Red, Image::ShapeKind::RoundedRect);
  pointer->SetCornerRadius(10);
  pointer->SetOutline(6, Palette::Outline);
  pointer->SetRaycastTarget(false);
  pointer->GetRectTransform()->SetAnchoredPosition({at.x, at.y + 350});
  pointer->GetNode()->SetLocalRotation(45);
  return spin;
}


// A new call replaces the callback of a turn still under way, so that earlier one is not run by
// Stop.
void PrizeWheel::Turn(int index, std::function<void()> onStopped) {
  Node* wheel = GetNode();
  Tweens::Kill(wheel);
  wheel->SetLocalRotation(0);
  _index = index;
  // Index 3 with offset 20 gives 20 + 135 - 1800 = -1645, which rests at 155 degrees.
  _target = AngleFor(index, Random::Range(10.0f, 35.0f));
  _onStopped = std::move(onStopped);
  _turning = true;
  // The plain shortest rotation would drop the five whole turns, hence the mode that goes beyond
  // 360.
  Tweens::LocalRotate(wheel, _target, kTurnSeconds, RotateMode::FastBeyond360)
      .SetEase(Ease::OutCubic)
      .SetTarget(wheel)
      .OnComplete([this] { Stop(); });
}

void PrizeWheel::Update() {
  if (_turning && !Tweens::IsTweening(GetNode())) Stop();
}

void PrizeWheel::Stop() {
  if (!_turning) return;
  _turning = false;
  GetNode()->SetLocalRotation(_target);
  // The callback is moved out and the member cleared before the call, so a callback that starts
  // another Turn keeps its new one.
  auto done = std::move(_onStopped);
  _onStopped = nullptr;
  if (done) done();
}

}  // namespace kb
