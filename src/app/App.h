#pragma once
// Boot and main loop of the executable.
#include "platform/core/CommandLine.h"

namespace kb {

class App {
 public:
  // Returns the process exit code.
  static int Run(const CommandLine& cl);
};

}  // namespace kb
