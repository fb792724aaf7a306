#pragma once
// One-shot delayed tasks on game time, hosted by a scene component (they end with it).
#include <functional>

#include "platform/core/Object.h"

namespace kb {

class Component;

class Timer {
 public:
  using Task = std::function<void()>;
  // The component that hosted the last scheduled task.
  static inline Ref<Component> behaviour;
  // Runs `task` once after `delay` seconds of game time; there is no cancelling.
  static void Schedule(Component* _behaviour, float delay, Task task);
  static void Reset() { behaviour.Reset(); }
};

}  // namespace kb
