/*
 * Keeps a Box2D world in step with the node tree and turns its contacts into listener calls. Step
 * syncs bodies and then colliders from their nodes, advances the world, writes moved bodies back
 * and delivers the recorded events; that order matters, as each stage reads what the one before
 * left. Contacts are queued in World::events and leave it only in Dispatch. Queries sync first if
 * auto-sync is on, then let Box2D gather candidates by bounding box or ray and filter them by
 * trigger flag and node layer. Fixtures point back to their collider through user data, which
 * links the two sides.
 */
#include "platform/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsListener.h"
#include "platform/physics/Rigidbody2D.h"

namespace kb {
namespace {

// Longest slice handed to Box2D at once; Step cuts longer frames into equal parts no longer than
// this, give or take rounding.
constexpr float kMaxSubStep = 1.0f / 30.0f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kMoveEpsilon = 1e-5f;     // world units: closer than this is "not moved"
constexpr float kTurnEpsilon = 1e-3f;     // degrees
// Tolerance for corners, centre and radius below which SyncCollider keeps the existing fixture.
constexpr float kShapeEpsilon = 1e-4f;    // frame units
constexpr float kUnlimitedRay = 1e5f;

// Reads back the pointer SyncCollider stored in the fixture definition.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Signed difference in degrees, wrapped to -180..180, so poses on either side of a full turn
// compare as close: 359 against 1 gives 358, then -2.
float AngleDelta(float a, float b) {
  float d = std::fmod(a - b, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// Corners are compared index by index, so the same box with its corners listed in another order
// counts as different.
bool SameShape(const Collider2D::Shape& a, const Collider2D::Shape& b) {
  if (a.valid != b.valid || a.isCircle != b.isCircle) return false;
  auto near = [](Vec2 p, Vec2 q) { return std::fabs(p.x - q.x) < kShapeEpsilon && std::fabs(p.y - q.y) < kShapeEpsilon; };
  if (a.isCircle) return near(a.center, b.center) && std::fabs(a.radius - b.radius) < kShapeEpsilon;
  for (int i = 0; i < 4; ++i)
    if (!near(a.points[i], b.points[i])) return false;
  return true;
}

// A body's transform holds only rotation and translation. Any node scale therefore has to end up
// in the shape itself.
Affine FrameOf(const b2Transform& xf) {
  float c = xf.q.c, s = xf.q.s;
  return {c, s, -s, c, xf.p.x, xf.p.y};
}

// Queries test exact geometry: Box2D's polygon skin would make boxes a centimetre larger.
const b2Shape* Unskinned(const b2Shape* s, b2PolygonShape& scratch) {
  // A circle passes through unchanged, because its radius is its real size and not a skin.
  if (s->GetType() != b2Shape::e_polygon) return s;
  // Works on a copy, since the solver still needs the skin on the fixture's own shape. The result
  // points into scratch, which must outlive its use.
  scratch = *static_cast<const b2PolygonShape*>(s);
  scratch.m_radius = 0;
  return &scratch;
}

bool ShapesOverlap(const b2Shape* a, const b2Transform& xa, const b2Shape* b, const b2Transform& xb) {
  b2PolygonShape pa, pb;
  return b2TestOverlap(Unskinned(a, pa), 0, Unskinned(b, pb), 0, xa, xb);
}

}  // namespace

// The Box2D world and its callbacks. Callbacks only record: nothing in the game runs while
// Box2D is in the middle of a step.
struct PhysicsSystem::World : public b2ContactListener, public b2ContactFilter {
  struct Event {
    Ref<Collider2D> a, b;
    bool begin = true;
    bool trigger = false;
    Vec2 normal;  // from a towards b
    std::vector<Vec2> points;
  };

  // The world keeps raw pointers to this object as listener and filter, so a World must stay at
  // one address; PhysicsSystem holds it by unique_ptr.
  explicit World(PhysicsSystem& owner) : system(owner), world(b2Vec2(0.0f, -9.81f)) {
    world.SetContactListener(this);
    world.SetContactFilter(this);
  }

  // Runs inside a Box2D step, but also outside one: destroying a fixture or disabling a body ends
  // its touching contacts. Such exits wait in events for the next Dispatch.
  void Record(b2Contact* contact, bool begin) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    Event e;
    e.a.Reset(a);
    e.b.Reset(b);
    e.begin = begin;
    e.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // Sensors produce no manifold and an exit has no touching points left, so just a solid enter
    // carries geometry. It is copied now because Box2D reuses the contact afterwards.
    if (begin && !e.trigger) {
      b2WorldManifold wm;
      contact->GetWorldManifold(&wm);
      e.normal = {wm.normal.x, wm.normal.y};
      for (int i = 0; i < contact->GetManifold()->pointCount; ++i) e.points.push_back({wm.points[i].x, wm.points[i].y});
    }
    events.push_back(std::move(e));
  }

  void BeginContact(b2Contact* contact) override { Record(contact, true); }
  void EndContact(b2Contact* contact) override { Record(contact, false); }
  // Replaces Box2D's category and group filter with the layer matrix. It reads the layer stored at
  // the last sync, so a layer change counts once SyncCollider has stored it and refiltered the
  // fixture.
  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    return !a || !b || system.LayersCollide(a->_builtLayer, b->_builtLayer);
  }

