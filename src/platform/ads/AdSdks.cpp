/*
 * Both accessors look up the engine's LocalAdNetwork system and return the SDK it provides.
 */
#include "platform/ads/AdSdks.h"

#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"

namespace kb {

AdSdk& AdSdks::First(Engine& engine) { return engine.System<LocalAdNetwork>().First(); }
MediationSdk& AdSdks::Second(Engine& engine) { return engine.System<LocalAdNetwork>().Second(); }

}  // namespace kb
