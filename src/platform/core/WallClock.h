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
  // The system clock moved by `offset`, as if the device's clock had been set so.
  static void SetOffset(std::chrono::seconds offset);
  // Boot: KEEPBREAKER_CLOCK_OFFSET, whole seconds (negative: back), moves the clock of a whole
  // run, to try date changes between runs. A value that is not such a number is logged and ignored.
  static void ApplyEnvironment();
  static constexpr const char* kOffsetVariable = "KEEPBREAKER_CLOCK_OFFSET";
  static void Reset();
};

}  // namespace kb
