#pragma once
// One furniture slot of a factory room: the piece at its current level and, under it, the button
// that buys the next level (green when the coins reach it, grey otherwise). Buying takes the
// coins at once; the spanner works for kUpgradeSeconds and the smoke shows the new piece.
#include <string>

#include "kingdom/StageData.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace kb {

class Label;
class ParticleSystem;
class Room;
class RoomPopup;
struct FurnitureResources;
struct RoomResources;

class Furniture : public Component {
 public:
  Ref<Label> _priceTextCanFix, _priceTextCantFix;
  Ref<Node> _canFixButton, _cantFixButton;
  Ref<Node> _furnitureImage;  // holds the drawing of the current level
  int _furnitureIndex = 1;    // 1-based place of the piece in its room

  // Run time.
  Ref<ParticleSystem> _smoke;
  Ref<Node> _spanner;
  const FurnitureData* _nextFurnitureData = nullptr;
  const FurnitureData* _currentFurnitureData = nullptr;
  const FurnitureResources* _furnitureResources = nullptr;
  Room* _room = nullptr;
  RoomPopup* _roomPopup = nullptr;
  bool IsUpgrading = false;
  const std::string& ShownSprite() const { return _shownSprite; }

  void Init(const RoomResources& roomCurrent, Room* room, RoomPopup* roomPopup);
  void Reset();
  void OnClickFixButton();
  // Buttons hidden: the room is shown as a picture (the home screen's background).
  void SetBackground();
  // Ends an upgrade under way at once (the popup was dismissed); the level is already paid.
  void FinishUpgrade();

  static constexpr float kUpgradeSeconds = 2.2f;

 private:
  void ShowPicture(const FurnitureData& level);
  void HideButtons();
  void EndUpgrade();
  std::string _shownSprite;
};

}  // namespace kb
