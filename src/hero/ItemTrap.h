#pragma once
// A thorn or poison trap: takes its power from the hero's.
#include "hero/Item.h"
#include "platform/core/Object.h"

namespace kb {

class Label;
class ParticleSystem;
class SkeletonRenderer;

class ItemTrap : public Item {
 public:
  void Setup(const LevelUnit& data) override;
  void Collect(IUnit* affectTarget) override;

  Ref<SkeletonRenderer> skeleton;
  Ref<ParticleSystem> particle;
  Ref<Label> txtDamage;
  int32_t damage = 0;

 protected:
  void Start() override;

 private:
  void Hurt(class Player* hero);
};

}  // namespace kb
