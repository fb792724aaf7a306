#pragma once
// Sends the game's analytics events through the analytics client: a name ("vex_...") and named
// text, integer or number parameters. Fire and forget.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kb {

class Analytics {
 public:
  using Value = std::variant<std::string, int64_t, double>;
  using Params = std::vector<std::pair<std::string, Value>>;

  static void LogEvent(const std::string& name, const Params& params = {});
  // "level_" followed by the counter + 1, read now.
  static std::string LevelName();

  // The events sent in this run, newest last (tests read them).
  struct Event {
    std::string name;
    Params params;
    std::string Text(const std::string& param) const;  // empty when absent or not text
  };
  static const std::vector<Event>& Sent();
  static bool WasSent(const std::string& name);
  static void Reset();
};

}  // namespace kb
