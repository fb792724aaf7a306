#pragma once
// One room of the factory popup: its backdrop, its furniture slots and its worker.
#include <vector>

#include "kingdom/RoomType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace kb {

class Furniture;
class RoomPopup;
class RoomWorker;

class Room : public Component {
 public:
  RoomPopup* _roomPopup = nullptr;
  kb::RoomType _roomType = kb::RoomType::Receptionist;
  std::vector<Ref<Furniture>> _furnitureList;
  Ref<Node> _originalParentTransform;
  Ref<RoomWorker> character;

  void Init();
  // Refreshes every piece; a finished current room, with nothing under way, opens the next tab.
  void Reset();
  bool IsUpgrading() const;
  void SetBackground();
  // Back under its own parent, first among the children, keeping its local placement.
  void ReturnOriginalPosition();
  RoomWorker* Character() const { return character.Get(); }
  kb::RoomType RoomType() const { return _roomType; }
};

}  // namespace kb
