#pragma once
// A five-pointed star filling its rectangle, with a dark outline (rating stars, rewards).
#include "platform/ui/Graphic.h"

namespace kb {

class StarGraphic : public Graphic {
 public:
  StarGraphic() : Graphic(true) {}
  float outline = 6;
  kb::Color outlineColor = kb::Color::Hex(0x2a1a0e);
  void Draw(Painter& painter) override;
};

}  // namespace kb
