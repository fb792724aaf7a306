/*
 * Turns each event into one line of JSON and appends it to a file. The line is built before the
 * mutex is taken, so the lock covers only the shared state and the write. A failed write drops
 * that event, and the failure flag limits the log to one warning and one recovery message per
 * outage.
 */
#include "platform/telemetry/AnalyticsClient.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <mutex>

#include "platform/core/LineFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/WallClock.h"
#include "platform/json/Json.h"

namespace kb {

namespace {

std::mutex g_mutex;
std::string g_path;
LineFile g_file;
bool g_failing = false;  // the last event could not be written
int64_t g_dropped = 0;
int64_t g_count = 0;

// The caller must hold g_mutex. LogEvent uses this and not File, which would lock the same
// non-recursive mutex twice.
std::string PathLocked() {
  return g_path.empty() ? (std::filesystem::path(Paths::DataDir()) / AnalyticsClient::kFileName).string() : g_path;
}

}  // namespace

void AnalyticsClient::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  Json params = Json::Object();
  for (const auto& p : parameters) {
    if (const auto* s = std::get_if<std::string>(&p.value))
      params.Set(p.name, Json(*s));
    else if (const auto* i = std::get_if<int64_t>(&p.value))
      params.Set(p.name, Json(*i));
    else {
      double d = std::get<double>(p.value);
      params.Set(p.name, std::isfinite(d) ? Json(d) : Json());  // JSON has no NaN or infinity
    }
  }
  Json line = Json::Object();
  line.Set("t", Json(std::chrono::duration<double>(WallClock::Now().time_since_epoch()).count()));
  line.Set("name", Json(name));
  line.Set("params", params);
  const std::string text = line.Dump();

  std::lock_guard lock(g_mutex);
  const std::string path = PathLocked();
  // Counted before the write, so EventsLogged includes dropped events.
  ++g_count;
  // Written at once, so a killed run keeps them; tried again at each event after a failure.
  std::string error;
  if (!g_file.Append(path, text + '\n', &error)) {
    if (!g_failing) Log::Warn("Analytics: cannot write ", path, " (", error, "); events are dropped until it can");
    g_failing = true;
    ++g_dropped;
    return;
  }
  if (g_failing) Log::Info("Analytics: ", path, " is written again (", g_dropped, " event(s) were dropped)");
  g_failing = false;
  // The count covers one outage: three failures and then a success report 3, and the next outage
  // starts at 0.
  g_dropped = 0;
}

void AnalyticsClient::SetFile(const std::string& path) {
  std::lock_guard lock(g_mutex);
  // LogEvent works out the path anew for each event, so the change applies from the next one.
  g_path = path;
}

std::string AnalyticsClient::File() {
  std::lock_guard lock(g_mutex);
  return PathLocked();
}

int64_t AnalyticsClient::EventsLogged() {
  std::lock_guard lock(g_mutex);
  return g_count;
}

void AnalyticsClient::Reset() {
  std::lock_guard lock(g_mutex);
  g_file.Close();
  g_failing = false;
  g_dropped = 0;
  g_path.clear();
  g_count = 0;
}

}  // namespace kb
