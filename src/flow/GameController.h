#pragma once
// Runs the game scene: loads the level of the player's counter through the level bridge, installs
// it under the level root, keeps the game state, reacts to the hero's win and loss, shows the end
// popups, moves on to the next level, replays or goes home.
#include "hero/EGameState.h"
#include "level/LevelHost.h"
#include "record/Singleton.h"

namespace kb {

class GameController : public Singleton<GameController>, public LevelHost {
 public:
  EGameState GameState = EGameState::None;

  // LevelHost
  void SetEnableTouch(bool on) override;
  bool IsEnableTouch() const override;
  Vec2 PositionCameraOrigin() const override { return positionCameraOrigin; }
  RoomTower* CreateRoomFromTemplate(Node* tower) override;
  bool IsHeroDragTurn() const override;
  bool IsPlaying() const override { return GameState == EGameState::Playing; }

  Vec2 positionCameraOrigin{};

  void ShowPopupWin();
  void OnNextLevel();
  void OnReplayWin();
  void OnReplayLevel();
  void OnBackToHome();
};

}  // namespace kb
