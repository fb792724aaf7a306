/*
 * Looks the host up anew on each call instead of keeping a pointer; null without an engine.
 */
#include "ui/PopupHost.h"

#include "platform/core/Engine.h"

namespace kb {

PopupHost* PopupHost::Current() {
  Engine* engine = Engine::Current();
  return engine ? engine->FindObjectOfType<PopupHost>(true) : nullptr;
}

}  // namespace kb
