/*
 * Holds one pose as bones and slots that run parallel to the shared data: index i here is index i
 * there. Local values are written first, by the set-up methods or by callers through Bones and
 * Slots; UpdateWorldTransform has to run after that, or the world matrices still show the earlier
 * pose. A slot keeps both its attachment name and the pointer resolved from it, so the name can be
 * looked up again under another skin.
 */
#include "platform/skeleton/Skeleton.h"

namespace kb {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
  // Null data becomes empty data, so the other methods can dereference _data without a check; such
  // a skeleton has no bones and no slots.
  if (!_data) _data = std::make_shared<SkeletonData>();
  _bones.resize(_data->Bones().size());
  _slots.resize(_data->Slots().size());
  SetToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
  int i = _data->FindBone(name);
  return i < 0 ? nullptr : &_bones[i];
}

Slot* Skeleton::FindSlot(std::string_view name) {
  int i = _data->FindSlot(name);
  return i < 0 ? nullptr : &_slots[i];
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  const auto& bones = _data->Bones();
  for (size_t i = 0; i < bones.size(); ++i) {
    const BoneData& d = bones[i];
    Bone& b = _bones[i];
    b.x = d.x;
    b.y = d.y;
    b.rotation = d.rotation;
    b.scaleX = d.scaleX;
    b.scaleY = d.scaleY;
  }
}

void Skeleton::SetSlotsToSetupPose() {
  const auto& slots = _data->Slots();
  for (size_t i = 0; i < slots.size(); ++i) {
    _slots[i].color = slots[i].color;
    _slots[i].attachmentName = slots[i].attachment;
    _slots[i].attachment = ResolveAttachment(int(i), slots[i].attachment);
  }
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
  _skin = std::move(skin);
  for (size_t i = 0; i < _slots.size(); ++i)
    _slots[i].attachment = ResolveAttachment(int(i), _slots[i].attachmentName);
}

void Skeleton::SetAttachment(int slot, std::string_view name) {
  if (slot < 0 || slot >= int(_slots.size())) return;
  Slot& s = _slots[slot];
  // The pointer already fits this name, because SetSkin resolves every slot again when the skin
  // changes.
  if (s.attachmentName == name) return;
  s.attachmentName = std::string(name);
  s.attachment = ResolveAttachment(slot, name);
}

// A name the current skin lacks falls through to the default skin, so a skin need only hold the
// attachments it changes.
const Attachment* Skeleton::ResolveAttachment(int slot, std::string_view name) const {
  if (name.empty()) return nullptr;
  if (_skin)
    if (const Attachment* a = _skin->GetAttachment(slot, name)) return a;
  if (const Skin* fallback = _data->DefaultSkin()) return fallback->GetAttachment(slot, name);
  return nullptr;
}

void Skeleton::UpdateWorldTransform() {
  const auto& bones = _data->Bones();
  // Parents come before their children, so one forward pass finds each parent's world matrix
  // already updated.
  for (size_t i = 0; i < bones.size(); ++i) {
    Bone& b = _bones[i];
    Affine local = Affine::TRS({b.x, b.y}, b.rotation, {b.scaleX, b.scaleY});
    b.world = bones[i].parent >= 0 ? _bones[bones[i].parent].world * local : local;
  }
}

}  // namespace kb
