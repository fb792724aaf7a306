/*
 * Brings remote settings into UtilsMain in a chain of steps: a delayed dependency check, then
 * defaults and a fetch, then copying the values. The check and the fetch report back through a
 * shared mailbox, which queues the work for the main thread and drops it once the controller is
 * gone. The copy runs whatever the fetch status, with a default behind each value, and only then
 * is the completion flag set.
 */
#include "services/RemoteConfigController.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <ctime>
#include <mutex>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/LocalTime.h"
#include "platform/core/Log.h"
#include "platform/core/TaskQueue.h"
#include "record/UtilsMain.h"

namespace kb {

// Hands work from the service's threads to the main thread while this controller lives.
struct RemoteConfigController::Mailbox {
  // Held while posting and while OnDestroy clears the queue pointer, so a callback on another
  // thread cannot post through a queue that was detached halfway.
  std::mutex mutex;
  TaskQueue* queue = nullptr;
  Ref<RemoteConfigController> self;

  void Post(std::function<void(RemoteConfigController&)> work) {
    std::lock_guard lock(mutex);
    if (!queue) return;
    queue->Post([self = self, work = std::move(work)] {
      // Checked again when the task runs: the controller may have been destroyed between posting
      // and running, and the work is then skipped.
      if (RemoteConfigController* c = self.Get()) work(*c);
    });
  }
};

namespace {

// Accepts only text that is one finite number from first to last character. "30000" reads as
// 30000, while "", "5 levels" and "inf" give nullopt.
std::optional<double> ParseNumber(const std::string& text) {
  double v = 0;
  const char* end = text.data() + text.size();
  auto r = std::from_chars(text.data(), end, v);
  if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string LocalTimeText(std::chrono::system_clock::time_point t) {
  std::time_t secs = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  LocalTime::Split(secs, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

}  // namespace

std::map<std::string, std::string> RemoteConfigController::Defaults() const {
  return {
      {kKeyBanner, UtilsMain::keyBanner}, {kKeyIntern, UtilsMain::keyIntern}, {kKeyReward, UtilsMain::keyReward},
      {kKeyOpen, UtilsMain::keyOpen},     {kMediation, "admob"},              {kRateLevel, "5"},
      {kTimeDisplayIntern, "30000"},
  };
}

void RemoteConfigController::Start() {
  GetEngine().DontDestroyOnLoad(GetNode());
  // The callbacks hold shared ownership of the mailbox, not of the controller, so a late answer
  // still finds a valid mutex after the controller is destroyed.
  _mailbox = std::make_shared<Mailbox>();
  _mailbox->queue = &GetEngine().Tasks();
  _mailbox->self.Reset(this);
  Invoke("CheckDependencies", kStartDelay, [this] {
    std::shared_ptr<Mailbox> box = _mailbox;
    RemoteConfigClient::CheckAndFixDependenciesAsync([box](DependencyStatus status) {
      box->Post([status](RemoteConfigController& c) { c.OnDependencies(status); });
    });
  });
}

void RemoteConfigController::OnDestroy() {
  // No mailbox exists if the controller is destroyed before Start has run.
  if (!_mailbox) return;
  std::lock_guard lock(_mailbox->mutex);
  _mailbox->queue = nullptr;
}

void RemoteConfigController::OnDependencies(DependencyStatus status) {
  if (status != DependencyStatus::Available) {
    Log::Error("Could not resolve all remote config dependencies: status ", static_cast<int>(status));
    // Ends the chain: without dependencies nothing is fetched, UtilsMain keeps its values and the
    // completion flag stays false.
    return;
  }
  RemoteConfigClient& client = RemoteConfigClient::DefaultInstance();
  // Taken before FetchComplete overwrites the keys in UtilsMain, so the built-in identifiers
  // remain as fallbacks.
  _defaults = Defaults();
  client.SetDefaultsAsync(_defaults);
  std::shared_ptr<Mailbox> box = _mailbox;
  // A cache expiration of zero: every run asks the server rather than a cached copy.
  client.FetchAsync(std::chrono::seconds(0), [box] { box->Post([](RemoteConfigController& c) { c.FetchComplete(); }); });
}

std::string RemoteConfigController::GetConfig(const std::string& name, const std::string& defaultValue) const {
  std::string value = RemoteConfigClient::DefaultInstance().GetValue(name);
  return value.empty() ? defaultValue : value;
}

void RemoteConfigController::FetchComplete() {
  RemoteConfigClient& client = RemoteConfigClient::DefaultInstance();
  const FetchInfo info = client.Info();
  switch (info.lastFetchStatus) {
    case LastFetchStatus::Success:
      client.ActivateAsync();
      Log::Info("Remote data loaded and ready (last fetch time ", LocalTimeText(info.fetchTime), ").");
      break;
    case LastFetchStatus::Failure:
      if (info.failureReason == FetchFailureReason::Throttled)
        Log::Info("Fetch throttled until ", LocalTimeText(info.throttledEndTime));
      else if (info.failureReason == FetchFailureReason::Error)
        Log::Info("Fetch failed for unknown reason");
      break;
    case LastFetchStatus::Pending:
      Log::Info("Latest Fetch call still pending.");
      break;
  }
  // Covers a call to FetchComplete that did not come through OnDependencies, where no defaults
  // have been stored yet.
  if (_defaults.empty()) _defaults = Defaults();

  UtilsMain::keyBanner = GetConfig(kKeyBanner, _defaults[kKeyBanner]);
  UtilsMain::keyIntern = GetConfig(kKeyIntern, _defaults[kKeyIntern]);
  UtilsMain::keyReward = GetConfig(kKeyReward, _defaults[kKeyReward]);
  UtilsMain::keyOpen = GetConfig(kKeyOpen, _defaults[kKeyOpen]);
  UtilsMain::vexMediation = GetConfig(kMediation, "admob");

  // A number that does not read keeps the built-in default; the rest still applies.
  const std::string rate = GetConfig(kRateLevel, "5");
  std::optional<double> r = ParseNumber(rate);
  // "5" and "5.0" both give 5, while "4.5" fails the floor test. The range is checked before the
  // cast because converting a double that does not fit an int is undefined.
  if (r && *r == std::floor(*r) && *r >= INT_MIN && *r <= INT_MAX) {
    UtilsMain::vexLevelRate = static_cast<int>(*r);
  } else {
    Log::Warn("Remote value ", kRateLevel, " \"", rate, "\" is not a whole number; keeping 5");
    UtilsMain::vexLevelRate = 5;
  }
  const std::string interval = GetConfig(kTimeDisplayIntern, "30000");
  std::optional<double> t = ParseNumber(interval);
  // Zero is accepted; a negative interval falls back to 30000 like unreadable text.
  if (t && *t >= 0) {
    UtilsMain::timeAppearInter = *t;
  } else {
    Log::Warn("Remote value ", kTimeDisplayIntern, " \"", interval, "\" is not a number of milliseconds; keeping 30000");
    UtilsMain::timeAppearInter = 30000;
  }
  // Set last, so whoever sees the flag true also finds the values above already copied.
  _isGetRemoteComplete = true;
}

}  // namespace kb
