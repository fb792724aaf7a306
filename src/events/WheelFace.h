#pragma once
// The face of a prize wheel: eight wedges in two alternating colours inside a gold rim. Wedge i is
// centred at 67.5 - 45 i degrees (counter-clockwise from the right), where the slot items stand.
#include "platform/ui/Graphic.h"

namespace kb {

class Label;
class Node;

class WheelFace : public Graphic {
 public:
  WheelFace() : Graphic(true) {}
  kb::Color colorA = kb::Color::Hex(0xe8534a);
  kb::Color colorB = kb::Color::Hex(0xfff4df);
  kb::Color rim = kb::Color::Hex(0xffc83d);
  kb::Color outline = kb::Color::Hex(0x2a1a0e);

  // The centre angle of slot i, in degrees.
  static float SlotAngle(int i) { return 67.5f - 45.0f * static_cast<float>(i); }
  // The node of slot `index` on the circle of radius `radian` on `wheel`, its top facing outwards;
  // both wheels' items stand on one.
  static Node* SlotNode(Node* wheel, int index, float radian);
  // The prize's number under the slot's picture.
  static Label* SlotCaption(Node* slot);

  void Draw(Painter& painter) override;
};

}  // namespace kb
