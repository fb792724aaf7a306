#pragma once
// A chest: opened with the hero's key, it wins a CollectChest level. Opened, it stays in its room.
#include "hero/Item.h"
#include "level/IAnim.h"
#include "platform/core/Object.h"

namespace kb {

class Collider2D;
class Rigidbody2D;

class ItemChest : public Item, public IAnim {
 public:
  void Collect(IUnit* affectTarget) override;

  SkeletonRenderer* Skeleton() const override { return skeleton.Get(); }
  void PlayIdle(bool) override {}
  void PlayAttack() override {}
  void PLayMove(bool) override {}
  void PlayDead() override {}
  void PlayWin(bool isLoop) override;
  void PlayLose(bool isLoop) override;

  Ref<SkeletonRenderer> skeleton;
  Ref<Rigidbody2D> rigid;
  Ref<Collider2D> coll2D;

 protected:
  void Start() override;
};

}  // namespace kb
