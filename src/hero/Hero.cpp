/*
 * Drags a node by the pointer. The press stores the node's position and grab offset, each drag
 * applies that offset, and the release puts the node at the stored position or at a room's spawn
 * point.
 */
#include "hero/Hero.h"

#include "level/RoomTower.h"
#include "level/VisitTower.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace kb {

namespace {
Vec2 PointerWorld(const PointerEventData& e) {
  Camera* camera = Camera::Main();
  return camera ? camera->ScreenToWorldPoint(e.position) : e.worldPosition;
}
}  // namespace

void Hero::OnPointerDown(const PointerEventData& e) {
  originPosition = GetNode()->Position();
  // A node at x = 12 pressed at x = 10 keeps an offset of 2, so it does not jump to the pointer.
  offset = GetNode()->Position() - PointerWorld(e);
}

void Hero::OnDrag(const PointerEventData& e) { GetNode()->SetPosition(PointerWorld(e) + offset); }

void Hero::OnPointerUp(const PointerEventData& e) {
  VisitTower* tower = GetEngine().FindObjectOfType<VisitTower>();
  if (tower)
    for (RoomTower* room : tower->slots) {
      auto* rect = room ? room->GetNode()->GetComponent<RectTransform>() : nullptr;
      if (!rect || !rect->Contains(e.position, Camera::Main())) continue;
      GetNode()->SetParent(room->GetNode(), false);
      // A room without a spawn point still becomes the parent, but the node returns to where it
      // was pressed.
      if (room->spawnPoint) originPosition = room->spawnPoint->GetNode()->Position();
      break;
    }
  GetNode()->SetPosition(originPosition);
}

}  // namespace kb
