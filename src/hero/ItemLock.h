#pragma once
// The lock of a level. It never counts for the search or the rooms (it is Invalid from its first
// frame); its presence changes the chest's win delay and keeps the key off the hero's look.
#include "hero/Item.h"
#include "level/IAnim.h"
#include "platform/core/Object.h"

namespace kb {

class ItemLock : public Item, public IAnim {
 public:
  void Collect(IUnit*) override {}

  SkeletonRenderer* Skeleton() const override { return skeleton.Get(); }
  void PlayIdle(bool) override {}
  void PlayAttack() override {}
  void PLayMove(bool) override {}
  void PlayDead() override {}
  void PlayWin(bool isLoop) override;
  void PlayLose(bool isLoop) override;
  Node* LockPosition() const { return lockPosition.Get() ? lockPosition.Get() : GetNode(); }

  Ref<SkeletonRenderer> skeleton;
  Ref<Node> lockPosition;

 protected:
  void Start() override;
};

}  // namespace kb
