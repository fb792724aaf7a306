#include "platform/skeleton/AnimationClip.h"

#include <algorithm>

#include "platform/skeleton/Skeleton.h"

namespace kb {
namespace {

// Index of the last key at or before t (0 when t is before the first key).
template <class Key>
size_t KeyAt(const std::vector<Key>& keys, float t) {
  auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
  return it == keys.begin() ? 0 : size_t(it - keys.begin()) - 1;
}

// Progress from key i to the next at time t, shaped by key i's curve.
template <class Key>
float Between(const std::vector<Key>& keys, size_t i, float t) {
  const Key& a = keys[i];
  const Key& b = keys[i + 1];
  if (a.curve.kind == KeyCurve::Kind::Stepped || b.time <= a.time) return 0;
  float f = Clamp01((t - a.time) / (b.time - a.time));
  return a.curve.kind == KeyCurve::Kind::Eased ? EaseValue(a.curve.ease, f) : f;
}

Vec2 Sample(const std::vector<BoneKey>& keys, float t) {
  size_t i = KeyAt(keys, t);
  if (i + 1 >= keys.size() || t <= keys[i].time) return keys[i].value;
  return Vec2::Lerp(keys[i].value, keys[i + 1].value, Between(keys, i, t));
}

Color Sample(const std::vector<ColorKey>& keys, float t) {
  size_t i = KeyAt(keys, t);
  if (i + 1 >= keys.size() || t <= keys[i].time) return keys[i].color;
  return Color::Lerp(keys[i].color, keys[i + 1].color, Between(keys, i, t));
}

}  // namespace

void AnimationClip::Apply(Skeleton& skeleton, float time) const {
  auto& bones = skeleton.Bones();
  const auto& setup = skeleton.Data().Bones();
  for (const BoneTimeline& tl : this->bones) {
    if (tl.keys.empty() || tl.bone < 0 || tl.bone >= int(bones.size())) continue;
    Vec2 v = Sample(tl.keys, time);
    Bone& b = bones[tl.bone];
    const BoneData& d = setup[tl.bone];
    switch (tl.property) {
      case BoneTimeline::Property::Rotate: b.rotation = d.rotation + v.x; break;
      case BoneTimeline::Property::Translate:
        b.x = d.x + v.x;
        b.y = d.y + v.y;
        break;
      case BoneTimeline::Property::Scale:
        b.scaleX = d.scaleX * v.x;
        b.scaleY = d.scaleY * v.y;
        break;
    }
  }
  auto& slots = skeleton.Slots();
  for (const SlotColorTimeline& tl : colors) {
    if (tl.keys.empty() || tl.slot < 0 || tl.slot >= int(slots.size())) continue;
    slots[tl.slot].color = Sample(tl.keys, time);
  }
  for (const SlotAttachmentTimeline& tl : attachments) {
    if (tl.keys.empty()) continue;
    // Attachments switch at their key; before the first key the slot keeps what it shows.
    if (time < tl.keys.front().time) continue;
    skeleton.SetAttachment(tl.slot, tl.keys[KeyAt(tl.keys, time)].name);
  }
}

}  // namespace kb
