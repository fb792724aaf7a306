/*
 * Passes the popup's requests on to the furniture of one room and tells the popup when the current
 * room is finished. References are looked up at each use, and pieces that are gone are skipped.
 */
#include "kingdom/Room.h"

#include "kingdom/Furniture.h"
#include "kingdom/KingdomCatalogue.h"
#include "kingdom/RoomPopup.h"
#include "platform/core/Node.h"

namespace kb {

// The pieces get the factory's current room, not one looked up by _roomType, so the current room
// has to be stored before this call.
void Room::Init() {
  const auto& factory = KingdomCatalogue::Factory;
  const RoomResources* current = factory ? factory->RoomCurrent() : nullptr;
  if (!current) return;
  for (const Ref<Furniture>& f : _furnitureList)
    if (Furniture* piece = f.Get()) piece->Init(*current, this, _roomPopup);
}

void Room::Reset() {
  for (const Ref<Furniture>& f : _furnitureList)
    if (Furniture* piece = f.Get()) piece->Reset();
  const auto& factory = KingdomCatalogue::Factory;
  const RoomResources* current = factory ? factory->RoomCurrent() : nullptr;
  // A piece still being upgraded holds the celebration back until a later Reset.
  if (current && current->IsComplete() && !IsUpgrading() && _roomPopup) _roomPopup->OpenNewRoom();
}

bool Room::IsUpgrading() const {
  for (const Ref<Furniture>& f : _furnitureList)
    if (const Furniture* piece = f.Get(); piece && piece->IsUpgrading) return true;
  return false;
}

void Room::SetBackground() {
  for (const Ref<Furniture>& f : _furnitureList)
    if (Furniture* piece = f.Get()) piece->SetBackground();
}

void Room::ReturnOriginalPosition() {
  Node* parent = _originalParentTransform.Get();
  if (!parent) return;
  GetNode()->SetParent(parent, false);
  GetNode()->SetAsFirstSibling();
}

}  // namespace kb
