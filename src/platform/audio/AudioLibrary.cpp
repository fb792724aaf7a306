/*
 * Maps names to clips in one process-wide table under a lock. Lookups and registrations first add
 * the built-in sounds, once, as makers; Find runs a maker on the first request and keeps its clip,
 * so later callers share it. Reset empties the table.
 */
#include "platform/audio/AudioLibrary.h"

#include <map>
#include <mutex>

#include "platform/audio/BuiltInSounds.h"
#include "platform/core/Log.h"

namespace kb {
namespace {

struct Entry {
  AudioLibrary::Maker maker;
  std::shared_ptr<const AudioClip> clip;
};

struct State {
  std::recursive_mutex mutex;  // a maker may look up other clips
  // std::less<> lets find take a string_view without building a string.
  std::map<std::string, Entry, std::less<>> entries;
  bool builtIns = false;
};

State& S() {
  static State s;
  return s;
}

void EnsureBuiltIns(State& s) {
  if (s.builtIns) return;
  s.builtIns = true;
  for (const std::string& name : BuiltInSounds::Names())
    if (!s.entries.count(name)) s.entries[name].maker = [name] { return BuiltInSounds::Make(name); };
}

}  // namespace

std::shared_ptr<const AudioClip> AudioLibrary::Find(std::string_view name) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  EnsureBuiltIns(s);
  auto it = s.entries.find(name);
  if (it == s.entries.end()) {
    Log::WarnOnce("audio-clip:" + std::string(name), "No audio clip named '" + std::string(name) + "'");
    return nullptr;
  }
  Entry& e = it->second;
  // Runs under the lock. A maker that registers other clips leaves e valid, as map entries do not
  // move.
  if (!e.clip && e.maker) e.clip = std::make_shared<const AudioClip>(e.maker());
  return e.clip;
}

bool AudioLibrary::Has(std::string_view name) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  EnsureBuiltIns(s);
  return s.entries.find(name) != s.entries.end();
}

void AudioLibrary::Register(std::shared_ptr<const AudioClip> clip) {
  if (!clip) return;
  State& s = S();
  std::lock_guard lock(s.mutex);
  EnsureBuiltIns(s);
  // Copied before the move below empties clip.
  std::string name = clip->Name();
  s.entries[name] = {nullptr, std::move(clip)};
}

void AudioLibrary::Register(const std::string& name, Maker maker) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  EnsureBuiltIns(s);
  // Drops any clip already made under the name; callers holding the old one keep it alive.
  s.entries[name] = {std::move(maker), nullptr};
}

std::vector<std::string> AudioLibrary::Names() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  EnsureBuiltIns(s);
  std::vector<std::string> out;
  for (const auto& [name, entry] : s.entries) out.push_back(name);
  return out;
}

void AudioLibrary::Reset() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.entries.clear();
  s.builtIns = false;
}

}  // namespace kb
