#pragma once
// Turns the JSON of a skeleton file into SkeletonData. Every problem is logged with the file and
// the place in it; a bad part is skipped, a file without usable bones is refused.
#include <memory>
#include <string>

#include "platform/json/CompactJson.h"
#include "platform/skeleton/SkeletonData.h"

namespace kb {

// Skeleton files are large and read once: they are walked as compact documents.
using JsonValue = CompactJson::Value;

class SkeletonDataReader {
 public:
  explicit SkeletonDataReader(std::string source) : _source(std::move(source)) {}
  std::shared_ptr<SkeletonData> Read(const JsonValue& root, std::string* error);

 private:
  void Warn(const std::string& where, const std::string& what) const;
  float Number(const JsonValue& obj, const char* key, float fallback, const std::string& where) const;
  Color ReadColor(const JsonValue& value, const std::string& where) const;
  KeyCurve ReadCurve(const JsonValue& key, const std::string& where) const;
  bool ReadBones(const JsonValue& bones, std::string* error);
  void ReadSlots(const JsonValue& slots);
  void ReadSkins(const JsonValue& skins);
  std::shared_ptr<Attachment> ReadAttachment(const std::string& name, const JsonValue& value, const std::string& where) const;
  bool ReadShape(const JsonValue& value, const std::string& where, SkeletonShape* out) const;
  void ReadAnimation(const std::string& name, const JsonValue& value);
  void ReadBoneTimelines(const JsonValue& bones, AnimationClip& clip, const std::string& where, float* last);
  void ReadSlotTimelines(const JsonValue& slots, AnimationClip& clip, const std::string& where, float* last);

  std::string _source;
  float _scale = 1;
  std::shared_ptr<SkeletonData> _data;
};

}  // namespace kb
