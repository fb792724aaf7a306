#pragma once
// Shared, read-only skeleton data: bones with their set-up pose, slots, skins of vector
// attachments, animations and events. Read from assets/skeletons/NAME.json (docs/skeletons.md
// describes the format); one instance per file is shared by every character that uses it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/skeleton/AnimationClip.h"
#include "platform/skeleton/Skin.h"

namespace kb {

class Json;

struct BoneData {
  std::string name;
  int parent = -1;  // index of the parent bone, always before this one; -1 for a root
  float x = 0, y = 0;
  float rotation = 0;  // degrees, counter-clockwise
  float scaleX = 1, scaleY = 1;
  float length = 0;    // for authoring tools; not drawn
};

struct SlotData {
  std::string name;
  int bone = 0;
  Color color;
  std::string attachment;  // shown in the set-up pose; empty for none
};

class SkeletonData {
 public:
  // The skeleton of assets/skeletons/NAME.json, read once and cached; null (and one log line) when
  // the file is missing or unusable.
  // Waits for a read that Prefetch started.
  static std::shared_ptr<const SkeletonData> Load(std::string_view name);
  // Starts reading a skeleton on a thread of its own, so a large file is ready by the time it is
  // wanted; Load then waits for it.
  static void Prefetch(std::string_view name);
  // The skeleton if it has been read already; never reads and never waits.
  static std::shared_ptr<const SkeletonData> IfLoaded(std::string_view name);
  // True while a read that Prefetch started is still under way.
  static bool IsReading(std::string_view name);
  // Waits for every read Prefetch started (before the process ends).
  static void WaitForPrefetches();
  // Reads a file; null and a reason naming the file and the place in it on failure.
  static std::shared_ptr<SkeletonData> ReadFile(const std::string& path, std::string* error = nullptr);
  // Builds from parsed JSON; `source` names it in messages. Bad parts are skipped with a log line.
  static std::shared_ptr<SkeletonData> FromJson(const Json& json, const std::string& source, std::string* error = nullptr);
  static void ClearCache();

  // A plain figure (a body and a head) for a character whose skeleton cannot be read. It has
  // every animation it is asked for, kPlaceholderSeconds long, carrying the events the game's
  // rule gives that animation, so the character plays on as with its real skeleton.
  static std::shared_ptr<const SkeletonData> Placeholder(std::string_view name);
  static constexpr float kPlaceholderSeconds = 0.6f;
  using PlaceholderEvents = std::function<std::vector<SkeletonEvent>(std::string_view animation, float duration)>;
  static void SetPlaceholderEvents(PlaceholderEvents rule);
  bool IsPlaceholder() const { return _placeholderClips != nullptr; }

  const std::string& Name() const { return _name; }
  const std::vector<BoneData>& Bones() const { return _bones; }
  const std::vector<SlotData>& Slots() const { return _slots; }
  const std::vector<std::shared_ptr<const Skin>>& Skins() const { return _skins; }
  const std::vector<AnimationClip>& Animations() const { return _animations; }

  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  // The skin every lookup falls back to ("default"); may be null.
  const Skin* DefaultSkin() const { return _defaultSkin.get(); }
  std::shared_ptr<const Skin> FindSkin(std::string_view name) const;
  const AnimationClip* FindAnimation(std::string_view name) const;

 private:
  static std::shared_ptr<const SkeletonData> LoadNow(std::string_view name);
  friend class SkeletonDataReader;
  std::string _name;
  std::vector<BoneData> _bones;
  std::vector<SlotData> _slots;
  std::vector<std::shared_ptr<const Skin>> _skins;
  std::shared_ptr<const Skin> _defaultSkin;
  std::vector<AnimationClip> _animations;
  struct PlaceholderClips;
  std::shared_ptr<PlaceholderClips> _placeholderClips;  // made as they are asked for
};

}  // namespace kb
