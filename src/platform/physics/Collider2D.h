#pragma once
// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its node or above
// it; without one it is a static collider that follows its node. Its shape is given in the
// node's local space (offset, size or radius), so node scale (an interface canvas at 0.01, a room
// shrinking to 0) applies. The physics world follows the node before every step and query.
// A collider is taken out of the world while it is disabled, inactive, or its shape is empty.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Layers.h"
#include "platform/core/Math.h"

class b2Fixture;
class b2Body;

namespace kb {

class PhysicsSystem;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool IsTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool on);
  Vec2 Offset() const { return _offset; }
  void SetOffset(Vec2 offset);
  float Friction() const { return _friction; }
  void SetFriction(float f);
  float Bounciness() const { return _bounciness; }
  void SetBounciness(float b);
  float Density() const { return _density; }
  void SetDensity(float d);

  // The body this collider moves with; null for a static collider.
  Rigidbody2D* AttachedRigidbody() const;
  // Whether the collider currently takes part in the world (enabled, active, non-empty shape).
  bool IsInWorld() const;
  bool OverlapPoint(Vec2 worldPoint) const;
  // Every other collider overlapping this one, in creation order (see PhysicsSystem).
  std::vector<Collider2D*> OverlapCollider(uint32_t layerMask = Layers::kAll, bool includeTriggers = true) const;
  // World bounding box (empty when not in the world).
  Rect Bounds() const;
  // Creation order of colliders, used to keep query results stable.
  uint64_t Serial() const { return _serial; }

  // The shape in some frame: a box as four corners or a circle.
  struct Shape {
    bool isCircle = false;
    Vec2 points[4];
    Vec2 center;
    float radius = 0;
    bool valid = false;
  };
  // The shape mapped by nodeToFrame (node local space to the body's frame).
  virtual Shape ComputeShape(const Affine& nodeToFrame) const = 0;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void MarkDirty() { _settingsDirty = true; }

 private:
  mutable Rigidbody2D* _attachedBody = nullptr;  // found for _attachedVersion of the structure
  mutable uint64_t _attachedVersion = 0;
  friend class PhysicsSystem;
  PhysicsSystem* _system = nullptr;
  b2Fixture* _fixture = nullptr;
  b2Body* _ownBody = nullptr;  // a static body when no Rigidbody2D carries the collider
  Shape _builtShape;
  int _builtLayer = 0;
  bool _settingsDirty = false;
  uint64_t _serial = 0;
  bool _isTrigger = false;
  Vec2 _offset{};
  float _friction = 0.4f;
  float _bounciness = 0;
  float _density = 1;
};

}  // namespace kb
