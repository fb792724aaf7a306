#pragma once
// The 2D physics world (Box2D) at step 5 of the frame. Before each step and each query the world
// follows the nodes (colliders, bodies); after the step dynamic bodies move their nodes, then the
// contact and trigger callbacks of the step are delivered to PhysicsListener components, outside
// Box2D's own callbacks. World units are the renderer's (an interface pixel is 0.01).
//
// Queries see colliders that are in the world (enabled, active, simulated). Results come in the
// order the colliders were created, so equal candidates always resolve the same way.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Layers.h"
#include "platform/core/Math.h"
#include "platform/physics/RaycastHit2D.h"

namespace kb {

class Collider2D;
class Rigidbody2D;

class PhysicsSystem : public EngineSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::Physics;
  static constexpr int kOrder = 10;
  explicit PhysicsSystem(Engine& engine);
  ~PhysicsSystem() override;

  void Step() override;

  Vec2 Gravity() const;
  void SetGravity(Vec2 g);
  // The layer collision matrix: colliders on layers that do not collide pass through each other.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool LayersCollide(int layerA, int layerB) const;
  // Queries bring the world up to date with the nodes first (on by default).
  bool AutoSyncTransforms() const { return _autoSync; }
  void SetAutoSyncTransforms(bool on) { _autoSync = on; }
  // Makes every body and collider follow its node now.
  void SyncTransforms();

  std::vector<Collider2D*> OverlapCollider(const Collider2D* collider, uint32_t layerMask = Layers::kAll,
                                           bool includeTriggers = true);
  std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = Layers::kAll,
                                           bool includeTriggers = true);
  Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = Layers::kAll, bool includeTriggers = true);
  std::vector<Collider2D*> OverlapBox(Vec2 center, Vec2 size, float angleDegrees = 0,
                                      uint32_t layerMask = Layers::kAll, bool includeTriggers = true);
  std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius, uint32_t layerMask = Layers::kAll,
                                         bool includeTriggers = true);
  // The nearest collider along the ray; distance < 0 means unlimited. A ray that starts inside a
  // collider does not hit that collider.
  std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance = -1,
                                      uint32_t layerMask = Layers::kAll, bool includeTriggers = true);

  size_t ColliderCount() const { return _colliders.size(); }
  size_t BodyCount() const { return _bodies.size(); }

 private:
  // Colliders and bodies sign themselves in and out.
  friend class Collider2D;
  friend class Rigidbody2D;
  void Register(Collider2D* c);
  void Unregister(Collider2D* c);
  void Register(Rigidbody2D* rb);
  void Unregister(Rigidbody2D* rb);

  struct World;
  void SyncBody(Rigidbody2D* rb);
  void SyncCollider(Collider2D* c);
  void DestroyFixture(Collider2D* c);
  void WriteBack();
  void Dispatch();
  void MaybeSync() {
    if (_autoSync) SyncTransforms();
  }

  std::unique_ptr<World> _world;
  std::vector<Collider2D*> _colliders;  // creation order
  std::vector<Rigidbody2D*> _bodies;
  std::array<uint32_t, 32> _collisionMatrix;
  uint64_t _nextSerial = 0;
  bool _autoSync = true;
};

}  // namespace kb
