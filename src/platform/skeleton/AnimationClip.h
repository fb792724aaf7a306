#pragma once
// One animation of a skeleton: keyframed bone rotation, translation and scale, slot colour and
// attachment, and named events at times. Bone values are relative to the set-up pose (rotation and
// translation add to it, scale multiplies it); slot values replace it.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace kb {

class Skeleton;

// How a key moves on to the next one.
struct KeyCurve {
  enum class Kind { Linear, Stepped, Eased } kind = Kind::Linear;
  Ease ease = Ease::Linear;
};

struct BoneKey {
  float time = 0;
  Vec2 value;  // rotation in degrees uses x
  KeyCurve curve;
};

struct BoneTimeline {
  enum class Property { Rotate, Translate, Scale } property = Property::Rotate;
  int bone = 0;
  std::vector<BoneKey> keys;  // by time
};

struct ColorKey {
  float time = 0;
  Color color;
  KeyCurve curve;
};

struct SlotColorTimeline {
  int slot = 0;
  std::vector<ColorKey> keys;
};

struct AttachmentKey {
  float time = 0;
  std::string name;  // empty hides the slot
};

struct SlotAttachmentTimeline {
  int slot = 0;
  std::vector<AttachmentKey> keys;
};

// A named moment of an animation, with optional values for whoever listens.
struct SkeletonEvent {
  std::string name;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct AnimationClip {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<SlotColorTimeline> colors;
  std::vector<SlotAttachmentTimeline> attachments;
  std::vector<SkeletonEvent> events;  // by time

  // Poses the skeleton at `time` seconds into the animation (clamped to its keys).
  void Apply(Skeleton& skeleton, float time) const;
};

}  // namespace kb
