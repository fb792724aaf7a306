/*
 * Lays out its hand loop on the first enabling, presses at Start, stops when disabled or
 * destroyed.
 */
#include "flow/OnboardingHand.h"

namespace kb {

void OnboardingHand::OnEnable() {
  if (_created) return;
  _created = true;
  hand.RememberArrows();
}

void OnboardingHand::Start() { hand.Press(); }

void OnboardingHand::OnDisable() { hand.Stop(); }

void OnboardingHand::OnDestroy() { hand.Stop(); }

}  // namespace kb
