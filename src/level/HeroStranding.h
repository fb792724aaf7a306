#pragma once
// A hero is stranded when the level is not over and no drop left can change anything: a caged
// princess with no key, a chest with no key, nothing else to fight or use. The game follows the
// player's drops with the rules model to notice it (and end the level as lost rather than leave
// the player dragging for ever); the level validator counts the orders of drops that lead there.
#include <cstdint>
#include <memory>
#include <vector>

#include "level/LevelPuzzle.h"
#include "platform/core/Object.h"

namespace kb {

class LevelMap;
class RoomTower;

class HeroStranding {
 public:
  explicit HeroStranding(const LevelData& level);

  // The model's state: no drop can change anything and the level goes on.
  static bool IsStranded(const LevelPuzzle& state);
  // How many orders of drops, each changing something, end with the hero stranded (saturating).
  static uint64_t CountStrandingOrders(const LevelData& level);

  // The hero was dropped into `room` of `map`. The first drop learns which room of the file each
  // room of the visit towers is (no room has shrunk away yet); a room it cannot place, or a drop
  // the model refuses, stops the following: the game then never calls the hero stranded.
  void OnDrop(const LevelMap& map, const RoomTower* room);
  bool IsFollowing() const { return _following; }
  bool IsStranded() const { return _following && IsStranded(_puzzle); }
  const LevelPuzzle& Puzzle() const { return _puzzle; }

 private:
  bool Bind(const LevelMap& map);

  LevelPuzzle _puzzle;
  bool _following = true;
  bool _bound = false;
  std::vector<std::vector<Ref<RoomTower>>> _rooms;  // per visit tower, the rooms in file order
};

}  // namespace kb
