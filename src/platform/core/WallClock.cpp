/*
 * Answers Now from a replaceable source, or from the system clock when none is set. Fixed time,
 * offset and reset all work by swapping that source under one mutex.
 */
#include "platform/core/WallClock.h"

#include <charconv>
#include <cstdlib>
#include <mutex>
#include <string_view>

#include "platform/core/Log.h"

namespace kb {
namespace {
std::mutex g_mutex;
std::function<WallClock::TimePoint()> g_source;
WallClock::TimePoint g_fixed;
}  // namespace

WallClock::TimePoint WallClock::Now() {
  std::lock_guard lock(g_mutex);
  // The source is called with the mutex held, so it must not call back into WallClock.
  return g_source ? g_source() : std::chrono::system_clock::now();
}

void WallClock::SetSource(std::function<TimePoint()> source) {
  std::lock_guard lock(g_mutex);
  g_source = std::move(source);
}

void WallClock::SetFixed(TimePoint t) {
  std::lock_guard lock(g_mutex);
  g_fixed = t;
  // Reads g_fixed at each call instead of capturing t, which is what lets Advance move the time.
  g_source = [] { return g_fixed; };
}

void WallClock::Advance(std::chrono::seconds by) {
  std::lock_guard lock(g_mutex);
  g_fixed += by;
}

void WallClock::SetOffset(std::chrono::seconds offset) {
  SetSource([offset] { return std::chrono::system_clock::now() + offset; });
}

void WallClock::ApplyEnvironment() {
  const char* value = std::getenv(kOffsetVariable);
  if (!value || !*value) return;
  const std::string_view text(value);
  // Within a century either way, so the moved clock stays far inside its range.
  constexpr long long kMost = 100LL * 366 * 86400;
  long long seconds = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // from_chars stops at the first character it can't use: "90s" leaves end before the s and is
  // refused, while "-86400" moves the clock back a day.
  if (ec != std::errc{} || end != text.data() + text.size() || seconds < -kMost || seconds > kMost) {
    Log::Warn(kOffsetVariable, "=\"", text, "\" is not a whole number of seconds within a century; the clock is not moved");
    return;
  }
  SetOffset(std::chrono::seconds{seconds});
  Log::Info("The wall clock is moved by ", seconds, " s (", kOffsetVariable, ")");
}

void WallClock::Reset() { SetSource(nullptr); }

}  // namespace kb
