#pragma once
// What the screens have sent to the analytics service in this run, for tests and the bot. The
// events themselves are built and sent by GameAnalytics, one helper per event.
#include <string>
#include <vector>

#include "services/GameAnalytics.h"

namespace kb {

class Analytics {
 public:
  using Event = GameAnalytics::Event;

  // "level_" followed by the counter + 1, read now.
  static std::string LevelName() { return GameAnalytics::LevelName(); }
  static const std::vector<Event>& Sent() { return GameAnalytics::Sent(); }
  static bool WasSent(const std::string& name);
  static void Reset() { GameAnalytics::ResetSent(); }
};

}  // namespace kb
