/*
 * Builds the game scene by having GameServices::Ensure() set up the engine.
 */
#include "ui/GameScene.h"

#include "platform/core/Engine.h"
#include "ui/GameServices.h"

namespace kb {

void BuildGameScene(Engine& engine) { GameServices::Ensure(engine); }

}  // namespace kb
