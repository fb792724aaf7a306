#include "platform/telemetry/AnalyticsClient.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/core/FileRotation.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/WallClock.h"
#include "platform/json/Json.h"

namespace kb {

namespace {

std::mutex g_mutex;
std::string g_path;
std::ofstream g_out;
std::string g_openPath;
int64_t g_count = 0;
uint64_t g_size = 0;  // bytes in the open file, for its rotation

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
  if (!g_out.is_open() || g_openPath != path) {
    g_out.close();
    g_out.clear();
    g_out.open(path, std::ios::app);
    g_openPath = path;
    g_size = FileRotation::SizeOf(path);
    if (!g_out) Log::WarnOnce("analytics-file", "Analytics: cannot write " + path + "; events are dropped");
  }
  ++g_count;
  FileRotation::RotateWhenFull(g_out, path, g_size);
  if (g_out) {
    g_out << text << '\n' << std::flush;  // flushed per event, so a killed run keeps them
    g_size += text.size() + 1;
  }
}

void AnalyticsClient::SetFile(const std::string& path) {
  std::lock_guard lock(g_mutex);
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
  g_out.close();
  g_out.clear();
  g_openPath.clear();
  g_path.clear();
  g_count = 0;
}

}  // namespace kb
