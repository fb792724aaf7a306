#pragma once
// Turns a checked level (LevelData) into its scene tree, the level map:
//
//   LevelMap                     LevelMap component (condition, DurationMoveCamera, indexVisitTower)
//     Canvas                     world-space interface canvas, 0.01 world units per pixel, at the map
//       Backdrop, Ground         sky; the ground strip (BoxCollider2D, tag "Ground")
//       HomeTower, VisitTower0.. RectTransform, ArtImage body, VerticalLayoutGroup, ContentSizeFitter,
//                                HomeTower / VisitTower; children Rooftop, rooms, FootTage, Smoke, Explosion
//         Room                   tag "Slot", layer "Room": RectTransform, ArtImage, BoxCollider2D (touches),
//                                RoomTower; children Highlight, Slot1 (home look), Floor_2 (BoxCollider2D,
//                                tag "Ground"), SpawnPoint, then the units left to right in listed order
//       BossArea                 on boss levels: the boss (and the princess beyond it) on the ground
//
// The home tower stands left of the camera's resting place, the first visit tower right of it, and
// every further visit tower one camera step (kVisitStep) further right, so the camera's move to the
// midpoint of two towers shows exactly those two. Towers stand on the ground line.
#include "level/LevelData.h"
#include "level/UnitFactory.h"

namespace kb {

class LevelMap;
class RoomTower;
class Node;

class LevelBuilder {
 public:
  enum class RoomLook { Visit, Home };

  static LevelMap* Build(const LevelData& level, Node* parent, const UnitFactory& factory = UnitFactory::Default());
  // A standard empty room as the last child of `tower` (the room template).
  static RoomTower* CreateRoom(Node* tower, RoomLook look);

  // Geometry in interface pixels (canvas space, origin at the map).
  static constexpr float kGroundY = -640;
  static constexpr float kHomeX = -300;
  static constexpr float kFirstVisitX = 280;
  static constexpr float kVisitStep = 580;
  static constexpr float kBossStep = 620;
  static constexpr float kTowerWidth = 430;
  static constexpr float kRoofHeight = 230;
  static constexpr float kRoofSpace = 200;  // layout inset above the first room
  static constexpr float kFootHeight = 70;
  static constexpr float kFloorThickness = 26;
  static constexpr float kCanvasHeight = 3000;
};

}  // namespace kb
