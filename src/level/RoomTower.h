#pragma once
// A room of a tower: knows the units and items standing in it, answers the room questions of the
// hero's logic, shows the highlight while the dragged hero is over it, and anchors its units on
// the floor. Built by LevelBuilder (or grown from the room template by Tower::AddSlot).
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

namespace kb {

class BoxCollider2D;
class Collider2D;
class Image;
class IUnit;
class RectTransform;
class Unit;

class RoomTower : public Component {
 public:
  Ref<Collider2D> floor;           // tagged "Ground": landing on it starts the hero's search
  Ref<RectTransform> spawnPoint;   // where the hero is put when he enters
  Ref<Image> selectedObject;       // highlight, may be empty
  Sprite canSelectSprite, cantSelectSprite;
  std::vector<Unit*> units;        // active units under the room (the hero too while he is in it)
  std::vector<IUnit*> items;       // active items under the room (anything standing here that is no Unit)
  bool isMousePress = false;

  void UpdateUnitCollection();
  bool IsClearEnemyInRoom() const;
  bool IsContaintPrincess() const;
  bool IsContaintItem() const;
  // The drop test: something not Invalid other than the hero stands here.
  bool IsRoomHaveUnitNotInvalid() const;
  // Only while the hero is being dragged: show or hide the highlight, in the can / can't look.
  void UpdateStatusSelectRoom(bool flagActive, bool flagSelect);
  void ChangeEnemyAnchorsAndPosition();

  // Touches and pointer on the room (the input system's pointer handler calls these).
  void OnTouchBegin();
  void OnPointerLeave();
  void OnTouchEnd();

  // The node the contents stand under (the room's content row).
  Node* Content() const;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace kb
