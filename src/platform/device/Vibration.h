#pragma once
// The device's vibration. The desktop has none: a pulse is logged and counted, and Pulsed lets
// the game show something in its place (a small camera shake).
#include "platform/core/Signal.h"

namespace kb {

class Vibration {
 public:
  static void Initialize();
  static bool IsInitialized();
  // One short pulse. Whether the player wants vibration is the caller's question.
  static void Pulse();
  static int PulseCount();
  static Signal<>& Pulsed();
  static void Reset();
};

}  // namespace kb
