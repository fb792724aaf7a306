#pragma once
// What the level model needs from the game controller, which implements this (GameController
// derives from Component and LevelHost). Found as the single component of the scene implementing
// it; with none, the level behaves as if touch were on and no hero were being dragged, and rooms
// grow from LevelBuilder's standard room.
#include "platform/core/Math.h"

namespace kb {

class Engine;
class Node;
class RoomTower;

class LevelHost {
 public:
  virtual ~LevelHost() = default;

  // Touch input of the level (off during camera moves).
  virtual void SetEnableTouch(bool on) = 0;
  virtual bool IsEnableTouch() const = 0;
  // Where the main camera rests during play; camera moves return there.
  virtual Vec2 PositionCameraOrigin() const = 0;
  // Creates a new room (from the room template) as the last child of `tower`.
  virtual RoomTower* CreateRoomFromTemplate(Node* tower) = 0;
  // The hero's turn is Drag (highlights change only then).
  virtual bool IsHeroDragTurn() const = 0;
  // The player holds the hero in his Drag turn: only then does a room light up under him.
  virtual bool IsHeroHeld() const = 0;
  // The level is being played (the game state is Playing).
  virtual bool IsPlaying() const = 0;

  // The scene's host, or null.
  static LevelHost* Find(Engine& engine);
};

}  // namespace kb
