#pragma once
// What happens to the popup on top when another popup is shown over it.
#include <cstdint>

namespace kb {

enum class ShowAction : int32_t {
  DoNothing = 0,       // stays open underneath
  DismissCurrent = 1,  // is closed and leaves the stack
  PauseCurrent = 2,    // is hidden but stays in the stack
};

}  // namespace kb
