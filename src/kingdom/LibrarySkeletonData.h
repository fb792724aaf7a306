#pragma once
// How a library character's skeleton is shown: the idle clip it loops and the skin it wears.
#include <string>

namespace kb {

struct LibrarySkeletonData {
  std::string Idle = "Idle";
  std::string SkinName = "default";
};

}  // namespace kb
