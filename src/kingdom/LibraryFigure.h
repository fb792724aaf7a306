#pragma once
// Draws a library character in one of its places (the library's large view, an entry's avatar, the
// information popup): its picture when it has one, else its skeleton, else a question mark. A
// character that has neither picture nor skeleton is logged, once per character and place.
#include <string>

#include "kingdom/LibraryData.h"
#include "platform/core/Object.h"

namespace kb {

class Image;
class Node;
class SkeletonGraphic;

struct LibraryView {
  Ref<SkeletonGraphic> skeleton;
  Ref<Image> image;
  Ref<Node> placeholder;
};

struct LibraryPlacement {
  Vec3 offset, scale{1, 1, 1}, rotation;
  bool flipX = false;
};

class LibraryFigure {
 public:
  enum class Shown { Image, Skeleton, Placeholder };
  static Shown Show(const LibraryView& view, const LibraryData& data, const LibraryPlacement& place, const char* where);
  // Whether the picture file is there.
  static bool HasPicture(const std::string& picture);
  // Forgets which characters were logged (tests).
  static void ResetLogged();
};

}  // namespace kb
