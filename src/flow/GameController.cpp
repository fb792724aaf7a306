#include "flow/GameController.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

namespace kb {

void GameController::SetEnableTouch(bool on) { GetEngine().System<InputSystem>().SetTouchEnabled(on); }

bool GameController::IsEnableTouch() const { return GetEngine().System<InputSystem>().TouchEnabled(); }

RoomTower* GameController::CreateRoomFromTemplate(Node*) { return nullptr; }

bool GameController::IsHeroDragTurn() const { return false; }
void GameController::ShowPopupWin() {}
void GameController::OnNextLevel() {}
void GameController::OnReplayWin() {}
void GameController::OnReplayLevel() {}
void GameController::OnBackToHome() {}

}  // namespace kb
