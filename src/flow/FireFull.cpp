/*
 * Sets up a particle emitter at the bottom centre of a parent and plays it on request. Create only
 * configures the fire and stores the emitter reference that Show later uses.
 */
#include "flow/FireFull.h"

#include "platform/core/Node.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace kb {

void FireFull::Show() {
  if (ParticleSystem* fx = Fx.Get()) fx->Play();
}

FireFull* FireFull::Create(Node* parent) {
  RectTransform* rect = UiFactory::CreateRect(parent, "FireFull", {10, 10});
  rect->SetAnchors({0.5f, 0}, {0.5f, 0});
  // The emitter's disc lies mostly below the screen: only its rising flames show.
  rect->SetAnchoredPosition({0, -420});
  auto* fx = rect->GetNode()->AddComponent<ParticleSystem>();
  ParticleSettings& s = fx->Settings();
  s.burstCount = 60;
  s.rateOverTime = 220;
  s.duration = 2.5f;
  // Leaves headroom: 220 a second living at most 1.3 s is about 286, plus the burst of 60.
  s.maxParticles = 900;
  s.emitRadius = 620;
  s.lifetimeMin = 0.6f, s.lifetimeMax = 1.3f;
  s.speedMin = 420, s.speedMax = 900;
  s.angle = 90, s.spread = 24;
  s.sizeMin = 40, s.sizeMax = 110;
  s.endSize = 0.2f;
  s.worldSpace = false;
  s.palette = {Color::Hex(0xffd23f), Color::Hex(0xff8c1a), Color::Hex(0xf0461e)};
  s.startTint = Color(1, 1, 1, 0.95f);
  // Zero alpha at the end lets flames fade out instead of popping away.
  s.endTint = Color(1, 0.3f, 0.1f, 0);
  auto* fire = rect->GetNode()->AddComponent<FireFull>();
  fire->Fx.Reset(fx);
  return fire;
}

}  // namespace kb
