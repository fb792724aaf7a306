#pragma once
// A full-screen fire: flames rising from the bottom edge of the screen when shown.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace kb {

class ParticleSystem;

class FireFull : public Component {
 public:
  Ref<ParticleSystem> Fx;

  void Show();

  // The standard fire along the bottom of `parent` (a screen canvas or a full-screen rectangle).
  static FireFull* Create(Node* parent);
};

}  // namespace kb
