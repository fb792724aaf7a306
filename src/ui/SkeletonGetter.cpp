/*
 * Looks up skeleton data by the stored asset name and copies out its skin and animation names.
 * Both lists load through SkeletonDataAsset and are built anew on each call.
 */
#include "ui/SkeletonGetter.h"

#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/Skin.h"

namespace kb {

std::shared_ptr<const SkeletonData> SkeletonGetter::SkeletonDataAsset() const {
  // An empty name gives null without trying to load, and the lists then come back empty.
  return skeletonDataAsset.empty() ? nullptr : SkeletonData::Load(skeletonDataAsset);
}

std::vector<std::string> SkeletonGetter::SkinNames() const {
  std::vector<std::string> out;
  if (auto data = SkeletonDataAsset())
    for (const auto& skin : data->Skins()) out.push_back(skin->Name());
  return out;
}

std::vector<std::string> SkeletonGetter::AnimationNames() const {
  std::vector<std::string> out;
  if (auto data = SkeletonDataAsset())
    for (const auto& clip : data->Animations()) out.push_back(clip.name);
  return out;
}

}  // namespace kb
