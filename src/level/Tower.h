#pragma once
// A vertical stack of rooms drawn as interface elements: roof, rooms (`slots`, in child order),
// foot. Shrinks rooms away, grows new ones, blows itself up room by room and cross-fades into the
// home-tower look when the level is won. HomeTower and VisitTower differ only in their start.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

namespace kb {

class ContentSizeFitter;
class Image;
class ParticleSystem;
class RoomTower;
class Unit;
class VerticalLayoutGroup;

class Tower : public Component {
 public:
  Ref<ContentSizeFitter> fitter;
  std::vector<RoomTower*> slots;
  Ref<ParticleSystem> smoke;
  Ref<ParticleSystem> explosion;
  Sprite towerJapan;
  Ref<Image> tower;
  Ref<VerticalLayoutGroup> verticalLayoutGroup;
  Ref<Node> flag;
  Ref<Image> HomeRoofTopImg, HomeFootTageImg;
  Ref<Node> FootTage, Rooftop;

  void RefreshRoom();
  bool IsClearTower() const;
  RoomTower* RoomContainPlayer(const Unit* player) const;
  // Shrinks the room away over `duration` seconds, then destroys it and runs `action` (may be empty).
  void RemoveSlot(RoomTower* roomTower, std::function<void()> action, float duration);
  // Grows a new room from the room template at the bottom of the tower (the host's template, else
  // LevelBuilder's standard room).
  RoomTower* AddSlot();
  // Blows the tower up from the last room to the first, 0.4 s each, then runs `action`.
  void RemoveAll(std::function<void()> action);
  void ChangeToHomeTower();
  void PlayExplosion();
  void ExploreTower();
  void Execute();
  virtual void ChangeToJapanTower();

  static constexpr float kHomeLookSeconds = 2.0f;
  static constexpr float kBlowUpRoomSeconds = 0.4f;
  static constexpr float kGrowSeconds = 0.5f;

 protected:
  void Start() override;
  void FillSlots();
  virtual void StartTower() = 0;
  // The room's own image (its look), or null.
  static Image* RoomImage(RoomTower* room);
};

}  // namespace kb
