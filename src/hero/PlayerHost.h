#pragma once
// What the hero asks of the game controller, which implements this next to LevelHost: the game
// state, the onboarding flag, the slicer trail, the onboarding rounds, and the two reports of the
// level's end. The hero decides nothing about the level's end beyond calling OnWinLevel() or
// OnLoseLevel(). With no host in the scene the level counts as playing and the reports are logged.
#include "hero/EGameState.h"

namespace kb {

class Engine;

class PlayerHost {
 public:
  virtual ~PlayerHost() = default;

  virtual EGameState GameState() const = 0;
  virtual bool IsOnboarding() const { return false; }
  virtual void OnWinLevel() = 0;
  virtual void OnLoseLevel() = 0;
  // The finger trail while the hero is held.
  virtual void SetSlicerActive(bool /*active*/) {}
  // Onboarding: the hero's Drag turn began; he was dropped into a room.
  virtual void OnHeroDragTurnStarted() {}
  virtual void OnHeroMovedToSlot() {}

  // The scene's host, or null.
  static PlayerHost* Find(Engine& engine);
};

}  // namespace kb
