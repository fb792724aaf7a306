/*
 * Keeps a hand gesture going by letting each step start the next: Press waits for the animation's
 * Complete signal, Pressed waits out the particle burst on a timer, Drag tweens the hand and the
 * arrows, and the end of the hand's move calls Press again. RememberArrows comes first, while the
 * arrows still have their built height. Signal, timer and move call back into this object, so Stop
 * cuts them all.
 */
#include "flow/OnboardingHandLoop.h"

#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace kb {

namespace {
// The arrows leave room for the hero at the start and for the fingertip at the end (pixels).
constexpr float kArrowsStartGap = 70;
constexpr float kArrowsEndGap = 120;
}  // namespace

// The connected callback captures this loop, and the hand it is connected to may outlive it.
OnboardingHandLoop::~OnboardingHandLoop() { Unlisten(); }

Vec2 OnboardingHandLoop::PointOf(const Node* node) {
  if (!node) return {};
  if (auto* rect = node->GetComponent<RectTransform>()) return rect->WorldRect().Center();
  return node->Position();
}

void OnboardingHandLoop::LayArrows() {
  RectTransform* arrows = Arrows.Get();
  Node* from = StartObject.Get();
  Node* to = EndObject.Get();
  if (!arrows || !from || !to) return;
  Node* n = arrows->GetNode();
  Node* parent = n->Parent();
  Vec2 a = PointOf(from), b = PointOf(to);
  if (parent) a = parent->InverseTransformPoint(a), b = parent->InverseTransformPoint(b);
  Vec2 d = b - a;
  float length = d.Length();
  // The gaps take 190 pixels together; a shorter drag leaves the arrows as they were last laid.
  if (length <= kArrowsStartGap + kArrowsEndGap) return;
  Vec2 dir = d * (1.0f / length);
  arrows->SetPivot({0, 0.5f});
  n->SetLocalPosition(a + dir * kArrowsStartGap);
  n->SetLocalRotation(std::atan2(d.y, d.x) * kRadToDeg);
  // Points 500 pixels apart give a width of 500 - 70 - 120 = 310. The remembered height is
  // preferred, because the arrows themselves are folded to zero between drags.
  sizeDelta = {length - kArrowsStartGap - kArrowsEndGap, sizeDelta.y > 0 ? sizeDelta.y : arrows->SizeDelta().y};
}

void OnboardingHandLoop::RememberArrows() {
  RectTransform* arrows = Arrows.Get();
  if (!arrows) return;
  sizeDelta = arrows->SizeDelta();
  LayArrows();
  arrows->SetSizeDelta({0, 0});
}

void OnboardingHandLoop::PutHandAtStart() {
  SkeletonRenderer* hand = HandObject.Get();
  Node* start = StartObject.Get();
  if (hand && start) hand->GetNode()->SetPosition(PointOf(start));
}

void OnboardingHandLoop::Press() {
  SkeletonRenderer* hand = HandObject.Get();
  if (!hand) return;
  // Drops an earlier connection first, so one completion cannot start two drags.
  Unlisten();
  _listening.Reset(hand);
  _completeHandle = hand->State().Complete.Connect([this](TrackEntry&) { Pressed(); });
  hand->Player().SetAnimation(0, HandAnim, false);
}

void OnboardingHandLoop::Pressed() {
  Unlisten();
  float wait = 0;
  if (ParticleSystem* fx = FX.Get()) {
    fx->GetNode()->SetPosition(PointOf(StartObject.Get()));
    fx->Restart();
    wait = fx->Settings().duration;
  }
  StopTimer();
  sequence.Reset(&Tweens::Delay(_owner.GetEngine(), wait, [this] { Drag(); }).SetTarget(&_owner));
}

void OnboardingHandLoop::Drag() {
  SkeletonRenderer* hand = HandObject.Get();
  Node* end = EndObject.Get();
  // With either one gone the loop ends here, as nothing schedules another press.
  if (!hand || !end) return;
  if (RectTransform* arrows = Arrows.Get()) {
    LayArrows();
    arrows->SetSizeDelta({0, 0});
    Ref<RectTransform> ref(arrows);
    UiTweens::Size(arrows, sizeDelta, duration).OnComplete([ref] {
      if (RectTransform* a = ref.Get()) a->SetSizeDelta({0, 0});
    });
  }
  Tweens::Move(hand->GetNode(), PointOf(end), duration).OnComplete([this] {
    PutHandAtStart();
    Press();
  });
}

void OnboardingHandLoop::StopTimer() {
  if (Sequence* s = sequence.Get()) s->Kill();
  sequence.Reset();
}

void OnboardingHandLoop::Stop() {
  StopTimer();
  Unlisten();
  if (SkeletonRenderer* hand = HandObject.Get()) Tweens::Kill(hand->GetNode());
  if (RectTransform* arrows = Arrows.Get()) Tweens::Kill(arrows);
}

void OnboardingHandLoop::Unlisten() {
  // Goes through _listening and not HandObject, so the handle is returned to the hand it came
  // from.
  if (SkeletonRenderer* hand = _listening.Get()) hand->State().Complete.Disconnect(_completeHandle);
  _listening.Reset();
  _completeHandle = 0;
}

}  // namespace kb
