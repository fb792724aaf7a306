/*
 * Combines an optional override with the command line's offline flag, and signals when
 * SetReachable changes the resulting answer.
 */
#include "platform/device/NetworkReachability.h"

#include "platform/core/CommandLine.h"

namespace kb {
namespace {
std::optional<bool> g_setting;
Signal<bool>& ChangedSignal() {
  static Signal<bool> s;
  return s;
}
}  // namespace

bool NetworkReachability::IsReachable() { return g_setting.value_or(!CommandLine::Current().offline); }

void NetworkReachability::SetReachable(bool reachable) {
  // Compares the effective answer, not the stored one: SetReachable(true) while already online
  // stores the setting but emits nothing.
  bool before = IsReachable();
  g_setting = reachable;
  if (before != reachable) ChangedSignal().Emit(reachable);
}

Signal<bool>& NetworkReachability::Changed() { return ChangedSignal(); }

void NetworkReachability::Reset() { g_setting.reset(); }

}  // namespace kb
