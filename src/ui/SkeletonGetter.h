#pragma once
// Names the skeleton data of its object, so tools can list that skeleton's skins and animations.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace kb {

class SkeletonData;

class SkeletonGetter : public Component {
 public:
  std::string skeletonDataAsset;  // a skeleton of assets/skeletons

  std::shared_ptr<const SkeletonData> SkeletonDataAsset() const;
  std::vector<std::string> SkinNames() const;
  std::vector<std::string> AnimationNames() const;
};

}  // namespace kb
