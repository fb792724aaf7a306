#pragma once
// The small figures of the skin screens: the hero or the princess skeleton in the interface,
// standing idle in one skin of its catalogue. Hero skins are heads over the default body; a
// princess skin is her whole look.
#include <string>

#include "level/EUnitType.h"
#include "platform/core/Math.h"

namespace kb {

class Node;
class SkeletonGraphic;

class SkinFigure {
 public:
  // `height` in interface pixels; the figure's feet are at the node.
  static SkeletonGraphic* Create(Node* parent, const std::string& name, EUnitType type, float height, Vec2 anchoredPosition);
  // Puts the skin on the figure (reading the skeleton first if it has none yet) and lets it idle.
  static void Dress(SkeletonGraphic* figure, EUnitType type, const std::string& skinName);
};

}  // namespace kb
