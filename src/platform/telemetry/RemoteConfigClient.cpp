/*
 * Serves text values from three maps: defaults, fetched and active. A fetch reads the server file
 * on a worker thread into the fetched map, activation copies that over the active map and saves
 * it, and lookups try the active map before the defaults, so fetched values stay invisible until
 * activated. The maps and the fetch info are guarded by _mutex, the list of workers by a lock of
 * its own. Callbacks run without _mutex held, so they may read values or start more work.
 */
#include "platform/telemetry/RemoteConfigClient.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/WallClock.h"
#include "platform/device/NetworkReachability.h"
#include "platform/json/Json.h"

namespace kb {

namespace {

std::mutex g_threadsMutex;
std::vector<std::thread> g_threads;
DependencyStatus g_dependencyStatus = DependencyStatus::Available;
std::unique_ptr<RemoteConfigClient> g_instance;

// Joins whatever work is still running when the program ends (declared after what it uses).
struct JoinAtExit {
  // Statics are destroyed in reverse order, so this runs before g_instance and g_threads go;
  // destroying a std::thread that is still joinable would terminate the program.
  ~JoinAtExit() { RemoteConfigClient::WaitIdle(); }
} g_joinAtExit;

// Every value reads as text, the way the service hands it over.
std::map<std::string, std::string> ValuesOf(const Json& object) {
  std::map<std::string, std::string> out;
  for (const std::string& key : object.Keys()) {
    Json v = object.Get(key);
    // A string is taken without its quotes, anything else as its JSON text, so true becomes
    // "true".
    out[key] = v.IsString() ? v.AsString() : v.Dump();
  }
  return out;
}

// On failure out is left as it was and error is never empty.
bool ReadValues(const std::string& path, std::map<std::string, std::string>& out, std::string& error) {
  Json file = Json::ReadFile(path, &error);
  if (!file.IsObject()) {
    if (error.empty()) error = path + " is not a JSON object";
    return false;
  }
  out = ValuesOf(file);
  return true;
}

}  // namespace

RemoteConfigClient::RemoteConfigClient() {
  std::error_code ec;
  const std::string path = ActiveFile();
  // With the error_code a failed check counts as no file instead of throwing.
  if (std::filesystem::exists(path, ec)) {
    std::string error;
    if (!ReadValues(path, _active, error)) Log::Warn("Remote config: activated values not read (", error, ")");
  }
}

std::string RemoteConfigClient::ServerFile() {
  if (const char* env = std::getenv(kEnvironment); env && *env) return env;
  return (std::filesystem::path(Paths::DataDir()) / kFileName).string();
}

std::string RemoteConfigClient::ActiveFile() {
  return (std::filesystem::path(Paths::DataDir()) / kActiveFileName).string();
}

// Each operation gets its own thread, so operations can overlap and finish in any order. Finished
// threads stay in the list until WaitIdle joins them.
void RemoteConfigClient::RunAsync(std::function<void()> work) {
  std::lock_guard lock(g_threadsMutex);
  g_threads.emplace_back(std::move(work));
}

void RemoteConfigClient::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  DependencyStatus status = g_dependencyStatus;
  RunAsync([status, done = std::move(done)] {
    if (done) done(status);
  });
}

RemoteConfigClient& RemoteConfigClient::DefaultInstance() {
  static std::mutex m;
  std::lock_guard lock(m);
  // The constructor is private, which rules out std::make_unique.
  if (!g_instance) g_instance.reset(new RemoteConfigClient());
  return *g_instance;
}

void RemoteConfigClient::SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done) {
  {
    std::lock_guard lock(_mutex);
    _defaults = std::move(defaults);
  }
  RunAsync([done = std::move(done)] {
    if (done) done();
  });
}

void RemoteConfigClient::FetchAsync(std::chrono::seconds cacheExpiration, std::function<void()> done) {
  const bool online = NetworkReachability::IsReachable();
  const std::string path = ServerFile();
  const auto now = WallClock::Now();
  {
    std::lock_guard lock(_mutex);
    if (_hasFetched && _info.lastFetchStatus == LastFetchStatus::Success && now - _info.fetchTime < cacheExpiration) {
      // This takes g_threadsMutex while _mutex is held; keep that order, as taking them the other
      // way round elsewhere could deadlock.
      RunAsync([done = std::move(done)] {
        if (done) done();
      });
      return;
    }
    _info.lastFetchStatus = LastFetchStatus::Pending;
  }
  RunAsync([this, online, path, now, done = std::move(done)] {
    std::map<std::string, std::string> values;
    std::string error;
    std::error_code ec;
    // A missing file leaves ok true and values empty, so activating that fetch drops the earlier
    // active values and the defaults show through.
    bool ok = online;
    if (!online) error = "no network";
    // No file means the server has nothing beyond the defaults.
    else if (std::filesystem::exists(path, ec))
      ok = ReadValues(path, values, error);
    if (!ok) Log::Warn("Remote config: fetch failed (", error, ")");
    {
      std::lock_guard lock(_mutex);
      _info.lastFetchStatus = ok ? LastFetchStatus::Success : LastFetchStatus::Failure;
      _info.failureReason = ok ? FetchFailureReason::Invalid : FetchFailureReason::Error;
      // A failed fetch keeps the values and time of the last good one.
      if (ok) {
        _info.fetchTime = now;
        _fetched = std::move(values);
        _hasFetched = true;
      }
    }
    if (done) done();
  });
}

FetchInfo RemoteConfigClient::Info() const {
  std::lock_guard lock(_mutex);
  return _info;
}

void RemoteConfigClient::ActivateAsync(std::function<void(bool)> done) {
  bool changed = false;
  {
    std::lock_guard lock(_mutex);
    if (_hasFetched) {
      // Compared before the copy, which makes the two equal.
      changed = _active != _fetched;
      _active = _fetched;
      _hasFetched = false;
      Json out = Json::Object();
      for (const auto& [k, v] : _active) out.Set(k, Json(v));
      std::string error;
      if (changed && !out.WriteFile(ActiveFile(), 2, &error))
        Log::Warn("Remote config: activated values not saved (", error, ")");
    }
  }
  RunAsync([changed, done = std::move(done)] {
    if (done) done(changed);
  });
}

std::string RemoteConfigClient::GetValue(const std::string& key) const {
  std::lock_guard lock(_mutex);
  if (auto it = _active.find(key); it != _active.end()) return it->second;
  if (auto it = _defaults.find(key); it != _defaults.end()) return it->second;
  return {};
}

// Tells a key that holds empty text from a missing one, which GetValue answers alike.
bool RemoteConfigClient::HasValue(const std::string& key) const {
  std::lock_guard lock(_mutex);
  return _active.count(key) || _defaults.count(key);
}

void RemoteConfigClient::SetDependencyStatus(DependencyStatus status) { g_dependencyStatus = status; }

void RemoteConfigClient::WaitIdle() {
  // Work may start more work, so join until nothing is left.
  for (;;) {
    std::vector<std::thread> threads;
    {
      std::lock_guard lock(g_threadsMutex);
      // Swapped out so that the joins run without the lock; a worker calling RunAsync would
      // otherwise wait for it while being waited for. A worker must not call WaitIdle itself, as
      // it would join its own thread.
      threads.swap(g_threads);
    }
    if (threads.empty()) return;
    for (auto& t : threads) t.join();
  }
}

void RemoteConfigClient::Reset() {
  WaitIdle();
  g_dependencyStatus = DependencyStatus::Available;
  // Workers hold a plain pointer to the instance, hence the wait first. References from
  // DefaultInstance are invalid after this.
  g_instance.reset();
}

}  // namespace kb