  // Broad phase first, exact test last: the tree returns fixtures whose enlarged boxes meet the
  // query's box, and ShapesOverlap settles the rest. A collider has at most one fixture with one
  // child shape, so no result appears twice.
  std::vector<Collider2D*> Query(const b2Shape& shape, const b2Transform& xf, uint32_t mask, bool triggers,
                                 const Collider2D* exclude) {
    struct Callback : public b2QueryCallback {
      std::vector<b2Fixture*> found;
      bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
      }
    } cb;
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    world.QueryAABB(&cb, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : cb.found) {
      Collider2D* c = ColliderOf(f);
      if (!c || c == exclude || (triggers == false && f->IsSensor())) continue;
      // Uses the node's current layer, not _builtLayer, so queries see a layer change even before
      // a sync.
      if (!(mask & Layers::Mask(c->GetNode()->Layer()))) continue;
      if (!ShapesOverlap(&shape, xf, f->GetShape(), f->GetBody()->GetTransform())) continue;
      out.push_back(c);
    }
    // The tree reports in an order that depends on its internal layout; sorting by serial makes it
    // repeatable.
    std::sort(out.begin(), out.end(), [](Collider2D* x, Collider2D* y) { return x->Serial() < y->Serial(); });
    return out;
  }

  PhysicsSystem& system;
  b2World world;
  std::vector<Event> events;
};

// Every bit set means all layers collide until IgnoreLayerCollision clears some.
PhysicsSystem::PhysicsSystem(Engine& engine) : EngineSystem(engine), _world(std::make_unique<World>(*this)) {
  _collisionMatrix.fill(0xffffffffu);
}

PhysicsSystem::~PhysicsSystem() {
  // Components normally unregister before the engine drops its systems; anything left only
  // forgets its Box2D handles, which die with the world.
  for (Collider2D* c : _colliders) {
    // Clearing _system also keeps a component that outlives this object from calling Unregister on
    // it.
    c->_fixture = nullptr;
    c->_ownBody = nullptr;
    c->_system = nullptr;
  }
  for (Rigidbody2D* rb : _bodies) {
    rb->_body = nullptr;
    rb->_system = nullptr;
  }
}

Vec2 PhysicsSystem::Gravity() const {
  b2Vec2 g = _world->world.GetGravity();
  return {g.x, g.y};
}

void PhysicsSystem::SetGravity(Vec2 g) { _world->world.SetGravity({g.x, g.y}); }

// Writes both halves of the matrix because LayersCollide reads one row only: ignoring 3 and 5
// clears bit 5 of row 3 and bit 3 of row 5. Layers outside 0..31 are left alone.
void PhysicsSystem::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) return;
  auto set = [&](int a, int b) {
    if (ignore)
      _collisionMatrix[a] &= ~(1u << b);
    else
      _collisionMatrix[a] |= 1u << b;
  };
  set(layerA, layerB);
  set(layerB, layerA);
  // Existing contacts were accepted under the old matrix. Refilter has Box2D ask ShouldCollide
  // again in the next step, which ends pairs that no longer collide.
  for (Collider2D* c : _colliders)
    if (c->_fixture && (c->_builtLayer == layerA || c->_builtLayer == layerB)) c->_fixture->Refilter();
}

// The range check also guards the shift, which is undefined for 32 or more.
bool PhysicsSystem::LayersCollide(int a, int b) const {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
  return (_collisionMatrix[a] >> b) & 1u;
}

