#pragma once
// The span of local time in which a live event runs: its buttons show, its tokens appear.
#include <string>

#include "record/LocalClock.h"

namespace kb {

struct EventWindow {
  LocalClock::TimePoint start{};
  LocalClock::TimePoint end{};

  bool IsRunning(LocalClock::TimePoint now) const { return now >= start && now < end; }
  bool IsRunning() const { return IsRunning(LocalClock::Now()); }
  // From now to the end; negative once it has passed.
  TimeSpan TimeToEnd() const { return end - LocalClock::Now(); }
};

}  // namespace kb
