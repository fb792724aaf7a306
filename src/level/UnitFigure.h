#pragma once
// A placeholder figure for a unit or item until its skeleton exists: a friendly shape and colour
// per class, drawn in the node's rectangle (feet at the bottom). Tinted by the graphic's colour.
#include <string>

#include "platform/ui/Graphic.h"

namespace kb {

class UnitFigure : public Graphic {
 public:
  UnitFigure() : Graphic(false) {}

  std::string className;
  bool flip = false;  // face left (enemies face the hero, who comes from the left)

  void Draw(Painter& painter) override;
};

}  // namespace kb
