#include "platform/skeleton/SkeletonData.h"

#include <cctype>
#include <map>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/json/Json.h"
#include "platform/skeleton/SkeletonDataReader.h"

namespace kb {
namespace {

struct Cache {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> loaded;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

bool SafeName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/')) return false;
  return name.front() != '/';
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view name) {
  Cache& cache = TheCache();
  {
    std::lock_guard lock(cache.mutex);
    if (auto it = cache.loaded.find(name); it != cache.loaded.end()) return it->second;
  }
  if (!SafeName(name)) {
    Log::WarnOnce("skeleton-name:" + std::string(name), "Skeleton name '" + std::string(name) +
                                                            "' is not a plain name (letters, digits, _ - /)");
    return nullptr;
  }
  std::string path = Paths::Asset("skeletons/" + std::string(name) + ".json");
  std::string error;
  std::shared_ptr<SkeletonData> data = path.empty() ? nullptr : ReadFile(path, &error);
  if (!data) {
    Log::WarnOnce("skeleton-load:" + std::string(name),
                  "Cannot load skeleton '" + std::string(name) + "': " + (error.empty() ? "no assets folder" : error));
    return nullptr;
  }
  data->_name = std::string(name);
  std::lock_guard lock(cache.mutex);
  auto [it, added] = cache.loaded.emplace(std::string(name), std::move(data));
  return it->second;
}

std::shared_ptr<SkeletonData> SkeletonData::ReadFile(const std::string& path, std::string* error) {
  std::string why;
  Json json = Json::ReadFile(path, &why);
  if (json.IsNull()) {
    if (error) *error = why.empty() ? path + ": empty file" : why;
    return nullptr;
  }
  return FromJson(json, path, error);
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const Json& json, const std::string& source, std::string* error) {
  return SkeletonDataReader(source).Read(json, error);
}

void SkeletonData::ClearCache() {
  std::lock_guard lock(TheCache().mutex);
  TheCache().loaded.clear();
}

int SkeletonData::FindBone(std::string_view name) const {
  for (size_t i = 0; i < _bones.size(); ++i)
    if (_bones[i].name == name) return int(i);
  return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
  for (size_t i = 0; i < _slots.size(); ++i)
    if (_slots[i].name == name) return int(i);
  return -1;
}

std::shared_ptr<const Skin> SkeletonData::FindSkin(std::string_view name) const {
  for (const auto& s : _skins)
    if (s->Name() == name) return s;
  return nullptr;
}

const AnimationClip* SkeletonData::FindAnimation(std::string_view name) const {
  for (const AnimationClip& a : _animations)
    if (a.name == name) return &a;
  return nullptr;
}

}  // namespace kb
