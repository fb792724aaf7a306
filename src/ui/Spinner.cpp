/*
 * Imitates the turn by squeezing the width with |cos|, keeping at least 0.08.
 */
#include "ui/Spinner.h"

#include <cmath>

#include "platform/core/Node.h"

namespace kb {

void Spinner::Update() {
  _phase += Time().UnscaledDeltaTime() * degreesPerSecond;
  float k = std::fabs(std::cos(_phase * 3.14159265f / 180.0f));
  GetNode()->SetLocalScale({k < 0.08f ? 0.08f : k, 1});
}

}  // namespace kb
