#pragma once
#include "platform/fx/ParticleSettings.h"

namespace kb {

// Ready-made looks for the game's effects (blood, hits, smoke, explosions, sparkles, confetti);
// adjust the fields after taking one.
class ParticlePresets {
 public:
  static ParticleSettings Blood();
  static ParticleSettings Hit();
  static ParticleSettings Smoke();
  static ParticleSettings Explosion();
  static ParticleSettings Sparkles();
  static ParticleSettings Confetti();
};

}  // namespace kb
