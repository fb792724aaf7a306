#include "platform/core/WallClock.h"

#include <mutex>

namespace kb {
namespace {
std::mutex g_mutex;
std::function<WallClock::TimePoint()> g_source;
WallClock::TimePoint g_fixed;
}  // namespace

WallClock::TimePoint WallClock::Now() {
  std::lock_guard lock(g_mutex);
  return g_source ? g_source() : std::chrono::system_clock::now();
}

void WallClock::SetSource(std::function<TimePoint()> source) {
  std::lock_guard lock(g_mutex);
  g_source = std::move(source);
}

void WallClock::SetFixed(TimePoint t) {
  std::lock_guard lock(g_mutex);
  g_fixed = t;
  g_source = [] { return g_fixed; };
}

void WallClock::Advance(std::chrono::seconds by) {
  std::lock_guard lock(g_mutex);
  g_fixed += by;
}

void WallClock::Reset() { SetSource(nullptr); }

}  // namespace kb
