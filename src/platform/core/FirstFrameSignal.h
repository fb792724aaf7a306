#pragma once
// Tells a waiting program (the start-up benchmark) when the first frame is presented: one line,
// "first_frame_ns=" and the monotonic clock's time in nanoseconds, written down a pipe it handed
// over (--first-frame-fd), which is then closed.
#include <string>

namespace kb {

class FirstFrameSignal {
 public:
  FirstFrameSignal() = default;
  FirstFrameSignal(const FirstFrameSignal&) = delete;
  FirstFrameSignal& operator=(const FirstFrameSignal&) = delete;
  ~FirstFrameSignal();

  // Takes the pipe at descriptor fd. Anything but a pipe is refused, with the reason in *error:
  // a number that names the game's own files (the store, the log) must never be written to.
  bool Take(int fd, std::string* error);
  // Writes the line and closes the pipe; does nothing without one or after the first call.
  void Send();

 private:
  int _fd = -1;
};

}  // namespace kb
