/*
 * Ties a collider to the physics system, which it joins in Awake and leaves on destruction.
 * Changes to the trigger flag or material mark it dirty, and queries read the Box2D fixture, after
 * syncing transforms if the system does so automatically.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"

namespace kb {

Collider2D::~Collider2D() {
  if (_system) _system->Unregister(this);
}

void Collider2D::Awake() { GetEngine().System<PhysicsSystem>().Register(this); }

void Collider2D::OnDestroy() {
  if (_system) _system->Unregister(this);
}

void Collider2D::SetIsTrigger(bool on) {
  if (_isTrigger == on) return;
  _isTrigger = on;
  MarkDirty();
}

void Collider2D::SetOffset(Vec2 offset) { _offset = offset; }

void Collider2D::SetFriction(float f) {
  _friction = f;
  MarkDirty();
}

void Collider2D::SetBounciness(float b) {
  _bounciness = b;
  MarkDirty();
}

void Collider2D::SetDensity(float d) {
  _density = d;
  MarkDirty();
}

// Finds the nearest body on this node or its ancestors. The answer, null included, is kept until
// the engine's structure version changes.
Rigidbody2D* Collider2D::AttachedRigidbody() const {
  const uint64_t version = GetEngine().StructureVersion();
  if (version == _attachedVersion) return _attachedBody;
  _attachedBody = nullptr;
  for (Node* n = GetNode(); n && !_attachedBody; n = n->Parent()) _attachedBody = n->GetComponent<Rigidbody2D>();
  _attachedVersion = version;
  return _attachedBody;
}

bool Collider2D::IsInWorld() const {
  // The sync may create or drop the fixture, so it has to precede the test.
  if (_system && _system->AutoSyncTransforms()) _system->SyncTransforms();
  return _fixture != nullptr;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  if (_system && _system->AutoSyncTransforms()) _system->SyncTransforms();
  // Without a fixture no point overlaps.
  return _fixture && _fixture->TestPoint({worldPoint.x, worldPoint.y});
}

std::vector<Collider2D*> Collider2D::OverlapCollider(uint32_t layerMask, bool includeTriggers) const {
  if (!_system) return {};
  return _system->OverlapCollider(this, layerMask, includeTriggers);
}

Rect Collider2D::Bounds() const {
  if (_system && _system->AutoSyncTransforms()) _system->SyncTransforms();
  // A collider without a fixture has an empty rectangle at the origin.
  if (!_fixture) return {};
  b2AABB box;
  _fixture->GetShape()->ComputeAABB(&box, _fixture->GetBody()->GetTransform(), 0);
  // Box2D gives two corners; the Rect takes the lower one and the size.
  return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y};
}

}  // namespace kb
