/*
 * Collects callables under a mutex and runs them on whichever thread calls Drain.
 */
#include "platform/core/TaskQueue.h"

namespace kb {

void TaskQueue::Post(std::function<void()> task) {
  std::lock_guard lock(_mutex);
  _tasks.push_back(std::move(task));
}

size_t TaskQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(_mutex);
    // Tasks run after the lock is released, so they can Post without deadlock.
    batch.swap(_tasks);
  }
  for (auto& t : batch)
    if (t) t();
  return batch.size();
}

size_t TaskQueue::Pending() const {
  std::lock_guard lock(_mutex);
  return _tasks.size();
}

}  // namespace kb
