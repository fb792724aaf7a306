/*
 * Steps through a level's hint nodes one at a time. The first OnEnable hides them, StartRound
 * shows the current one, and EndRound hides it and moves on or finishes. _holding remembers that
 * this component set the controller's flag, so OnDestroy can clear it if a round is cut short.
 */
#include "flow/Onboarding.h"

#include "flow/GameController.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Node.h"
#include "record/Data.h"

namespace kb {

bool Onboarding::IsDone() { return Data::IsUnlocked(Data::OnboardingKey(Data::CurrentLevel())); }
void Onboarding::SetIsDone(bool done) { Data::SetIsUnlocked(Data::OnboardingKey(Data::CurrentLevel()), done); }

void Onboarding::OnEnable() {
  // OnEnable runs again on every reactivation, and a second Created would hide the round being
  // shown.
  if (!_created) Created();
}

void Onboarding::Created() {
  _created = true;
  // With no round there is nothing to show, and nothing may hold the hero.
  if (IsDone() || Rounds.empty()) {
    GetNode()->Destroy();
    return;
  }
  for (const Ref<Node>& r : Rounds)
    if (Node* n = r.Get()) n->SetActive(false);
}

void Onboarding::Start() {
  if (!Gone()) StartRound();
}

// Guards the unchecked Rounds[indexRound] accesses and turns away calls that come while the node
// is being destroyed.
bool Onboarding::Gone() const {
  return !_created || GetNode()->IsDestroying() || indexRound < 0 || indexRound >= static_cast<int>(Rounds.size());
}

void Onboarding::StartRound() {
  if (Gone()) return;
  if (!IsDone()) SetOnboarding(true);
  const LocalAdNetwork* ads = GetEngine().FindSystem<LocalAdNetwork>();
  _roundWaits = ads && ads->IsShowingAd();
  if (_roundWaits) return;
  if (Node* n = Rounds[indexRound].Get()) n->SetActive(true);
}

void Onboarding::Update() {
  // Tries again each frame until the ad has closed.
  if (_roundWaits) StartRound();
}

void Onboarding::EndRound() {
  if (Gone()) return;
  _roundWaits = false;
  SetOnboarding(false);
  if (Node* n = Rounds[indexRound].Get()) n->SetActive(false);
  ++indexRound;
  if (indexRound >= static_cast<int>(Rounds.size())) {
    SetIsDone(true);
    GetNode()->Destroy();
  }
}

void Onboarding::SetOnboarding(bool on) {
  _holding = on;
  if (GameController* game = GameController::Instance()) game->isOnboarding = on;
}

void Onboarding::OnDestroy() {
  if (_holding) SetOnboarding(false);
}

}  // namespace kb
