#pragma once
// The overlay that announces a fight: a shade over the screen, a figure that grows in and plays
// "Idle" once, a burst of particles, and then everything fades out and the overlay destroys
// itself, duration x 2.75 seconds after it began. It changes nothing in the game.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"

namespace kb {

class Image;
class ParticleSystem;
class SkeletonGraphic;

class FighterOverlay : public Component {
 public:
  Ref<Image> image;
  Ref<SkeletonGraphic> skeletonGraphic;
  float duration = 1;
  Ease ease = Ease::OutCubic;
  Ref<ParticleSystem> particle;

  // The game's overlay: a full-screen shade with the hero's figure, as a child of `parent` (a
  // screen canvas or any interface rectangle).
  static FighterOverlay* Create(Node* parent);

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void Grown();
};

}  // namespace kb
