/*
 * Traces a reflected ray from the gun towards the pointer on each update. Trace leaves the path in
 * world units in _points, and Draw converts it to the node's own space.
 */
#include "hero/LaserGun.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"

namespace kb {

namespace {
// A vector shorter than 1e-5 gives zero, which avoids dividing by almost nothing.
Vec2 NormalizedOrZero(Vec2 v) { return v.Length() < 1e-5f ? Vec2{} : v.Normalized(); }
// Mirrors d on a surface with unit normal n: (1, -1) against (0, 1) gives (1, 1).
Vec2 Reflect(Vec2 d, Vec2 n) { return d - n * (2 * Vec2::Dot(d, n)); }
}  // namespace

void LaserGun::Update() {
  loopActive = true;
  Camera* camera = Camera::Main();
  Vec2 from = GetNode()->Position();
  Vec2 pointer = camera ? camera->ScreenToWorldPoint(GetEngine().System<InputSystem>().PointerPosition()) : from;
  Trace(from, pointer - from);
}

void LaserGun::Trace(Vec2 from, Vec2 direction) {
  pos = from;
  dirLaser = direction;
  _points.assign(1, pos);
  auto& physics = GetEngine().System<PhysicsSystem>();
  const float distance = static_cast<float>(laserDistance);
  for (int i = 1;; ++i) {
    auto hit = physics.Raycast(pos, dirLaser, distance);
    if (!hit) {
      _points.push_back(pos + NormalizedOrZero(dirLaser) * distance);
      return;
    }
    dirLaser = Reflect(dirLaser, hit->normal);
    // Starts the next ray one unit off the surface, so it does not hit the same spot again.
    pos = hit->point + NormalizedOrZero(dirLaser);
    _points.push_back(pos);
    // With numberReflec at 5 this returns after the fifth hit, leaving at most six points with the
    // start.
    if (i + 1 > numberReflec) return;
  }
}

void LaserGun::Draw(Painter& painter) {
  if (_points.size() < 2) return;
  std::vector<Vec2> local;
  local.reserve(_points.size());
  Affine toLocal = GetNode()->WorldToLocal();
  for (Vec2 p : _points) local.push_back(toLocal.Apply(p));
  painter.Polyline(local, width, color);
}

}  // namespace kb
