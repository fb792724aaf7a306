#pragma once
// Work handed to the main thread. Any thread may Post; the engine runs the tasks at step 6 of
// the frame, in the order they were posted.
#include <functional>
#include <mutex>
#include <vector>

namespace kb {

class TaskQueue {
 public:
  void Post(std::function<void()> task);
  // Runs every task posted before the call; tasks posted while running wait for the next drain.
  size_t Drain();
  size_t Pending() const;

 private:
  mutable std::mutex _mutex;
  std::vector<std::function<void()>> _tasks;
};

}  // namespace kb
