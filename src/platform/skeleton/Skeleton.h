#pragma once
// One posable instance of skeleton data: the bones' current local values and world transforms
// (in skeleton space) and the slots' current colour and attachment, under the current skin.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/skeleton/SkeletonData.h"

namespace kb {

struct Bone {
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  Affine world;  // bone space to skeleton space, valid after UpdateWorldTransform
};

struct Slot {
  Color color;
  std::string attachmentName;
  const Attachment* attachment = nullptr;  // resolved through the skin
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& Data() const { return *_data; }
  const std::shared_ptr<const SkeletonData>& DataPtr() const { return _data; }
  std::vector<Bone>& Bones() { return _bones; }
  const std::vector<Bone>& Bones() const { return _bones; }
  std::vector<Slot>& Slots() { return _slots; }
  const std::vector<Slot>& Slots() const { return _slots; }
  Bone* FindBone(std::string_view name);
  Slot* FindSlot(std::string_view name);

  void SetToSetupPose();
  void SetBonesToSetupPose();
  // Colours and attachments back to the set-up pose, resolved through the current skin.
  void SetSlotsToSetupPose();

  // The skin asked first; null leaves only the default skin. Slots keep their attachment names and
  // show what the new skin has under them.
  void SetSkin(std::shared_ptr<const Skin> skin);
  const Skin* GetSkin() const { return _skin.get(); }
  // Shows the named attachment in a slot (empty: nothing).
  void SetAttachment(int slot, std::string_view name);
  const Attachment* ResolveAttachment(int slot, std::string_view name) const;

  void UpdateWorldTransform();

 private:
  std::shared_ptr<const SkeletonData> _data;
  std::shared_ptr<const Skin> _skin;
  std::vector<Bone> _bones;
  std::vector<Slot> _slots;
};

}  // namespace kb
