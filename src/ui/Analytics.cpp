#include "ui/Analytics.h"

#include <algorithm>

#include "platform/telemetry/AnalyticsClient.h"
#include "record/Data.h"

namespace kb {

namespace {

std::vector<Analytics::Event> g_sent;
constexpr size_t kKeptEvents = 512;  // a long bot run must not grow this without bound

}  // namespace

void Analytics::LogEvent(const std::string& name, const Params& params) {
  std::vector<AnalyticsParameter> out;
  out.reserve(params.size());
  for (const auto& [key, value] : params) {
    if (const auto* t = std::get_if<std::string>(&value))
      out.emplace_back(key, *t);
    else if (const auto* i = std::get_if<int64_t>(&value))
      out.emplace_back(key, *i);
    else
      out.emplace_back(key, std::get<double>(value));
  }
  AnalyticsClient::LogEvent(name, out);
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
