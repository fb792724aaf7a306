/*
 * Keeps lists of what stands in the room and answers questions from them by state and type. The
 * lists are snapshots of raw pointers, so UpdateUnitCollection has to run again after anything
 * enters, leaves or is switched off. Pointer events end in UpdateStatusSelectRoom, which changes
 * the highlight only during a hero drag turn.
 */
#include "level/RoomTower.h"

#include <algorithm>

#include "level/LevelHost.h"
#include "level/LevelMap.h"
#include "level/VisitTower.h"
#include "level/Unit.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "record/Data.h"

namespace kb {

void RoomTower::Start() {
  // The highlight is drawn behind everything standing in the room.
  if (Image* h = selectedObject.Get()) h->GetNode()->SetAsFirstSibling();
  UpdateUnitCollection();
}

void RoomTower::UpdateUnitCollection() {
  units.clear();
  items.clear();
  Node* node = GetNode();
  for (Unit* u : node->GetComponentsInChildren<Unit>(false)) units.push_back(u);
  // A Unit is an IUnit too, so this second pass meets the units again; the cast keeps them from
  // landing in both lists.
  for (IUnit* i : node->GetComponentsInChildren<IUnit>(false))
    if (!dynamic_cast<Unit*>(i)) items.push_back(i);
}

// A room without units is clear, and an enemy in a state other than Normal no longer counts.
bool RoomTower::IsClearEnemyInRoom() const {
  for (const Unit* u : units)
    if (u->State() == EUnitState::Normal && u->Type() == EUnitType::Enemy) return false;
  return true;
}

bool RoomTower::IsContaintPrincess() const {
  for (const Unit* u : units)
    if (u->State() == EUnitState::Normal && u->Type() == EUnitType::Princess) return true;
  return false;
}

bool RoomTower::IsContaintItem() const {
  for (const IUnit* i : items)
    if (i->State() == EUnitState::Normal && (i->Type() == EUnitType::Item || i->Type() == EUnitType::Gem))
      return true;
  return false;
}

// The hero is left out by type, so a room holding him alone gives false. Items need no such test.
bool RoomTower::IsRoomHaveUnitNotInvalid() const {
  for (const Unit* u : units)
    if (u->State() != EUnitState::Invalid && u->Type() != EUnitType::Hero) return true;
  for (const IUnit* i : items)
    if (i->State() != EUnitState::Invalid) return true;
  return false;
}

void RoomTower::UpdateStatusSelectRoom(bool flagActive, bool flagSelect) {
  LevelHost* host = LevelHost::Find(GetEngine());
  if (!host || !host->IsHeroDragTurn()) return;
  Image* highlight = selectedObject.Get();
  if (!highlight) return;
  highlight->GetNode()->SetActive(flagActive);
  if (flagActive) highlight->SetSprite(flagSelect ? canSelectSprite : cantSelectSprite);
}

void RoomTower::ChangeEnemyAnchorsAndPosition() {
  for (Unit* u : units) {
    auto* rect = u->GetNode()->GetComponent<RectTransform>();
    if (!rect) continue;
    std::string_view name = u->ClassName();
    float y = kUnitFloorY;
    if (u->Type() == EUnitType::Princess && u->HasLockImage()) {
      Log::Debug("Princess Lock!!");
      y = kLockedPrincessY;
    } else if (name == "EnemySpider" || name == "EnemySpider2" || name == "EnemyGhost") {
      continue;  // they hang from the ceiling or float
    }
    // Anchors and pivot come before the position, because the position is measured from them. With
    // these values y is the height of the unit's bottom edge above the room's bottom edge, while x
    // keeps its number.
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
  }
}

bool RoomTower::HoldsSpentLock() const {
  // Hidden items drop out of `items`, so look at everything under the room.
  for (IUnit* i : GetNode()->GetComponentsInChildren<IUnit>(true))
    if (i->ClassName() == "ItemLock" && i->State() == EUnitState::Invalid) return true;
  return false;
}

bool RoomTower::HoldsHero() const {
  for (const Unit* u : units)
    if (u->Type() == EUnitType::Hero) return true;
  return false;
}

bool RoomTower::IsDropTargetNow() const {
  LevelHost* host = LevelHost::Find(GetEngine());
  if (!host || !host->IsHeroHeld() || !IsRoomHaveUnitNotInvalid()) return false;
  const LevelMap* map = GetNode()->GetComponentInParent<LevelMap>();
  const VisitTower* visit = map ? map->visitTower() : nullptr;
  // Compared by address: a home tower room is not among the visit tower's slots and fails here.
  return visit && std::find(visit->slots.begin(), visit->slots.end(), this) != visit->slots.end();
}

// The pointer crosses every room, the hero's own and the home tower's included, and a mouse
// passes over them without holding anything: only a room the held hero can enter lights up.
void RoomTower::OnTouchBegin() {
  isMousePress = true;
  if (IsDropTargetNow()) UpdateStatusSelectRoom(true, true);
}

void RoomTower::OnPointerLeave() {
  isMousePress = false;
  // The second argument has no effect when hiding; it picks a sprite only when showing.
  UpdateStatusSelectRoom(false, true);
}

void RoomTower::OnTouchEnd() {
  if (Data::CurrentLevel() <= 1) return;
  LevelHost* host = LevelHost::Find(GetEngine());
  if (!host || !host->IsHeroDragTurn() || !host->IsEnableTouch()) return;
  // Entering a room sets isMousePress just as pressing does, so a hero dragged in from elsewhere
  // passes that test on release.
  if (HoldsSpentLock() || !isMousePress || HoldsHero()) return;
  UpdateStatusSelectRoom(false, true);
}

}  // namespace kb
