#pragma once
// One queued toast message and how long it stays on screen.
#include <string>

namespace kb {

struct AToast {
  std::string msg;
  float time = 0;  // seconds on screen
};

}  // namespace kb