// Serials start at 1 and are not reused, so appending keeps _colliders sorted by serial.
void PhysicsSystem::Register(Collider2D* c) {
  c->_system = this;
  c->_serial = ++_nextSerial;
  _colliders.push_back(c);
}

// The fixture goes before the static body, since destroying the body would free it and leave
// _fixture dangling.
void PhysicsSystem::Unregister(Collider2D* c) {
  DestroyFixture(c);
  if (c->_ownBody && !_world->world.IsLocked()) _world->world.DestroyBody(c->_ownBody);
  c->_ownBody = nullptr;
  c->_system = nullptr;
  _colliders.erase(std::remove(_colliders.begin(), _colliders.end(), c), _colliders.end());
}

void PhysicsSystem::Register(Rigidbody2D* rb) {
  rb->_system = this;
  _bodies.push_back(rb);
}

void PhysicsSystem::Unregister(Rigidbody2D* rb) {
  if (rb->_body) {
    // The body takes its fixtures with it; their colliders find a new home at the next sync.
    for (Collider2D* c : _colliders)
      if (c->_fixture && c->_fixture->GetBody() == rb->_body) c->_fixture = nullptr;
    // Contacts of the lost fixtures end here, so their exits are recorded for the next Dispatch.
    _world->world.DestroyBody(rb->_body);
    rb->_body = nullptr;
  }
  rb->_system = nullptr;
  _bodies.erase(std::remove(_bodies.begin(), _bodies.end(), rb), _bodies.end());
}

// Box2D forbids structural changes during a step. The fixture is removed from the body it sits on,
// which may no longer be the one its collider now belongs to.
void PhysicsSystem::DestroyFixture(Collider2D* c) {
  if (!c->_fixture) return;
  if (_world->world.IsLocked()) {
    Log::Error("A collider was removed while the physics world was stepping");
    return;
  }
  c->_fixture->GetBody()->DestroyFixture(c->_fixture);
  c->_fixture = nullptr;
}

// Creates the body on the first sync; afterwards passes on only what changed on the node's side,
// so that the simulation keeps its own state.
void PhysicsSystem::SyncBody(Rigidbody2D* rb) {
  Node* node = rb->GetNode();
  Affine m = node->LocalToWorld();
  Vec2 pos = m.Translation();
  float rot = m.RotationDeg();
  bool enabled = rb->_simulated && node->ActiveInHierarchy() && !rb->IsDestroying();
  if (!rb->_body) {
    b2BodyDef def;
    def.type = rb->_type == RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : rb->_type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                         : b2_staticBody;
    def.position = {pos.x, pos.y};
    def.angle = rot * kDegToRad;
    def.gravityScale = rb->_gravityScale;
    def.fixedRotation = rb->_freezeRotation;
    def.linearDamping = rb->_linearDamping;
    // Velocities set before the body existed take effect here.
    def.linearVelocity = {rb->_pendingVelocity.x, rb->_pendingVelocity.y};
    def.angularVelocity = rb->_pendingAngular * kDegToRad;
    def.enabled = enabled;
    rb->_body = _world->world.CreateBody(&def);
    rb->_lastPosition = pos;
    rb->_lastRotation = rot;
    rb->_hasLast = true;
    return;
  }
  b2Body* b = rb->_body;
  // Disabling takes the body's fixtures out of the broad phase, so queries and contacts lose them
  // while the body and its velocity remain.
  if (b->IsEnabled() != enabled) {
    b->SetEnabled(enabled);
    if (enabled) b->SetAwake(true);
  }
  // Compares the node with the pose last exchanged, not with the body, so only moves from outside
  // count. Setting the transform and waking the body on every sync would keep a resting body from
  // falling asleep.
  bool moved = !rb->_hasLast || std::fabs(pos.x - rb->_lastPosition.x) > kMoveEpsilon ||
               std::fabs(pos.y - rb->_lastPosition.y) > kMoveEpsilon ||
               std::fabs(AngleDelta(rot, rb->_lastRotation)) > kTurnEpsilon;
  if (moved) {
    // A teleport: velocity is kept and nothing along the way is hit.
    b->SetTransform({pos.x, pos.y}, rot * kDegToRad);
    b->SetAwake(true);
    rb->_lastPosition = pos;
    rb->_lastRotation = rot;
    rb->_hasLast = true;
  }
}

