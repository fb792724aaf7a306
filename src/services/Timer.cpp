#include "services/Timer.h"

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace kb {

void Timer::Schedule(Component* _behaviour, float delay, Task task) {
  if (!_behaviour || _behaviour->IsDestroying()) {
    Log::Warn("Timer: no live component to host a task; dropped");
    return;
  }
  behaviour.Reset(_behaviour);
  // Every task gets its own name so that tasks scheduled together all run.
  static uint64_t next = 0;
  _behaviour->Invoke("Timer#" + std::to_string(++next), delay, std::move(task));
}

}  // namespace kb
