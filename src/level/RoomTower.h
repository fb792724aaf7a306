#pragma once
// A room of a tower: knows the units and items standing in it, answers the room questions of the
// hero's logic, shows the highlight while the dragged hero is over it, and anchors its units on
// the floor. Units and items are direct children of the room. Built by LevelBuilder (or grown
// from the room template by Tower::AddSlot).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/input/PointerHandler.h"
#include "platform/ui/Sprite.h"

namespace kb {

class Collider2D;
class Image;
class IUnit;
class RectTransform;
class Unit;

class RoomTower : public Component, public PointerHandler {
 public:
  RoomTower() : PointerHandler(kDown | kUp | kEnter | kExit) {}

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

  // Touches and pointer on the room.
  void OnTouchBegin();
  void OnPointerLeave();
  void OnTouchEnd();
  void OnPointerDown(const PointerEventData&) override { OnTouchBegin(); }
  void OnPointerEnter(const PointerEventData&) override { OnTouchBegin(); }
  void OnPointerExit(const PointerEventData&) override { OnPointerLeave(); }
  void OnPointerUp(const PointerEventData&) override { OnTouchEnd(); }

  // Where a unit stands when anchored: how far above the floor (interface pixels).
  static constexpr float kUnitFloorY = 0.7f;
  static constexpr float kLockedPrincessY = 35.0f;

 protected:
  void Start() override;

 private:
  // The held hero may be dropped here: a room of the current visit tower worth entering.
  bool IsDropTargetNow() const;
  bool HoldsSpentLock() const;
  bool HoldsHero() const;
};

}  // namespace kb
