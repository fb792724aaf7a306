/*
 * Asks the engine for each system by type and drops the result, so the calls matter only for
 * bringing the systems into being.
 */
#include "platform/systems/GameSystems.h"

#include "platform/ads/LocalAdNetwork.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/device/AppLifecycle.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/EventPump.h"
#include "platform/render/RenderSystem.h"
#include "platform/skeleton/SkeletonSystem.h"
#include "platform/storage/StoreCommitSystem.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/LayoutSystem.h"

namespace kb {

void InstallGameSystems(Engine& engine) {
  engine.System<EventPump>();
  engine.System<AppLifecycle>();
  engine.System<InputSystem>();
  engine.System<LocalAdNetwork>();
  engine.System<TweenSystem>();
  engine.System<SkeletonSystem>();
  engine.System<PhysicsSystem>();
  engine.System<AssetCatalogue>();
  engine.System<LayoutSystem>();
  engine.System<RenderSystem>();
  // StoreCommitSystem declares FrameEnd and order 10, so standing between rendering and audio in
  // this list does not decide when the commit runs.
  engine.System<StoreCommitSystem>();
  engine.System<AudioSystem>();  // opens the sound device now rather than at the first sound
}

}  // namespace kb
