// The player's one move: pick the hero up in the Drag turn, drag him over a room of the current
// visit tower and drop him there; a drop anywhere else sends him back where he was.
#include "hero/Player.h"
#include "platform/render/Drawable.h"
#include "hero/PlayerDragTranslate.h"
#include "hero/PlayerHost.h"
#include "level/LevelMap.h"
#include "level/RoomTower.h"
#include "level/Tower.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/input/FingerSelectable.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/ui/RectTransform.h"

namespace kb {

namespace {
void PlayEffect(ParticleSystem* effect) {
  if (!effect) return;
  effect->GetNode()->SetActive(true);
  effect->Play();
}

// The first room of `tower`, in slots order, whose rectangle holds the screen point.
int RoomUnderPointer(const Tower* tower, Vec2 screen) {
  if (!tower) return -1;
  Camera* camera = Camera::Main();
  for (size_t i = 0; i < tower->slots.size(); ++i) {
    RoomTower* room = tower->slots[i];
    // Null slots are skipped but still counted, so the result indexes tower->slots directly: with
    // slots {null, A, B} and the finger over B it is 2.
    if (!room) continue;
    auto* rect = room->GetNode()->GetComponent<RectTransform>();
    if (rect && rect->Contains(screen, camera)) return static_cast<int>(i);
  }
  return -1;
}
}  // namespace

// Rooms are tested against the finger, not the hero's own position, which can trail behind it when
// the drag is damped.
Vec2 Player::PointerScreenPosition() const { return GetEngine().System<InputSystem>().PointerPosition(); }

bool Player::IsHeld() const {
  const FingerSelectable* s = selectableByFinger.Get();
  return turn == ETurn::Drag && s && s->IsSelected();
}

bool Player::IsDragAllowed() const {
  PlayerHost* host = Host();
  return (!host || host->GameState() == EGameState::Playing) && turn == ETurn::Drag;
}

void Player::OnPointerDown(const PointerEventData&) {
  if (!IsDragAllowed()) {
    // The finger selected him on its way down; only the Drag turn lets it hold him.
    if (FingerSelectable* s = selectableByFinger.Get()) s->Deselect();
    return;
  }
  PlayEffect(effectFingerPress.Get());
  _isMouseUpDragDetected = false;
  OnSelected();
  if (FingerSelectable* s = selectableByFinger.Get(); s && !s->IsSelected()) s->Select();
}

void Player::OnPointerUp(const PointerEventData&) {
  if (!IsDragAllowed()) return;
  PlayerDragTranslate* drag = dragTranslate.Get();
  // PlayerDragTranslate raises the flag once the finger has really moved. A plain tap leaves it
  // down and takes the else branch, which puts him down without looking for a room. Lowering it
  // here keeps the next tap from counting as a drag.
  if (drag && drag->DragTranslateFlag()) {
    drag->SetDragTranslateFlag(false);
    if (LevelMap* map = Map()) map->ResetSelectVisitTower();
    _dragValidateRoomFlag = false;
    auto [found, index] = CheckCorrectAreaVisitTower();
    if (found) {
      // MoveToSlot() does its own OnDeSelected() and Deselect(), hence the early return. With the
      // turn at None, IsDragAllowed() refuses another pick-up.
      MoveToSlot(VisitTowerNow()->slots[static_cast<size_t>(index)]);
      turn = ETurn::None;
      return;
    }
    _isMouseUpDragDetected = false;
    ResetPlayerState();
  } else {
    _isMouseUpDragDetected = false;
  }
  OnDeSelected();
  if (FingerSelectable* s = selectableByFinger.Get()) s->Deselect();
}

void Player::OnSelected() {
  if (Rigidbody2D* body = rigid2D.Get()) {
    // Gravity or leftover speed would pull him away from the finger. OnDeSelected() reverses each
    // step taken here, so change the two together.
    body->SetGravityScale(0);
    body->SetVelocity({});
  }
  SetColliders(false);
  PlayAnim("holding", false);
  DrawOnTop(true);
  if (PlayerHost* host = Host()) host->SetSlicerActive(true);
}

// While held, the hero is drawn above every tower, not behind the rooms he passes over.
void Player::DrawOnTop(bool onTop) {
  Node* node = GetNode();
  auto* own = node->GetComponent<SortingGroup>();
  if (!onTop) {
    if (own) own->SetEnabled(false);
    return;
  }
  // The lookup starts at the parent so that his own group from an earlier drag is not taken for
  // the level's. A level order of 5 gives him 6; with no group above him he gets layer 0, order 1.
  const SortingGroup* level = node->Parent() ? node->Parent()->GetComponentInParent<SortingGroup>() : nullptr;
  if (!own) own = node->AddComponent<SortingGroup>();
  own->SetSortingLayer(level ? level->SortingLayer() : 0);
  own->SetSortingOrder((level ? level->SortingOrder() : 0) + 1);
  own->SetEnabled(true);
}

void Player::OnDeSelected() {
  if (Rigidbody2D* body = rigid2D.Get()) {
    body->SetGravityScale(1);
    body->SetVelocity({});
  }
  SetColliders(true);
  PlayAnim("Idle", true);
  DrawOnTop(false);
  if (PlayerHost* host = Host()) host->SetSlicerActive(false);
}

// While the finger moves from one valid room to another the first highlight stays.
void Player::ValidateChooseRoom() {
  auto [found, index] = CheckCorrectAreaVisitTower();
  // The flag lets only changes through: entering a valid room highlights it once, further moves
  // over valid rooms match neither branch, and leaving them all resets the tower once.
  if (found && !_dragValidateRoomFlag) {
    _dragValidateRoomFlag = true;
    VisitTowerNow()->slots[static_cast<size_t>(index)]->UpdateStatusSelectRoom(true, true);
  } else if (!found && _dragValidateRoomFlag) {
    _dragValidateRoomFlag = false;
    if (LevelMap* map = Map()) map->ResetSelectVisitTower();
  }
}

std::pair<bool, int> Player::CheckCorrectAreaVisitTower() const {
  Tower* tower = VisitTowerNow();
  int i = RoomUnderPointer(tower, PointerScreenPosition());
  // A null tower yields -1, so it is not dereferenced here. Only the first room under the finger
  // is judged; a later one overlapping it is not tried.
  if (i >= 0 && tower->slots[static_cast<size_t>(i)]->IsRoomHaveUnitNotInvalid()) return {true, i};
  return {false, 0};
}

std::pair<bool, int> Player::CheckCorrectAreaOldVisitTower() const {
  // Index 0 has no tower before it. Unlike the visit tower check, this one accepts a room whatever
  // stands in it.
  if (VisitTowerIndex() <= 0) return {false, 0};
  int i = RoomUnderPointer(VisitTowerAt(VisitTowerIndex() - 1), PointerScreenPosition());
  return i >= 0 ? std::pair{true, i} : std::pair{false, 0};
}

std::pair<bool, int> Player::CheckCorrectAreaHomeTower() const {
  int i = RoomUnderPointer(Home(), PointerScreenPosition());
  return i >= 0 ? std::pair{true, i} : std::pair{false, 0};
}

void Player::MoveToSlot(RoomTower* parentRoom) {
  if (!parentRoom) return;
  _parentRoom.Reset(parentRoom);
  Tower* visit = VisitTowerNow();
  // Must be read before SetParent() below, which changes the parent this lookup climbs from.
  RoomTower* old = GetNode()->Parent() ? GetNode()->Parent()->GetComponentInParent<RoomTower>() : nullptr;
  RoomTower* toRemove = nullptr;
  // The room he leaves goes only if it is one of the visit tower's slots and holds no enemy, item
  // or princess. Dropping him back into the same room removes nothing.
  if (old && old != parentRoom && visit &&
      std::find(visit->slots.begin(), visit->slots.end(), old) != visit->slots.end() && old->IsClearEnemyInRoom() &&
      !old->IsContaintItem() && !old->IsContaintPrincess())
    toRemove = old;

  // The entry point's own parent is the space his position is given in.
  Node* spawn = parentRoom->spawnPoint ? parentRoom->spawnPoint->GetNode() : nullptr;
  Node* parent = spawn && spawn->Parent() ? spawn->Parent() : parentRoom->GetNode();
  GetNode()->SetParent(parent, false);
  GetNode()->SetLocalPosition(spawn ? spawn->LocalPosition() : Vec2{});
  UpdateDefault();

  if (toRemove) {
    // Done after SetParent(), when he no longer hangs under the room being removed. With visit
    // index 2 the new slot goes to tower 1, with index 0 to the home tower.
    visit->RemoveSlot(toRemove, nullptr, 0.5f);
    Tower* grows = VisitTowerIndex() != 0 ? VisitTowerAt(VisitTowerIndex() - 1) : Home();
    if (grows) grows->AddSlot();
  }
  if (visit) visit->RefreshRoom();
  if (Tower* home = Home()) home->RefreshRoom();
  OnDeSelected();
  if (FingerSelectable* s = selectableByFinger.Get()) s->Deselect();
  _isMouseUpDragDetected = true;
  if (PlayerHost* host = Host()) host->OnHeroMovedToSlot();
}

void Player::FlashToSlot(RoomTower* parentRoom) {
  if (turn != ETurn::Drag) return;
  // Cleared at once, not after the delay, so that for the half second of the fade a second call
  // returns early and the finger cannot pick him up.
  turn = ETurn::None;
  PlayEffect(effectFadeIn.Get());
  Ref<RoomTower> room(parentRoom);
  After(0.5f, [this, room] {
    MoveToSlot(room.Get());
    PlayEffect(effectFadeOut.Get());
  });
}

}  // namespace kb
