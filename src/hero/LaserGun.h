#pragma once
// A laser that points from itself towards the pointer and bounces off what it meets, up to
// `numberReflec` times; a decoration of some levels.
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Drawable.h"

namespace kb {

class LaserGun : public Drawable {
 public:
  // The line's points in world units, as last traced.
  const std::vector<Vec2>& Points() const { return _points; }
  // Traces from `from` along `direction`, bouncing, into Points().
  void Trace(Vec2 from, Vec2 direction);

  int laserDistance = 100;
  int numberReflec = 5;
  Vec2 pos{};
  Vec2 dirLaser{};
  bool loopActive = false;
  float width = 0.06f;
  Color color = Color::Hex(0xff3040);

  void Draw(Painter& painter) override;

 protected:
  void Update() override;

 private:
  std::vector<Vec2> _points;
};

}  // namespace kb
