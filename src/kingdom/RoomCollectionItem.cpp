/*
 * Keeps one tab's look in step with its room: Init ties it to a catalogue entry, and Reset
 * switches between the open and the locked look. A tap is passed to the RoomPopup, which does the
 * actual change of room.
 */
#include "kingdom/RoomCollectionItem.h"

#include "kingdom/KingdomCatalogue.h"
#include "kingdom/KingdomArt.h"
#include "kingdom/RoomPopup.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "record/Data.h"
#include "ui/UiStyle.h"

namespace kb {

// Only the address of the entry is kept, so the factory's room list must stay in place while the
// tab is used.
void RoomCollectionItem::Init(const RoomResources& roomResources, bool isActive) {
  _roomResources = &roomResources;
  if (Label* title = _roomTitle.Get()) UiStyle::Localize(title, RoomTypeName(roomResources.roomType));
  if (Node* open = _activeRoom.Get())
    if (Image* face = open->GetComponent<Image>()) face->SetColor(KingdomArt::RoomColor(roomResources.roomType));
  Reset(isActive);
}

void RoomCollectionItem::Reset(bool isActive) {
  _isActive = isActive;
  Node* open = _activeRoom.Get();
  Node* locked = _lockRoom.Get();
  if (open) open->SetActive(isActive);
  if (locked) locked->SetActive(!isActive);
  // The marker always goes under the open look and so vanishes with it on a locked tab, while the
  // title moves to whichever look is visible.
  if (Node* marker = _currentRoomMarker.Get(); marker && open) marker->SetParent(open, false);
  if (Label* title = _roomTitle.Get()) {
    Node* under = isActive ? open : locked;
    if (under) title->GetNode()->SetParent(under, false);
  }
  const auto& factory = KingdomCatalogue::Factory;
  const RoomResources* current = factory ? factory->RoomCurrent() : nullptr;
  if (Node* marker = _currentRoomMarker.Get())
    marker->SetActive(current && _roomResources && current->roomType == _roomResources->roomType);
}

void RoomCollectionItem::HideCurrentRoomMarker() {
  if (Node* marker = _currentRoomMarker.Get()) marker->SetActive(false);
}

// Before Init this answers Receptionist, which cannot be told from a real one.
RoomType RoomCollectionItem::GetRoomType() const { return _roomResources ? _roomResources->roomType : RoomType::Receptionist; }

void RoomCollectionItem::OnClickToThisRoom() {
  // A locked tab is only shown; its room opens when the room before it is finished.
  if (!_roomPopup || !_roomResources || !_isActive || _roomPopup->IsCurrentRoomUpgrading()) return;
  _roomPopup->ChangeToAnotherRoom(_roomResources->roomType);
  // ChangeToAnotherRoom hides the markers of all tabs, this one included, so the marker is
  // switched on after it.
  if (Node* marker = _currentRoomMarker.Get()) marker->SetActive(true);
}

}  // namespace kb
