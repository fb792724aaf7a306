#pragma once
// Turns the JSON of a skeleton file into SkeletonData. Every problem is logged with the file and
// the place in it; a bad part is skipped, a file without usable bones is refused.
#include <memory>
#include <string>

#include "platform/json/Json.h"
#include "platform/skeleton/SkeletonData.h"

namespace kb {

class SkeletonDataReader {
 public:
  explicit SkeletonDataReader(std::string source) : _source(std::move(source)) {}
  std::shared_ptr<SkeletonData> Read(const Json& root, std::string* error);

 private:
  void Warn(const std::string& where, const std::string& what) const;
  float Number(const Json& obj, const char* key, float fallback, const std::string& where) const;
  Color ReadColor(const Json& value, const std::string& where) const;
  KeyCurve ReadCurve(const Json& key, const std::string& where) const;
  bool ReadBones(const Json& bones, std::string* error);
  void ReadSlots(const Json& slots);
  void ReadSkins(const Json& skins);
  std::shared_ptr<Attachment> ReadAttachment(const std::string& name, const Json& value, const std::string& where) const;
  bool ReadShape(const Json& value, const std::string& where, SkeletonShape* out) const;
  void ReadAnimation(const std::string& name, const Json& value);
  void ReadBoneTimelines(const Json& bones, AnimationClip& clip, const std::string& where, float* last);
  void ReadSlotTimelines(const Json& slots, AnimationClip& clip, const std::string& where, float* last);

  std::string _source;
  float _scale = 1;
  std::shared_ptr<SkeletonData> _data;
};

}  // namespace kb
