/*
 * Loads skeletons by name into a process-wide cache, if wanted on background threads, and builds
 * the placeholder figure. A request goes from Load through LoadNow to ReadFile, which parses the
 * file and hands its root to SkeletonDataReader; the result is then shared from the cache.
 * Prefetch runs LoadNow on another thread and leaves a future for Load to wait on. One mutex
 * guards both maps and is released before a file is read or a read is waited for. Placeholder
 * clips have a mutex of their own, because the const lookup FindAnimation creates them.
 */
#include "platform/skeleton/SkeletonData.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <deque>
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
  // std::less<> lets find and count take a string_view without building a string first.
  std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> loaded;
  // Reads started by Prefetch, still running or not yet collected.
  std::map<std::string, std::shared_future<void>, std::less<>> pending;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

// "npc/guard_2" passes; "", "/guard" and "a.b" do not. The cast is needed because isalnum is
// undefined for negative char values.
bool SafeName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/')) return false;
  return name.front() != '/';
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view name) {
  Cache& cache = TheCache();
  // Copied out of the map so the wait happens without the lock: the background read needs the same
  // mutex to store its result, and waiting while holding it would deadlock.
  std::shared_future<void> reading;
  {
    std::lock_guard lock(cache.mutex);
    if (auto it = cache.loaded.find(name); it != cache.loaded.end()) return it->second;
    if (auto it = cache.pending.find(name); it != cache.pending.end()) reading = it->second;
  }
  if (reading.valid()) {
    reading.wait();  // the background read stores its result (or fails, and we read again below)
    std::lock_guard lock(cache.mutex);
    // The finished read is collected whether it worked or not, so after a failure Prefetch can
    // start a new one for this name.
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
  // An empty path skips the read and leaves error empty, which the message below reports as a
  // missing assets folder.
  std::shared_ptr<SkeletonData> data = path.empty() ? nullptr : ReadFile(path, &error);
  if (!data) {
    Log::WarnOnce("skeleton-load:" + std::string(name),
                  "Cannot load skeleton '" + std::string(name) + "': " + (error.empty() ? "no assets folder" : error) +
                      "; a character that uses it is drawn as a placeholder figure");
    return nullptr;
  }
  // Replaces the name the reader took from the file, so Name() matches the cache key.
  data->_name = std::string(name);
  std::lock_guard lock(cache.mutex);
  // Two threads may have read the same name at once. emplace keeps the first result, and returning
  // the stored one gives both callers the same instance.
  auto [it, added] = cache.loaded.emplace(std::string(name), std::move(data));
  return it->second;
}

void SkeletonData::Prefetch(std::string_view name) {
  Cache& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  // A read that has ended but was not collected by Load still counts as pending, so a failed one
  // is not repeated here.
  if (cache.loaded.count(name) || cache.pending.count(name)) return;
  const std::string key(name);
  // The lambda owns a copy of the name, since the caller's string_view may be gone before the
  // thread runs. LoadNow can store its result only once this method has released the lock.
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
    // The futures are taken out under the lock and waited for without it, since the reads need it
    // to finish.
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
  // Dumped and parsed again so that SkeletonDataReader handles a single kind of document.
  auto doc = CompactJson::Parse(json.Dump(), &why);
  if (!doc) {
    if (error) *error = source + ": " + why;
    return nullptr;
  }
  return SkeletonDataReader(source).Read(doc->Root(), error);
}

void SkeletonData::ClearCache() {
  // Waiting first keeps a read under way from putting its result back after the clear. Skeletons
  // still held elsewhere live on through their shared_ptr.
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

struct SkeletonData::PlaceholderClips {
  std::mutex mutex;
  std::deque<AnimationClip> clips;  // a deque keeps the clips where they are as it grows
};

namespace {
std::mutex g_placeholderRuleMutex;
SkeletonData::PlaceholderEvents g_placeholderRule;
}  // namespace

void SkeletonData::SetPlaceholderEvents(PlaceholderEvents rule) {
  std::lock_guard lock(g_placeholderRuleMutex);
  g_placeholderRule = std::move(rule);
}

std::shared_ptr<const SkeletonData> SkeletonData::Placeholder(std::string_view name) {
  auto data = std::make_shared<SkeletonData>();
  data->_name = std::string(name);
  data->_bones.push_back(BoneData{"root"});
  // Both slots hang on bone 0, the root. Their order gives the indices 0 and 1 used by
  // SetAttachment below.
  data->_slots.push_back(SlotData{"body", 0, Color(), "body"});
  data->_slots.push_back(SlotData{"head", 0, Color(), "head"});
  auto skin = std::make_shared<Skin>("default");
  auto body = std::make_shared<Attachment>();
  body->name = "body";
  SkeletonShape torso;
  torso.kind = SkeletonShape::Kind::Rect;
  torso.rect = Rect(-0.22f, 0, 0.44f, 0.8f);
  torso.radius = 0.12f;
  torso.color = Color::Hex(0x6f7a8c);
  body->shapes.push_back(torso);
  auto head = std::make_shared<Attachment>();
  head->name = "head";
  SkeletonShape face;
  face.kind = SkeletonShape::Kind::Circle;
  face.center = {0, 1.05f};
  face.radius = 0.24f;
  face.color = Color::Hex(0xc3c9d3);
  head->shapes.push_back(face);
  skin->SetAttachment(0, "body", body);
  skin->SetAttachment(1, "head", head);
  data->_defaultSkin = skin;
  data->_skins.push_back(skin);
  data->_placeholderClips = std::make_shared<PlaceholderClips>();
  return data;
}

// Looks through the animations that were read, then, for a placeholder alone, the clips made so
// far, and makes the clip if neither has it. Other skeletons give null for an unknown name.
const AnimationClip* SkeletonData::FindAnimation(std::string_view name) const {
  for (const AnimationClip& a : _animations)
    if (a.name == name) return &a;
  if (!_placeholderClips) return nullptr;
  // Held from the search to the push_back, so two threads asking for the same new name get one
  // clip.
  std::lock_guard lock(_placeholderClips->mutex);
  for (const AnimationClip& a : _placeholderClips->clips)
    if (a.name == name) return &a;
  AnimationClip clip;
  clip.name = std::string(name);
  clip.duration = kPlaceholderSeconds;
  // A small bob, so the figure is seen to play.
  BoneTimeline bob;
  bob.property = BoneTimeline::Property::Translate;
  // Up 0.06 units at 0.3 s and back at 0.6 s; it ends where it began, so a loop has no jump. The
  // timeline's bone stays at 0, the root.
  bob.keys = {{0, {0, 0}, {}}, {kPlaceholderSeconds / 2, {0, 0.06f}, {}}, {kPlaceholderSeconds, {0, 0}, {}}};
  clip.bones.push_back(std::move(bob));
  {
    std::lock_guard ruleLock(g_placeholderRuleMutex);
    // The rule runs with both mutexes held, so it must not call SetPlaceholderEvents or look up an
    // animation of this same placeholder.
    if (g_placeholderRule) clip.events = g_placeholderRule(name, kPlaceholderSeconds);
  }
  // The rule may return its events in any order, but a clip keeps them by time.
  std::sort(clip.events.begin(), clip.events.end(),
            [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
  _placeholderClips->clips.push_back(std::move(clip));
  return &_placeholderClips->clips.back();
}

}  // namespace kb
