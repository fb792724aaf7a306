// The game controller's side of the onboarding and of the in-level overlays: what the hero
// reports is passed on to the level's tutorial, when it has one.
#include "flow/FighterOverlay.h"
#include "flow/GameController.h"
#include "flow/Onboarding.h"
#include "flow/Onboarding1.h"
#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

namespace kb {

void GameController::OnHeroDragTurnStarted() {
  if (Onboarding* o = Onboarding::Instance()) o->StartRound();
  WatchStranding();
}

void GameController::OnHeroMovedToSlot() {
  FollowDrop();
  if (Onboarding1* o1 = Onboarding1::Instance()) o1->ShowRound2();
  if (Onboarding* o = Onboarding::Instance()) o->EndRound();
}

// The overlay is drawn in the interface: it goes on the screen's canvas (the level label's).
void GameController::ShowFighterOverlay() {
  Label* label = levelText.Get();
  Canvas* canvas = label ? label->GetNode()->GetComponentInParent<Canvas>() : nullptr;
  if (!canvas) return;
  Node* parent = canvas->GetNode();
  if (Node* old = fighterOverlay.Get()) old->Destroy();
  FighterOverlay* overlay = FighterOverlay::Create(parent);
  fighterOverlay.Reset(overlay ? overlay->GetNode() : nullptr);
}

}  // namespace kb
