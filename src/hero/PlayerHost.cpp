/*
 * Finds the host by asking the engine for its type.
 */
#include "hero/PlayerHost.h"

#include "platform/core/Engine.h"

namespace kb {

PlayerHost* PlayerHost::Find(Engine& engine) { return engine.FindObjectOfType<PlayerHost>(true); }

}  // namespace kb
