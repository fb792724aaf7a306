#pragma once
// A round face whose mouth follows `mood`, from 1 (sad) to 5 (beaming): the rate popup's emoji.
#include "platform/ui/Graphic.h"

namespace kb {

class FaceGraphic : public Graphic {
 public:
  FaceGraphic() : Graphic(false) {}
  int mood = 3;
  void Draw(Painter& painter) override;
};

}  // namespace kb
