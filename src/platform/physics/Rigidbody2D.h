#pragma once
// A body the physics world moves. Dynamic bodies fall and collide and write their position back
// to the node after each step; kinematic bodies move by their velocity; static ones stay. A node
// moved from outside (a tween, a re-parent, game code) takes its body along at the next step.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;

namespace kb {

class PhysicsSystem;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D BodyType() const { return _type; }
  void SetBodyType(RigidbodyType2D type);
  float GravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale);
  // A body that is not simulated neither moves nor collides, and queries do not see its colliders.
  bool Simulated() const { return _simulated; }
  void SetSimulated(bool on);
  bool FreezeRotation() const { return _freezeRotation; }
  void SetFreezeRotation(bool on);
  float LinearDamping() const { return _linearDamping; }
  void SetLinearDamping(float d);

  Vec2 Velocity() const;
  void SetVelocity(Vec2 v);
  float AngularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);
  void AddForce(Vec2 force);
  void AddImpulse(Vec2 impulse);
  float Mass() const;
  bool IsAwake() const;
  void WakeUp();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class PhysicsSystem;
  PhysicsSystem* _system = nullptr;
  b2Body* _body = nullptr;
  Vec2 _lastPosition{};  // where the body last put the node, to notice moves from outside
  float _lastRotation = 0;
  bool _hasLast = false;
  RigidbodyType2D _type = RigidbodyType2D::Dynamic;
  float _gravityScale = 1;
  bool _simulated = true;
  bool _freezeRotation = false;
  float _linearDamping = 0;
  Vec2 _pendingVelocity{};
  float _pendingAngular = 0;
};

}  // namespace kb
