#pragma once
// The stored moment of the last spin, which both prize wheels share: a spin on either restarts
// both cooldowns. It is written when a spin starts, so a spin cut short by closing the game is
// still counted.
#include <optional>
#include <string>

#include "record/LocalClock.h"

namespace kb {

class LuckySpinDatas {
 public:
  static std::string LuckySpinTimeStart();
  static void SetLuckySpinTimeStart(const std::string& v);
  // The stored moment, none when empty or unreadable (the wheel is then free).
  static std::optional<LocalClock::TimePoint> SpinMoment();
  static void StoreSpinMoment(LocalClock::TimePoint t);

  // Whole seconds until a wheel with this cooldown is free again (0 when free). A stored moment
  // in the future (the clock was put back) waits one cooldown from now at most.
  static int SecondsRemaining(int cooldownSeconds);
};

}  // namespace kb
