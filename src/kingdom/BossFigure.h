#pragma once
// A boss as the book and its description card show it: the boss's own skeleton in the interface,
// scaled to a given height, dressed in the level's skins and idling.
#include <string>
#include <vector>

namespace kb {

class SkeletonGraphic;

class BossFigure {
 public:
  // Puts the skeleton on the figure and sizes it so the boss stands `height` interface pixels
  // tall; false (and a log line) when the skeleton cannot be read.
  static bool SetBoss(SkeletonGraphic* figure, const std::string& skeleton, float height);
  // Composes the figure's skin from the head skins and the body skin (the game's own dressing).
  static void Dress(SkeletonGraphic* figure, const std::vector<std::string>& headNames, const std::string& currentSkin);
  // Loops the first idle clip the skeleton has.
  static void Idle(SkeletonGraphic* figure);
};

}  // namespace kb
