#pragma once
// The standard parts of a thing built from a level file: its look on the child "View", its
// collider on "Body", its label on "Power".
#include "platform/core/Node.h"

namespace kb {

class Collider2D;
class Label;
class Player;
class IUnit;

class ItemParts {
 public:
  static Label* PowerLabel(Node* node);
  static Collider2D* Body(Node* node);
  static Node* View(Node* node);
  // The hero, when affectTarget is him.
  static Player* Hero(IUnit* affectTarget);
  // A gentle up-and-down bob of the look, started after a random delay of up to half a second.
  static void StartWavy(Node* node);
};

}  // namespace kb