// Picks the body that carries the collider, expresses the shape in that body's frame, and rebuilds
// the fixture only if something relevant differs.
void PhysicsSystem::SyncCollider(Collider2D* c) {
  b2World& world = _world->world;
  Node* node = c->GetNode();
  // Only the fixture goes; a static body of its own stays for when the collider is enabled again.
  if (!c->IsActiveAndEnabled() || c->IsDestroying()) {
    DestroyFixture(c);
    return;
  }
  Affine m = node->LocalToWorld();
  Rigidbody2D* rb = c->AttachedRigidbody();
  b2Body* target = nullptr;
  Affine frame;
  if (rb && rb->_body) {
    target = rb->_body;
    frame = FrameOf(target->GetTransform());
    // The collider has come under a Rigidbody2D. Its old fixture dies with the static body, so the
    // pointer is cleared first and the rebuild below makes a new one.
    if (c->_ownBody) {
      if (c->_fixture && c->_fixture->GetBody() == c->_ownBody) c->_fixture = nullptr;
      world.DestroyBody(c->_ownBody);
      c->_ownBody = nullptr;
    }
  } else {
    Vec2 pos = m.Translation();
    float rot = m.RotationDeg();
    if (!c->_ownBody) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = {pos.x, pos.y};
      def.angle = rot * kDegToRad;
      c->_ownBody = world.CreateBody(&def);
    } else {
      b2Vec2 p = c->_ownBody->GetPosition();
      if (std::fabs(p.x - pos.x) > kMoveEpsilon || std::fabs(p.y - pos.y) > kMoveEpsilon ||
          std::fabs(AngleDelta(rot, c->_ownBody->GetAngle() * kRadToDeg)) > kTurnEpsilon)
        c->_ownBody->SetTransform({pos.x, pos.y}, rot * kDegToRad);
    }
    target = c->_ownBody;
    frame = FrameOf(target->GetTransform());
  }
  // Cancelling the body's pose leaves offset and scale: for a node at scale 2 whose body shares
  // its pose, a local box of side 1 becomes one of side 2.
  Collider2D::Shape shape = c->ComputeShape(frame.Inverse() * m);
  // The comparison is with the shape last built, not last seen, so slow changes add up: a corner
  // drifting 0.00003 per sync triggers a rebuild on the fourth, at 0.00012.
  bool rebuild = !c->_fixture || c->_fixture->GetBody() != target || c->_settingsDirty || !SameShape(shape, c->_builtShape);
  if (!rebuild) {
    if (node->Layer() != c->_builtLayer) {
      c->_builtLayer = node->Layer();
      c->_fixture->Refilter();
    }
    return;
  }
  // Removed before the validity test, so a shape that became empty leaves the world. A touching
  // pair gets an exit from this, and a new enter if the rebuilt fixture touches in a later step.
  DestroyFixture(c);
  c->_settingsDirty = false;
  c->_builtShape = shape;
  if (!shape.valid) return;
  b2PolygonShape box;
  b2CircleShape circle;
  b2FixtureDef def;
  if (shape.isCircle) {
    circle.m_p = {shape.center.x, shape.center.y};
    circle.m_radius = shape.radius;
    def.shape = &circle;
  } else {
    b2Vec2 pts[4];
    for (int i = 0; i < 4; ++i) pts[i] = {shape.points[i].x, shape.points[i].y};
    // Set builds a convex hull, so the winding of the corners does not matter, for instance when a
    // negative scale mirrors them.
    box.Set(pts, 4);
    def.shape = &box;
  }
  def.isSensor = c->_isTrigger;
  def.friction = c->_friction;
  def.restitution = c->_bounciness;
  def.density = c->_density;
  def.userData.pointer = reinterpret_cast<uintptr_t>(c);
  c->_builtLayer = node->Layer();
  // CreateFixture clones the shape, so the local box and circle may go out of scope.
  c->_fixture = target->CreateFixture(&def);
  if (target->GetType() != b2_staticBody) target->SetAwake(true);
}

void PhysicsSystem::SyncTransforms() {
  if (_world->world.IsLocked()) return;
  // Bodies go first because SyncCollider needs their Box2D body and its current transform.
  for (size_t i = 0; i < _bodies.size(); ++i) SyncBody(_bodies[i]);
  for (size_t i = 0; i < _colliders.size(); ++i) SyncCollider(_colliders[i]);
}

