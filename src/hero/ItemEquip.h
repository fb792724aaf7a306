#pragma once
// A weapon: adds its power to the hero's, and a blade or sword becomes what he fights with.
#include <memory>
#include <string>

#include "hero/Item.h"
#include "platform/core/Object.h"

namespace kb {

class Image;
class Label;
class SkeletonData;

class ItemEquip : public Item {
 public:
  void Setup(const LevelUnit& data) override;
  void Collect(IUnit* affectTarget) override;
  void AddJumpAnimation();
  std::shared_ptr<const SkeletonData> SkeletonDataAsset() const { return skeletonDataAsset; }

  std::shared_ptr<const SkeletonData> skeletonDataAsset;
  std::string itemSwordSkin;
  Ref<Image> render;
  Ref<Label> txtDamage;
  int32_t damage = 0;

 protected:
  void Start() override;
};

}  // namespace kb
