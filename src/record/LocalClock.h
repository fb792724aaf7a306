#pragma once
// The player's local date and time, read from the injectable wall clock. Dates the player sees
// (days since the first start, the end of today, event deadlines) and the action time stamps
// all count in local time, so a change of time zone moves them.
#include <chrono>

#include "platform/core/WallClock.h"

namespace kb {

// A span of time in seconds, with a fraction; negative when the end lies before the start.
using TimeSpan = std::chrono::duration<double>;

class LocalClock {
 public:
  using TimePoint = std::chrono::local_time<std::chrono::microseconds>;

  static TimePoint Now();
  static TimePoint FromSystem(WallClock::TimePoint t);
  // Midnight at the start of t's day.
  static TimePoint StartOfDay(TimePoint t);
  static std::chrono::year_month_day Date(TimePoint t);
  static TimePoint Make(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0);
};

}  // namespace kb
