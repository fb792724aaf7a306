/*
 * Gives an engine the systems and the camera a level needs; the two calls are independent, and a
 * caller wanting both makes both.
 */
#include "level/LevelStage.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"
#include "platform/skeleton/SkeletonSystem.h"
#include "platform/systems/GameSystems.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/LayoutSystem.h"

namespace kb {

void LevelStage::StartSystems(Engine& engine) {
  InstallGameSystems(engine);
}

Camera* LevelStage::CreateMainCamera(Engine& engine) {
  // A second call adds another node with the same tag rather than reusing the first.
  Node* cam = engine.CreateNode("Main Camera");
  cam->SetTag("MainCamera");
  auto* camera = cam->AddComponent<Camera>();
  camera->SetOrthographicSize(9.6f);
  return camera;
}

}  // namespace kb
