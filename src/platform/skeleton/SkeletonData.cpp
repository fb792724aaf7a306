#include "platform/skeleton/SkeletonData.h"

#include <cctype>
#include <chrono>
#include <future>
#include <map>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/json/CompactJson.h"
#include "platform/json/Json.h"
#include "platform/skeleton/SkeletonDataReader.h"

namespace kb {
namespace {

struct Cache {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> loaded;
  // Reads started by Prefetch, still running or not yet collected.
  std::map<std::string, std::shared_future<void>, std::less<>> pending;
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
  std::shared_future<void> reading;
  {
    std::lock_guard lock(cache.mutex);
    if (auto it = cache.loaded.find(name); it != cache.loaded.end()) return it->second;
    if (auto it = cache.pending.find(name); it != cache.pending.end()) reading = it->second;
  }
  if (reading.valid()) {
    reading.wait();  // the background read stores its result (or fails, and we read again below)
    std::lock_guard lock(cache.mutex);
    cache.pending.erase(std::string(name));
    if (auto it = cache.loaded.find(name); it != cache.loaded.end()) return it->second;
  }
  return LoadNow(name);
}

std::shared_ptr<const SkeletonData> SkeletonData::LoadNow(std::string_view name) {
  Cache& cache = TheCache();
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

void SkeletonData::Prefetch(std::string_view name) {
  Cache& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  if (cache.loaded.count(name) || cache.pending.count(name)) return;
  const std::string key(name);
  cache.pending[key] = std::async(std::launch::async, [key] { LoadNow(key); }).share();
}

std::shared_ptr<const SkeletonData> SkeletonData::IfLoaded(std::string_view name) {
  Cache& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  auto it = cache.loaded.find(name);
  return it == cache.loaded.end() ? nullptr : it->second;
}

bool SkeletonData::IsReading(std::string_view name) {
  Cache& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  auto it = cache.pending.find(name);
  return it != cache.pending.end() && it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void SkeletonData::WaitForPrefetches() {
  std::map<std::string, std::shared_future<void>, std::less<>> pending;
  {
    std::lock_guard lock(TheCache().mutex);
    pending.swap(TheCache().pending);
  }
  for (auto& [name, reading] : pending) reading.wait();
}

std::shared_ptr<SkeletonData> SkeletonData::ReadFile(const std::string& path, std::string* error) {
  std::string why;
  auto doc = CompactJson::ReadFile(path, &why);
  if (!doc || doc->Root().IsNull()) {
    if (error) *error = why.empty() ? path + ": empty file" : why;
    return nullptr;
  }
  return SkeletonDataReader(path).Read(doc->Root(), error);
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const Json& json, const std::string& source, std::string* error) {
  std::string why;
  auto doc = CompactJson::Parse(json.Dump(), &why);
  if (!doc) {
    if (error) *error = source + ": " + why;
    return nullptr;
  }
  return SkeletonDataReader(source).Read(doc->Root(), error);
}

void SkeletonData::ClearCache() {
  WaitForPrefetches();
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
