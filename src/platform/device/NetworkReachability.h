#pragma once
// Whether the network can be reached. On the desktop this is a setting: reachable unless the
// game was started with --offline or something switched it off (tests, a debug menu).
#include <optional>

#include "platform/core/Signal.h"

namespace kb {

class NetworkReachability {
 public:
  static bool IsReachable();
  static void SetReachable(bool reachable);
  // Raised with the new state when it changes.
  static Signal<bool>& Changed();
  // Back to what the command line says.
  static void Reset();
};

}  // namespace kb
