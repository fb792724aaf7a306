#pragma once
// The remote-configuration service client: defaults, fetch, activate, values as text.
// On the desktop the "server" is a JSON object of key -> value in remote_config.json in the data
// folder (or the file named by KEEPBREAKER_REMOTE_CONFIG); activated values are kept in
// remote_config_active.json so a later run starts from them, as the service keeps them on a
// phone. Asynchronous operations run on a worker thread and call back there.
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kb {

enum class DependencyStatus { Available = 0, UnavailableDisabled = 1, UnavailableMissing = 3, UnavailableOther = 7 };
enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

struct FetchInfo {
  using TimePoint = std::chrono::system_clock::time_point;
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason failureReason = FetchFailureReason::Invalid;
  TimePoint throttledEndTime{};
  TimePoint fetchTime{};
};

class RemoteConfigClient {
 public:
  static constexpr const char* kFileName = "remote_config.json";
  static constexpr const char* kActiveFileName = "remote_config_active.json";
  static constexpr const char* kEnvironment = "KEEPBREAKER_REMOTE_CONFIG";

  // Checks the service's platform dependencies; the status arrives on a worker thread.
  static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
  // The application's instance (created on first use, reading the values activated before).
  static RemoteConfigClient& DefaultInstance();

  void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done = {});
  // Fetches the server's values unless the last fetch is younger than cacheExpiration.
  void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void()> done);
  FetchInfo Info() const;
  // Makes the fetched values the active ones.
  void ActivateAsync(std::function<void(bool changed)> done = {});
  // The active value, else the default, else the empty text.
  std::string GetValue(const std::string& key) const;
  bool HasValue(const std::string& key) const;

  // Tests: what the dependency check reports; wait for every asynchronous operation; forget all.
  static void SetDependencyStatus(DependencyStatus status);
  static void WaitIdle();
  static void Reset();

 private:
  RemoteConfigClient();
  static void RunAsync(std::function<void()> work);
  static std::string ServerFile();
  static std::string ActiveFile();

  mutable std::mutex _mutex;
  std::map<std::string, std::string> _defaults, _fetched, _active;
  bool _hasFetched = false;
  FetchInfo _info;
};

}  // namespace kb
