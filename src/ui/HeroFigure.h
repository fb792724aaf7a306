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
  // Reads the hero skeleton first if the figure has none yet (waiting for a background read).
  static void Play(SkeletonGraphic* hero, const std::string& animation, bool loop, const std::string& skin = {});
  // The same without waiting: while the skeleton is still being read the figure stays empty and
  // starts on the first frame after it is ready (the loading screen must not wait for it).
  static void PlayWhenLoaded(SkeletonGraphic* hero, const std::string& animation, bool loop);
};

}  // namespace kb
