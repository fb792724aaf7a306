#pragma once
// One tab of the factory's room strip: the open or the locked look, the room's name, and the
// marker on the room being shown. Tapping an open tab shows its room.
#include "kingdom/RoomType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace kb {

class Label;
class RoomPopup;
struct RoomResources;

class RoomCollectionItem : public Component {
 public:
  RoomPopup* _roomPopup = nullptr;
  Ref<Node> _activeRoom, _lockRoom;
  Ref<Label> _roomTitle;
  Ref<Node> _currentRoomMarker;
  const RoomResources* _roomResources = nullptr;

  void Init(const RoomResources& roomResources, bool isActive);
  void Reset(bool isActive);
  void HideCurrentRoomMarker();
  void OnClickToThisRoom();
  RoomType GetRoomType() const;
  bool IsActive() const { return _isActive; }

 private:
  bool _isActive = false;
};

}  // namespace kb
