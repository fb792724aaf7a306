#pragma once
// The factory: the current room with its furniture and worker, and the strip of room tabs. A
// piece is upgraded with coins under the spanner; a finished room celebrates and opens the next
// room's tab. While a piece is being worked on the popup stays open and the room stays.
#include <vector>

#include "kingdom/RoomType.h"
#include "platform/core/Object.h"
#include "ui/Popup.h"

namespace kb {

class Label;
class ParticleSystem;
class Room;
class RoomCollectionItem;
class ScrollRectScript;

class RoomPopup : public Popup {
 public:
  std::vector<Ref<Room>> _roomList;                               // one per room of the catalogue
  std::vector<Ref<RoomCollectionItem>> _roomColectionItemList;    // the tabs, catalogue order
  Ref<ScrollRectScript> scrollRectScript;
  Ref<ParticleSystem> firePaper;
  Ref<Label> finishedText;
  Ref<Room> _currentRoom;
  Ref<Node> view;

  static Popup* Create(Node* parent);

  void Close() override;
  // The current room is finished: celebrate and open the first unfinished room's tab.
  void OpenNewRoom();
  // Shows the room of that type and stores it as the current room (a tab was tapped).
  void ChangeToAnotherRoom(RoomType type);
  Node* GetRoomCurrentObject() const;
  void ReturnCurrentRoomToOriginalPosition();
  bool IsCurrentRoomUpgrading() const;
  bool IsCelebrating() const;
  ParticleSystem* FirePaper() const { return firePaper.Get(); }
  Room* CurrentRoom() const { return _currentRoom.Get(); }
  RoomCollectionItem* Tab(RoomType type) const;

 protected:
  void AfterInstantiate() override;
  void BeforeShow() override;
  void AfterShown() override;
  void AfterDismissed() override;
  void Update() override;

 private:
  void BuildRooms();
  void ShowRoom(RoomType type);
  void InitTabs();
  void Celebrate(bool on);
  void FocusCurrentTab();
  bool _focusPending = false;  // the current tab to be put in view while the card scales in
};

}  // namespace kb
