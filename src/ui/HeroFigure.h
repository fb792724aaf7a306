#pragma once
// The hero as the screens show him (win and lose popups, the loading overlay, the gift): the hero
// skeleton in the interface, wearing the chosen (or given) skin and playing one animation.
#include <string>

#include "platform/core/Math.h"

namespace kb {

class Node;
class SkeletonGraphic;

class HeroFigure {
 public:
  // `height` in interface pixels; the figure's feet are at the node.
  static SkeletonGraphic* Create(Node* parent, const std::string& name, float height, Vec2 anchoredPosition);
  // Dresses the figure in a skin of the hero catalogue (the worn one when empty) and plays `animation`.
  static void Play(SkeletonGraphic* hero, const std::string& animation, bool loop, const std::string& skin = {});
};

}  // namespace kb
