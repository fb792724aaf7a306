#include "platform/core/FirstFrameSignal.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/core/Log.h"

namespace kb {

FirstFrameSignal::~FirstFrameSignal() {
  if (_fd >= 0) close(_fd);
}

bool FirstFrameSignal::Take(int fd, std::string* error) {
  struct stat st {};
  if (fd < 0 || fstat(fd, &st) != 0) {
    if (error) *error = "--first-frame-fd " + std::to_string(fd) + " is no open descriptor";
    return false;
  }
  if (!S_ISFIFO(st.st_mode)) {
    if (error) *error = "--first-frame-fd " + std::to_string(fd) + " is no pipe";
    return false;
  }
  fcntl(fd, F_SETFD, FD_CLOEXEC);  // not handed on to a browser the game starts
  _fd = fd;
  return true;
}

void FirstFrameSignal::Send() {
  if (_fd < 0) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const std::string line =
      "first_frame_ns=" + std::to_string(int64_t(now.tv_sec) * 1000000000 + now.tv_nsec) + "\n";
  // The reader may be gone (it gave up waiting); that must not end the game, so SIGPIPE is held
  // back for the write and taken off again if it came.
  sigset_t pipeSignal, before;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
  if (write(_fd, line.data(), line.size()) < 0) {
    const int err = errno;
    if (err == EPIPE) {
      const timespec none{};
      sigtimedwait(&pipeSignal, nullptr, &none);
    }
    Log::Warn("Cannot report the first frame: ", std::strerror(err));
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  close(_fd);
  _fd = -1;
}

}  // namespace kb
