/*
 * Moves a position between -1 and 1 on unscaled time, so the pointer sweeps even when game time is
 * slowed or stopped, and derives both pointer and markers from it in Apply.
 */
#include "ui/LuckyBar.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Node.h"

namespace kb {

void LuckyBar::Start() { Apply(); }

void LuckyBar::Update() {
  // End to end is 2 units, hence the factor: at speed 1.1 the pointer covers 2.2 units a second,
  // one sweep in about 0.91 seconds.
  _position += _direction * speed * 2 * Time().UnscaledDeltaTime();
  if (_position >= 1) {
    _position = 1;
    _direction = -1;
  } else if (_position <= -1) {
    _position = -1;
    _direction = 1;
  }
  Apply();
}

void LuckyBar::SetPosition(float p) {
  _position = std::clamp(p, -1.0f, 1.0f);
  Apply();
}

// Distance from the centre decides, so both sides mirror: -0.3 gives 0.3, past 0.2 but under 0.56,
// so 3. A position exactly on an edge takes the lower multiplier.
int LuckyBar::Multiplier() const {
  float a = std::fabs(_position);
  if (a < x4Edge) return 4;
  if (a < x3Edge) return 3;
  return 2;
}

void LuckyBar::Apply() {
  if (Node* p = pointer.Get()) p->SetLocalPosition({_position * halfWidth, p->LocalPosition().y});
  int m = Multiplier();
  if (Node* n = x2.Get()) n->SetActive(m == 2);
  if (Node* n = x3.Get()) n->SetActive(m == 3);
  if (Node* n = x4.Get()) n->SetActive(m == 4);
}

}  // namespace kb