void PhysicsSystem::WriteBack() {
  for (Rigidbody2D* rb : _bodies) {
    b2Body* b = rb->_body;
    if (!b || !b->IsEnabled() || b->GetType() == b2_staticBody) continue;
    b2Vec2 p = b->GetPosition();
    float rot = b->GetAngle() * kRadToDeg;
    // Box2D angles grow without limit while the node may report a wrapped one: 725 against 5
    // degrees is no turn.
    bool turned = !rb->_freezeRotation && std::fabs(AngleDelta(rot, rb->_lastRotation)) > kTurnEpsilon;
    // Position is compared exactly, so creeping below kMoveEpsilon still reaches the node.
    if (p.x == rb->_lastPosition.x && p.y == rb->_lastPosition.y && !turned) continue;
    Node* node = rb->GetNode();
    node->SetPosition({p.x, p.y});
    if (turned) node->SetRotation(rot);
    // Reads the pose back from the node, since passing through parent transforms can round it.
    // Storing the body's own values could make the next SyncBody take that rounding for an outside
    // move.
    Affine m = node->LocalToWorld();
    rb->_lastPosition = m.Translation();
    rb->_lastRotation = m.RotationDeg();
  }
}

void PhysicsSystem::Dispatch() {
  std::vector<World::Event> events;
  // Callbacks may destroy colliders or run queries that sync, and both can record events. Those
  // land in the emptied list and wait for the next Dispatch instead of disturbing this loop.
  events.swap(_world->events);
  auto deliver = [](Collider2D* self, Collider2D* other, const World::Event& e, Vec2 normal) {
    std::vector<Ref<Component>> listeners;
    Node* own = self->GetNode();
    Rigidbody2D* rb = self->AttachedRigidbody();
    // The collider's node comes first, then its body's node if that is another one, so no listener
    // is called twice for one side.
    for (Node* n : {own, rb && rb->GetNode() != own ? rb->GetNode() : nullptr}) {
      if (!n) continue;
      for (size_t i = 0; i < n->ComponentCount(); ++i) {
        Component* comp = n->ComponentAt(i);
        // Listeners are gathered as Refs before the first call, because a callback may add or
        // remove components on these nodes.
        if (!comp->IsDestroying() && dynamic_cast<PhysicsListener*>(comp)) listeners.emplace_back(comp);
      }
    }
    Collision2D collision{other, self, other->AttachedRigidbody(), normal, e.begin ? e.points : std::vector<Vec2>{}};
    for (auto& ref : listeners) {
      Component* comp = ref.Get();
      if (!comp || comp->IsDestroying()) continue;
      auto* l = dynamic_cast<PhysicsListener*>(comp);
      if (e.trigger && e.begin)
        l->OnTriggerEnter2D(other);
      else if (e.trigger)
        l->OnTriggerExit2D(other);
      else if (e.begin)
        l->OnCollisionEnter2D(collision);
      else
        l->OnCollisionExit2D(collision);
    }
  };
  for (const World::Event& e : events) {
    // A side destroyed since the step hears nothing and is reported to nobody.
    Collider2D* a = e.a.Get();
    Collider2D* b = e.b.Get();
    if (!a || !b) continue;
    // Each side gets the normal pointing towards itself. If a rests on floor b, e.normal is (0,
    // -1), so a hears (0, 1) and b hears (0, -1).
    deliver(a, b, e, -e.normal);
    // The callbacks for a may have destroyed either collider, so both are checked again.
    if (e.a.Get() && e.b.Get()) deliver(b, a, e, e.normal);
  }
}

void PhysicsSystem::Step() {
  SyncTransforms();
  float dt = GetEngine().Time().DeltaTime();
  if (dt > 0) {
    // A frame of 0.05 s gives 1.5, hence 2 steps of 0.025 s. The small subtraction keeps rounding
    // from turning an exact multiple into an extra step. With dt at 0 the world stands still, but
    // syncing and dispatching go on.
    int steps = std::max(1, static_cast<int>(std::ceil(dt / kMaxSubStep - 1e-4f)));
    for (int i = 0; i < steps; ++i) _world->world.Step(dt / steps, kVelocityIterations, kPositionIterations);
  }
  WriteBack();
  Dispatch();
}

std::vector<Collider2D*> PhysicsSystem::OverlapCollider(const Collider2D* collider, uint32_t layerMask,
                                                        bool includeTriggers) {
  MaybeSync();
  // Without a fixture the collider is not in the world and overlaps nothing.
  if (!collider || !collider->_fixture) return {};
  b2Fixture* f = collider->_fixture;
  return _world->Query(*f->GetShape(), f->GetBody()->GetTransform(), layerMask, includeTriggers, collider);
}

