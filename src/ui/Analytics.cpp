#include "ui/Analytics.h"

#include <algorithm>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/json/Json.h"
#include "record/Data.h"

namespace kb {

namespace {

std::vector<Analytics::Event> g_sent;
constexpr size_t kKeptEvents = 512;  // a long bot run must not grow this without bound

}  // namespace

void Analytics::LogEvent(const std::string& name, const Params& params) {
  Json line = Json::Object();
  line.Set("event", name);
  Json p = Json::Object();
  for (const auto& [key, value] : params) {
    if (const auto* s = std::get_if<std::string>(&value))
      p.Set(key, *s);
    else if (const auto* i = std::get_if<int64_t>(&value))
      p.Set(key, *i);
    else
      p.Set(key, std::get<double>(value));
  }
  line.Set("params", p);
  std::ofstream out(Paths::DataDir() + "/analytics.jsonl", std::ios::app);
  if (out) out << line.Dump() << '\n';
  if (!out) Log::WarnOnce("analytics.jsonl", "Analytics events cannot be written to the data folder");

  if (g_sent.size() >= kKeptEvents) g_sent.erase(g_sent.begin(), g_sent.begin() + kKeptEvents / 2);
  g_sent.push_back({name, params});
}

std::string Analytics::LevelName() { return "level_" + std::to_string(Data::CurrentLevel() + 1); }

std::string Analytics::Event::Text(const std::string& param) const {
  for (const auto& [key, value] : params)
    if (key == param)
      if (const auto* s = std::get_if<std::string>(&value)) return *s;
  return {};
}

const std::vector<Analytics::Event>& Analytics::Sent() { return g_sent; }

bool Analytics::WasSent(const std::string& name) {
  return std::any_of(g_sent.begin(), g_sent.end(), [&](const Event& e) { return e.name == name; });
}

void Analytics::Reset() { g_sent.clear(); }

}  // namespace kb
