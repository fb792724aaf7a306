#pragma once
// The wall clock the game reads for dates and time stamps. Tests and the bot replace it.
#include <chrono>
#include <functional>

namespace kb {

class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  static TimePoint Now();
  // Replace the source of Now(); an empty function restores the system clock.
  static void SetSource(std::function<TimePoint()> source);
  // Convenience for tests: a fixed moment that Advance() moves.
  static void SetFixed(TimePoint t);
  static void Advance(std::chrono::seconds by);
  static void Reset();
};

}  // namespace kb
