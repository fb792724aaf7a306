/*
 * Looks the host up afresh on each call; nothing is cached here.
 */
#include "events/PiggyBankHost.h"

#include "platform/core/Engine.h"

namespace kb {

PiggyBankHost* PiggyBankHost::Current() {
  Engine* engine = Engine::Current();
  return engine ? engine->FindObjectOfType<PiggyBankHost>(true) : nullptr;
}

}  // namespace kb
