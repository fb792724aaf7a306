#pragma once
// The analytics service client: fire-and-forget events with named text, integer and double
// parameters. On the desktop each event is one JSON line appended to analytics.jsonl in the
// data folder: {"t":<seconds since 1970>,"name":"...","params":{...}} with the parameters in
// the order given. Safe to call from any thread.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace kb {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;

  AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
  AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
  AnalyticsParameter(std::string n, int64_t v) : name(std::move(n)), value(v) {}
  AnalyticsParameter(std::string n, int v) : name(std::move(n)), value(static_cast<int64_t>(v)) {}
  AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}
};

class AnalyticsClient {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  static void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {});
  // The file the events go to: Paths::DataDir()/analytics.jsonl unless set (empty restores it).
  static void SetFile(const std::string& path);
  static std::string File();
  static int64_t EventsLogged();
  // Closes the file and forgets the path (between tests).
  static void Reset();
};

}  // namespace kb
