/*
 * Runs a two-round tutorial. The first enabling either destroys the node, when the done flag is
 * already stored, or shows round 1 and readies the hand; Start then raises the game controller's
 * flag and sets the hand looping. ShowRound2 stops the hand and leaves the rest to one timed
 * sequence, whose last callback stores the done flag, lowers the controller's and destroys the
 * node.
 */
#include "flow/Onboarding1.h"

#include "flow/GameController.h"
#include "level/RoomTower.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "record/Data.h"

namespace kb {

namespace {

// Each label of round 2 pops in rather than blinking on.
void Reveal(const Ref<Node>& ref) {
  Node* n = ref.Get();
  if (!n) return;
  n->SetActive(true);
  n->SetLocalScale({0.6f, 0.6f});
  Tweens::Scale(n, 1.0f, 0.25f).SetEase(Ease::OutBack);
}

void Hide(const Ref<Node>& ref) {
  if (Node* n = ref.Get()) n->SetActive(false);
}

}  // namespace

bool Onboarding1::IsDone() { return Data::IsUnlocked(kDoneKey); }
void Onboarding1::SetIsDone(bool done) { Data::SetIsUnlocked(kDoneKey, done); }

void Onboarding1::OnEnable() {
  if (!_created) Created();
}

void Onboarding1::Created() {
  _created = true;
  if (IsDone()) {
    GetNode()->Destroy();
    return;
  }
  if (Node* r = Round1.Get()) r->SetActive(true);
  Hide(Round2);
  hand.RememberArrows();
  hand.PutHandAtStart();
}

void Onboarding1::Start() {
  // Created may already have destroyed the node of a finished tutorial; its hand must not be
  // pressed.
  if (IsDestroying() || GetNode()->IsDestroying()) return;
  if (!IsDone()) SetOnboarding(true);
  hand.Press();
}

void Onboarding1::ShowRound2() {
  // The game controller calls this each time the hero reaches a slot, so a later drop must not
  // restart the reveal.
  if (_round2 || !_created || GetNode()->IsDestroying()) return;
  _round2 = true;
  hand.Stop();
  Hide(Round1);
  if (Node* r = Round2.Get()) r->SetActive(true);
  PlaceRound2();
  Hide(TextBackgroundHero);
  Hide(TextBackgroundEnemy);
  Hide(Arrow);
  Hide(Text2);
  _reveal.Reset(&Tweens::Sequence(GetEngine())
                     .SetTarget(this)
                     .AppendInterval(0.3f)
                     .AppendCallback([this] { Reveal(TextBackgroundHero); })
                     .AppendInterval(0.5f)
                     .AppendCallback([this] { Reveal(Arrow); })
                     .AppendInterval(0.5f)
                     .AppendCallback([this] { Reveal(TextBackgroundEnemy); })
                     .AppendInterval(0.5f)
                     .AppendCallback([this] { Reveal(Text2); })
                     .AppendInterval(1.5f)
                     .AppendCallback([this] { Finish(); }));
}

void Onboarding1::PlaceRound2() {
  Node* labels = RoomLabels.Get();
  Node* hero = Hero.Get();
  // Without a room above the hero's parent the labels stay where they were built.
  if (!labels || !hero || !hero->Parent()) return;
  if (auto* room = hero->Parent()->GetComponentInParent<RoomTower>())
    labels->SetPosition(OnboardingHandLoop::PointOf(room->GetNode()));
}

void Onboarding1::Finish() {
  SetIsDone(true);
  // Clears _holding before the node goes, so OnDestroy finds nothing left to release.
  SetOnboarding(false);
  GetNode()->Destroy();
}

void Onboarding1::SetOnboarding(bool on) {
  _holding = on;
  if (GameController* game = GameController::Instance()) game->isOnboarding = on;
}

void Onboarding1::OnDisable() { hand.StopTimer(); }

void Onboarding1::OnDestroy() {
  hand.Stop();
  if (Sequence* s = _reveal.Get()) s->Kill();
  // Taken away before round 2 ended (the level was left): the hero must not stay held.
  if (_holding) SetOnboarding(false);
}

}  // namespace kb
