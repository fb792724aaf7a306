/*
 * Holds the host as a Component, so Current() casts across to GameHost and gives null if that
 * fails.
 */
#include "ui/GameHost.h"

#include "platform/core/Component.h"

namespace kb {

namespace {
Ref<Component> g_host;
}  // namespace

GameHost* GameHost::Current() { return dynamic_cast<GameHost*>(g_host.Get()); }

void GameHost::Register(Component* host) { g_host.Reset(host); }

}  // namespace kb
