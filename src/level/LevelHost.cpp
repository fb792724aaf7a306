/*
 * Searches the engine's objects on every call and keeps no result.
 */
#include "level/LevelHost.h"

#include "platform/core/Engine.h"

namespace kb {

LevelHost* LevelHost::Find(Engine& engine) { return engine.FindObjectOfType<LevelHost>(true); }

}  // namespace kb
