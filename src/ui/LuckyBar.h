#pragma once
// The multiplier bar of the win popup: a pointer sweeps to and fro over five zones
// (x2 | x3 | x4 | x3 | x2) and exactly one of the markers x2, x3, x4 is active at any moment,
// the one of the zone under the pointer. Switching the component off stops the pointer.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace kb {

class LuckyBar : public Component {
 public:
  Ref<Node> pointer;
  Ref<Node> x2, x3, x4;
  float halfWidth = 330;    // interface pixels from the centre to either end
  float speed = 1.1f;       // sweeps per second, end to end
  // Zone edges in pointer positions: x4 within ±x4Edge of the centre, x3 within ±x3Edge.
  float x4Edge = 0.2f;
  float x3Edge = 0.56f;

  // Where the pointer is, from -1 (left end) to 1 (right end).
  float Position() const { return _position; }
  void SetPosition(float p);
  // 2, 3 or 4.
  int Multiplier() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Apply();
  float _position = -1;
  float _direction = 1;
};

}  // namespace kb
