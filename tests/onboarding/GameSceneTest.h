#pragma once
// The game as a player meets it, headless: the real scenes (loading, home, game), the real store
// in a temporary folder (Restart() closes and reopens it, as a new run of the game does), the
// shipped levels, and pointer drags of the hero through the input injector.
#include <string>

#include "flow/FlowFixture.h"
#include "flow/GameController.h"
#include "hero/Player.h"
#include "platform/core/Math.h"

namespace kb {

class LevelMap;
class Node;
class RoomTower;

namespace test {

class GameSceneTest : public FlowFixture {
 protected:
  void ResetStatics() override;

  // The game scene at this level counter, stepped until the hero can be dragged.
  void PlayLevel(int counter);
  GameController* Game() const { return GameController::Instance(); }
  Player* Hero() const;
  LevelMap* Map() const;
  // A visit tower's room as the level file names it ("A1").
  Node* Room(const std::string& place) const;
  // Down on the hero, a few moves, up over the node's centre.
  void DragHeroTo(const Node* to);
  Vec2 ScreenOf(const Node* node) const;
};

}  // namespace test
}  // namespace kb