std::vector<Collider2D*> PhysicsSystem::OverlapPointAll(Vec2 point, uint32_t layerMask, bool includeTriggers) {
  MaybeSync();
  struct Callback : public b2QueryCallback {
    b2Vec2 p;
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
      // The box query is only a coarse pass around the point; TestPoint decides on the exact
      // shape.
      if (f->TestPoint(p)) found.push_back(f);
      return true;
    }
  } cb;
  cb.p = {point.x, point.y};
  b2AABB box;
  box.lowerBound = {point.x - 1e-4f, point.y - 1e-4f};
  box.upperBound = {point.x + 1e-4f, point.y + 1e-4f};
  _world->world.QueryAABB(&cb, box);
  std::vector<Collider2D*> out;
  for (b2Fixture* f : cb.found) {
    Collider2D* c = ColliderOf(f);
    if (!c || (!includeTriggers && f->IsSensor()) || !(layerMask & Layers::Mask(c->GetNode()->Layer()))) continue;
    out.push_back(c);
  }
  std::sort(out.begin(), out.end(), [](Collider2D* x, Collider2D* y) { return x->Serial() < y->Serial(); });
  return out;
}

Collider2D* PhysicsSystem::OverlapPoint(Vec2 point, uint32_t layerMask, bool includeTriggers) {
  auto all = OverlapPointAll(point, layerMask, includeTriggers);
  // The front has the lowest serial, so the oldest collider wins.
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsSystem::OverlapBox(Vec2 center, Vec2 size, float angleDegrees, uint32_t layerMask,
                                                   bool includeTriggers) {
  MaybeSync();
  // A flat box has no area to build a polygon from. Negative sizes count by magnitude: (-2, 1)
  // gives half extents 1 and 0.5.
  if (std::fabs(size.x) < 1e-6f || std::fabs(size.y) < 1e-6f) return {};
  b2PolygonShape box;
  box.SetAsBox(std::fabs(size.x) / 2, std::fabs(size.y) / 2, {center.x, center.y}, angleDegrees * kDegToRad);
  box.m_radius = 0;
  b2Transform xf;
  // The shape already holds world coordinates, so its transform is the identity.
  xf.SetIdentity();
  return _world->Query(box, xf, layerMask, includeTriggers, nullptr);
}

std::vector<Collider2D*> PhysicsSystem::OverlapCircle(Vec2 center, float radius, uint32_t layerMask,
                                                      bool includeTriggers) {
  MaybeSync();
  if (radius <= 0) return {};
  b2CircleShape circle;
  circle.m_p = {center.x, center.y};
  circle.m_radius = radius;
  b2Transform xf;
  xf.SetIdentity();
  return _world->Query(circle, xf, layerMask, includeTriggers, nullptr);
}

std::optional<RaycastHit2D> PhysicsSystem::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                                   bool includeTriggers) {
  MaybeSync();
  Vec2 dir = direction.Normalized();
  float length = distance < 0 ? kUnlimitedRay : distance;
  if (dir.SqrLength() == 0 || length <= 0) return std::nullopt;
  struct Callback : public b2RayCastCallback {
    uint32_t mask = 0;
    bool triggers = true;
    std::optional<RaycastHit2D> best;
    uint64_t bestSerial = 0;
    // Box2D reports fixtures in no fixed order. Returning -1 skips one without shortening the ray;
    // returning the fraction clips the ray there, so farther fixtures drop out.
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      Collider2D* c = ColliderOf(f);
      if (!c || (!triggers && f->IsSensor()) || !(mask & Layers::Mask(c->GetNode()->Layer()))) return -1;
      // At equal fractions the older collider wins, whatever the reporting order.
      bool better = !best || fraction < best->fraction || (fraction == best->fraction && c->Serial() < bestSerial);
      if (better) {
        best = RaycastHit2D{c, {point.x, point.y}, {normal.x, normal.y}, 0, fraction};
        bestSerial = c->Serial();
      }
      return fraction;
    }
  } cb;
  cb.mask = layerMask;
  cb.triggers = includeTriggers;
  Vec2 end = origin + dir * length;
  _world->world.RayCast(&cb, {origin.x, origin.y}, {end.x, end.y});
  // dir has unit length, so fraction times length is in world units: 0.25 of a ray of 8 is 2.
  if (cb.best) cb.best->distance = cb.best->fraction * length;
  return cb.best;
}

}  // namespace kb
