#pragma once
// The drawn arrows of the tutorials, filling the node's rectangle and pointing right (rotate the
// node to aim them): a train of chevrons that lengthens with the rectangle, one solid arrow, or
// the little down-pointing tail of a speech bubble.
#include <vector>

#include "platform/ui/Graphic.h"

namespace kb {

class ArrowGraphic : public Graphic {
 public:
  enum class Style { Chevrons, Solid, Tail };

  ArrowGraphic() : Graphic(false) {}

  Style style = Style::Chevrons;
  // Chevrons: their height (whatever the rectangle's), and the step from one to the next; only
  // the chevrons that fit the rectangle's width are drawn, so the train lengthens as it grows.
  float chevronHeight = 56;
  float spacing = 46;
  kb::Color outlineColor = kb::Color::Hex(0x2a1a0e);
  float outline = 6;

  void Draw(Painter& painter) override;

 private:
  void Shape(Painter& painter, const std::vector<Vec2>& points, kb::Color c) const;
};

}  // namespace kb
