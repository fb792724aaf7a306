/*
 * Keeps a body's settings in its own fields and passes them on to the Box2D body when there is
 * one. Awake registers with PhysicsSystem, whose next sync creates the body from these fields, so
 * setters work before and after that point. Angles are degrees here and radians in Box2D.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsSystem.h"

namespace kb {
namespace {
b2BodyType ToBox2d(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}
}  // namespace

// OnDestroy normally unregistered already; Unregister clears _system, so this does nothing the
// second time.
Rigidbody2D::~Rigidbody2D() {
  if (_system) _system->Unregister(this);
}

void Rigidbody2D::Awake() { GetEngine().System<PhysicsSystem>().Register(this); }

void Rigidbody2D::OnDestroy() {
  if (_system) _system->Unregister(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  _type = type;
  if (_body) {
    _body->SetType(ToBox2d(type));
    if (type != RigidbodyType2D::Static) _body->SetAwake(true);
  }
}

// A sleeping body ignores gravity, so it must wake to feel the new scale.
void Rigidbody2D::SetGravityScale(float scale) {
  _gravityScale = scale;
  if (_body) {
    _body->SetGravityScale(scale);
    _body->SetAwake(true);
  }
}

void Rigidbody2D::SetSimulated(bool on) {
  _simulated = on;  // applied at the next sync, which every query and step runs first
}

void Rigidbody2D::SetFreezeRotation(bool on) {
  _freezeRotation = on;
  if (_body) _body->SetFixedRotation(on);
}

void Rigidbody2D::SetLinearDamping(float d) {
  _linearDamping = d;
  if (_body) _body->SetLinearDamping(d);
}

Vec2 Rigidbody2D::Velocity() const {
  if (!_body) return _pendingVelocity;
  b2Vec2 v = _body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  _pendingVelocity = v;
  if (_body) {
    _body->SetLinearVelocity({v.x, v.y});
    // Stopping a sleeping body need not wake it.
    if (v.SqrLength() > 0) _body->SetAwake(true);
  }
}

float Rigidbody2D::AngularVelocity() const { return _body ? _body->GetAngularVelocity() * kRadToDeg : _pendingAngular; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  _pendingAngular = degreesPerSecond;
  if (_body) {
    _body->SetAngularVelocity(degreesPerSecond * kDegToRad);
    _body->SetAwake(true);
  }
}

// Needs an existing body: before the first sync a force is dropped, not kept as a velocity is. The
// same holds for AddImpulse.
void Rigidbody2D::AddForce(Vec2 force) {
  if (_body) _body->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
  if (_body) _body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

// Box2D derives mass from the fixtures' density and area, so it changes with the colliders.
float Rigidbody2D::Mass() const { return _body ? _body->GetMass() : 0.0f; }

bool Rigidbody2D::IsAwake() const { return _body && _body->IsAwake(); }

void Rigidbody2D::WakeUp() {
  if (_body) _body->SetAwake(true);
}

}  // namespace kb
