#include "flow/Tutorial.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/input/InputSystem.h"

namespace kb {

void Tutorial::Update() {
  if (GetEngine().System<InputSystem>().PointerWentDown()) GetNode()->SetActive(false);
}

}  // namespace kb
