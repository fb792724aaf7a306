#pragma once
// The kingdom's own vector art: each world's landscape, the castles at each stage (a staked plot,
// then walls, towers, roofs and flags), the factory rooms and their furniture at each level (from
// a battered piece to a gilded one), and the hammer, spanner and smoke of the work.
//
// A stage's Sprite in the catalogues names its drawing: "STYLE/N", N being the stage (castles:
// keep, tower, hall from 0 = nothing built to 3) or the level (furniture: desk, plant, lamp, shelf,
// crate, ladder, sofa, table, display, banner, machine, belt, bed, from 0 to 3).
#include <string>

#include "kingdom/RoomType.h"
#include "kingdom/WorldType.h"
#include "platform/core/Math.h"
#include "platform/fx/ParticleSettings.h"

namespace kb {

class Node;

class KingdomArt {
 public:
  static constexpr Vec2 kCastleSize{300, 340};
  static constexpr Vec2 kFurnitureSize{230, 230};

  // Fills the parent (of that size) with the world's sky, ground and landmarks.
  static void WorldBackdrop(Node* parent, WorldType world, Vec2 size);
  // A castle drawing in a new child of kCastleSize (its base on the bottom edge).
  static Node* Castle(Node* parent, const std::string& sprite, WorldType world);
  static void RoomBackdrop(Node* parent, RoomType room, Vec2 size);
  static Node* Furniture(Node* parent, const std::string& sprite);
  static Node* Hammer(Node* parent);
  static Node* Spanner(Node* parent);
  // The little lock of locked tabs.
  static Node* Lock(Node* parent, float size, Vec2 at);

  static Color WorldColor(WorldType world);
  static Color RoomColor(RoomType room);
  // Dust of the work, in interface pixels.
  static ParticleSettings Smoke();
  static ParticleSettings Celebration();

  // "keep/2" -> "keep" and 2 (0 when there is no number).
  static std::string Style(const std::string& sprite);
  static int Stage(const std::string& sprite);
};

}  // namespace kb
