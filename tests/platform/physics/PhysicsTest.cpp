/*
 * Runs the physics system inside a real engine and checks overlap queries, ray casts, contact and
 * trigger callbacks, and colliders that follow their nodes. Most scenes are built from box
 * colliders without a body, to which a test adds a moving body and a recorder that notes its
 * callbacks. Contacts and triggers are reported during Engine::Step, so those tests step first and
 * look afterwards, while the query tests expect a change to a node or collider to show at once,
 * without a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsListener.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"

namespace kb {
namespace {

// One step is a sixtieth of a second, so 60 steps make one second and a speed of 60 moves a body
// one unit per step.
constexpr float kDt = 1.0f / 60.0f;

// Writes what happened, in order, so tests can check when callbacks arrive.
struct Journal {
  std::vector<std::string> lines;
};

// Sits on the node whose callbacks a test wants to see. The lists keep bare pointers, which may
// outlive their colliders, so after a destroy they are fit only for comparing addresses.
class Recorder : public Component, public PhysicsListener {
 public:
  Journal* journal = nullptr;
  std::vector<Collider2D*> entered, exited, triggered, untriggered;
  std::vector<Collision2D> collisions;
  // When set, the other node is destroyed from inside the callback, while the physics system is
  // still reporting the contact.
  bool destroyOtherOnEnter = false;

  void OnCollisionEnter2D(const Collision2D& c) override {
    entered.push_back(c.collider);
    collisions.push_back(c);
    if (journal) journal->lines.push_back("contact " + std::to_string(Time().FrameCount()));
    if (destroyOtherOnEnter) c.collider->GetNode()->Destroy();
  }
  void OnCollisionExit2D(const Collision2D& c) override { exited.push_back(c.collider); }
  void OnTriggerEnter2D(Collider2D* other) override { triggered.push_back(other); }
  void OnTriggerExit2D(Collider2D* other) override { untriggered.push_back(other); }

 protected:
  void Update() override {
    if (journal) journal->lines.push_back("update " + std::to_string(Time().FrameCount()));
  }
};

// The position is local to the parent and the size is the full width and height, so a box of
// height 1 at y 0 has its top at 0.5. Without a Rigidbody2D the box stays where its node is.
BoxCollider2D* Box(Engine& e, const std::string& name, Vec2 pos, Vec2 size, Node* parent = nullptr) {
  Node* n = e.CreateNode(name, parent);
  n->SetLocalPosition(pos);
  auto* box = n->AddComponent<BoxCollider2D>();
  box->SetSize(size);
  return box;
}

TEST(PhysicsOverlap, FiltersByLayerAndTriggers) {
  Engine e;
  auto& physics = e.System<PhysicsSystem>();
  const int enemy = Layers::NameToLayer("Enemy");
  // Covers x -2 to 2 and y -1 to 1. The enemy, the trigger, the ground and the disabled box all
  // reach into it, while "far" begins at x 9.5.
  BoxCollider2D* search = Box(e, "search", {0, 0}, {4, 2});
  BoxCollider2D* onEnemy = Box(e, "enemy", {1, 0}, {1, 1});
  onEnemy->GetNode()->SetLayer(enemy);
  BoxCollider2D* enemyTrigger = Box(e, "enemyTrigger", {-1, 0}, {1, 1});
  enemyTrigger->GetNode()->SetLayer(enemy);
  enemyTrigger->SetIsTrigger(true);
  BoxCollider2D* ground = Box(e, "ground", {0, -0.5f}, {10, 0.5f});
  Box(e, "far", {10, 0}, {1, 1})->GetNode()->SetLayer(enemy);
  auto* disabled = Box(e, "disabled", {0, 0}, {1, 1});
  disabled->GetNode()->SetLayer(enemy);
  disabled->SetEnabled(false);

  // The vectors are compared in order, and the searching collider is never among its own results.
  // A mask of 0 matches no layer.
  struct Case {
    uint32_t mask;
    bool triggers;
    std::vector<Collider2D*> expected;
  } cases[] = {
      {Layers::kAll, true, {onEnemy, enemyTrigger, ground}},
      {Layers::Mask(enemy), true, {onEnemy, enemyTrigger}},
      {Layers::Mask(enemy), false, {onEnemy}},
      {Layers::Mask(Layers::kDefault), true, {ground}},
      {0, true, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(physics.OverlapCollider(search, c.mask, c.triggers), c.expected);

  // A disabled query collider sees nothing; an enabled one picks up the re-enabled box.
  search->SetEnabled(false);
  EXPECT_TRUE(search->OverlapCollider().empty());
  search->SetEnabled(true);
  disabled->SetEnabled(true);
  EXPECT_EQ(search->OverlapCollider(Layers::Mask(enemy), false), (std::vector<Collider2D*>{onEnemy, disabled}));
}

TEST(PhysicsOverlap, PointBoxAndCircleQueries) {
  Engine e;
  auto& physics = e.System<PhysicsSystem>();
  BoxCollider2D* a = Box(e, "a", {0, 0}, {2, 2});
  Node* cn = e.CreateNode("c");
  cn->SetLocalPosition({3, 0});
  auto* circle = cn->AddComponent<CircleCollider2D>();
  circle->SetRadius(0.5f);
  EXPECT_EQ(physics.OverlapPoint({0.9f, 0.9f}), a);
  EXPECT_EQ(physics.OverlapPoint({1.1f, 0}), nullptr);
  EXPECT_EQ(physics.OverlapPoint({3.4f, 0}), circle);
  EXPECT_EQ(physics.OverlapPoint({3.4f, 0.4f}), nullptr);  // outside the circle, inside its box
  // This box spans x -0.1 to 3.1 and so reaches the circle, which begins at 2.5. The next one
  // spans 0.9 to 2.1 and meets only the box that ends at 1.
  EXPECT_EQ(physics.OverlapBox({1.5f, 0}, {3.2f, 0.2f}), (std::vector<Collider2D*>{a, circle}));
  EXPECT_EQ(physics.OverlapBox({1.5f, 0}, {1.2f, 0.2f}), (std::vector<Collider2D*>{a}));
  EXPECT_EQ(physics.OverlapCircle({5, 0}, 0.5f), (std::vector<Collider2D*>{}));
}

TEST(PhysicsContact, FallingBodyLandsAndIsToldAtStepFive) {
  Engine e;
  Journal journal;
  BoxCollider2D* floor = Box(e, "Floor", {0, 0}, {10, 1});
  Node* hero = e.CreateNode("Hero");
  hero->SetLocalPosition({0, 3});
  auto* rb = hero->AddComponent<Rigidbody2D>();
  rb->SetFreezeRotation(true);
  hero->AddComponent<BoxCollider2D>()->SetSize({1, 1});
  auto* rec = hero->AddComponent<Recorder>();
  rec->journal = &journal;

  // Stopping at the first contact keeps that contact as the journal's last line. The cap of 120
  // steps lets a missed landing fail in the assertion below instead of looping forever.
  for (int i = 0; i < 120 && rec->entered.empty(); ++i) e.Step(kDt);
  ASSERT_EQ(rec->entered, std::vector<Collider2D*>{floor});
  // The contact of a frame arrives after that frame's updates and before the next frame's.
  ASSERT_GE(journal.lines.size(), 2u);
  std::string frame = std::to_string(e.Time().FrameCount());
  EXPECT_EQ(journal.lines.back(), "contact " + frame);
  EXPECT_EQ(journal.lines[journal.lines.size() - 2], "update " + frame);
  // The normal points from the floor towards the body that is told, hence up.
  EXPECT_NEAR(rec->collisions[0].normal.y, 1.0f, 1e-3f);
  EXPECT_FALSE(rec->collisions[0].contacts.empty());

  for (int i = 0; i < 60; ++i) e.Step(kDt);
  EXPECT_NEAR(hero->Position().y, 1.0f, 0.03f);  // resting on the floor's top at 0.5
  EXPECT_NEAR(hero->Position().x, 0.0f, 1e-4f);
  EXPECT_EQ(rec->entered.size(), 1u);

  // Without gravity the body floats where it is put.
  rb->SetGravityScale(0);
  // The velocity is cleared as well, since without gravity any speed left over would carry the
  // body away from y 5. Moving it off the floor is also what brings the single exit checked below.
  rb->SetVelocity({});
  hero->SetPosition({0, 5});
  for (int i = 0; i < 30; ++i) e.Step(kDt);
  EXPECT_NEAR(hero->Position().y, 5.0f, 1e-4f);
  EXPECT_EQ(rec->exited, std::vector<Collider2D*>{floor});
}

TEST(PhysicsContact, TriggersReportEnterAndExitAndDestroyIsSafe) {
  Engine e;
  BoxCollider2D* zone = Box(e, "zone", {0, 0}, {2, 2});
  zone->SetIsTrigger(true);
  Node* ball = e.CreateNode("ball");
  ball->SetLocalPosition({0, 3});
  auto* rb = ball->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
  auto* rec = ball->AddComponent<Recorder>();
  // A step outside the zone first, so that the overlap after the teleport counts as entering.
  e.Step(kDt);
  ball->SetPosition({0, 0});  // a teleport into the zone
  e.Step(kDt);
  EXPECT_EQ(rec->triggered, std::vector<Collider2D*>{zone});
  ball->SetPosition({0, 5});
  e.Step(kDt);
  EXPECT_EQ(rec->untriggered, std::vector<Collider2D*>{zone});

  // A collider destroyed from inside a contact callback, and a body destroyed while touching.
  BoxCollider2D* wall = Box(e, "wall", {0, -2}, {4, 1});
  rec->destroyOtherOnEnter = true;
  // With radius 0.25 the ball's lowest point is at -1.5, exactly the wall's top, and the downward
  // speed presses it in.
  ball->SetPosition({0, -1.25f});
  rb->SetVelocity({0, -1});
  for (int i = 0; i < 10; ++i) e.Step(kDt);
  // The wall is already destroyed here; only its address is compared.
  EXPECT_EQ(rec->entered, std::vector<Collider2D*>{wall});
  EXPECT_EQ(e.FindNode("wall"), nullptr);
  Box(e, "floor2", {0, -3}, {4, 1});
  for (int i = 0; i < 60; ++i) e.Step(kDt);
  ball->Destroy();
  e.Step(kDt);
  // The zone is still there, so a collider without a Rigidbody2D is not counted as a body.
  EXPECT_EQ(e.System<PhysicsSystem>().BodyCount(), 0u);
}

TEST(PhysicsRaycast, HitsWithPointNormalAndReflects) {
  Engine e;
  auto& physics = e.System<PhysicsSystem>();
  Box(e, "wall", {5, 0}, {2, 10});
  BoxCollider2D* ceiling = Box(e, "ceiling", {0, 8}, {20, 2});
  const int other = Layers::NameToLayer("Other");
  ceiling->GetNode()->SetLayer(other);

  // The wall's near face is at x 4, so the diagonal ray meets it at (4, 4). The distance is in
  // world units, 4 times the square root of 2, although the direction passed in is not of length
  // 1.
  auto hit = physics.Raycast({0, 0}, {1, 1}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->GetNode()->Name(), "wall");
  EXPECT_NEAR(hit->point.x, 4.0f, 1e-4f);
  EXPECT_NEAR(hit->point.y, 4.0f, 1e-4f);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-5f);
  EXPECT_NEAR(hit->distance, 4.0f * std::sqrt(2.0f), 1e-3f);
  // Reflect as a laser does and go on: the second ray meets the ceiling.
  Vec2 d = Vec2{1, 1}.Normalized();
  // With d about (0.71, 0.71) and the normal (-1, 0), the dot product is -0.71 and r becomes
  // (-0.71, 0.71): only the part along the normal turns round. From (4, 4) this meets the
  // ceiling's underside at (1, 7).
  Vec2 r = d - hit->normal * (2 * Vec2::Dot(d, hit->normal));
  // The start is moved one unit along r, so the ray begins clear of the wall it just hit.
  auto second = physics.Raycast(hit->point + r, r, 20);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->collider, ceiling);
  EXPECT_NEAR(second->normal.y, -1.0f, 1e-5f);
  EXPECT_FALSE(physics.Raycast(hit->point + r, r, 20, Layers::Mask(Layers::kDefault)));
  EXPECT_FALSE(physics.Raycast({0, 0}, {-1, 0}, 3));
  // A direction of length zero gives no hit.
  EXPECT_FALSE(physics.Raycast({0, 0}, {0, 0}, 3));
}

TEST(PhysicsFollow, CollidersFollowMovedScaledAndReparentedNodes) {
  Engine e;
  auto& physics = e.System<PhysicsSystem>();
  // An interface canvas: 1 world unit is 100 interface pixels.
  Node* canvas = e.CreateNode("Canvas");
  canvas->SetLocalScale({0.01f, 0.01f});
  Node* room = canvas->CreateChild("Room");
  room->SetLocalPosition({200, 0});
  Node* floorNode = room->CreateChild("Floor");
  auto* floor = floorNode->AddComponent<BoxCollider2D>();
  // Under the canvas scale of 0.01 this is 3 by 0.2 world units centred at (2, 0), so its top is
  // at 0.1: y 0.05 is inside and 0.15 outside.
  floor->SetSize({300, 20});
  EXPECT_EQ(physics.OverlapPoint({2.0f, 0.05f}), floor);
  EXPECT_EQ(physics.OverlapPoint({2.0f, 0.15f}), nullptr);

  room->SetLocalPosition({-200, 100});  // as a tween would move it
  EXPECT_EQ(physics.OverlapPoint({2.0f, 0}), nullptr);
  EXPECT_EQ(physics.OverlapPoint({-2.0f, 1.0f}), floor);

  // The half width drops from 1.5 to 0.75, so 0.8 from the centre misses and 0.7 still hits.
  room->SetLocalScale({0.5f, 0.5f});
  EXPECT_EQ(physics.OverlapPoint({-2.0f + 0.8f, 1.0f}), nullptr);
  EXPECT_EQ(physics.OverlapPoint({-2.0f + 0.7f, 1.0f}), floor);
  room->SetLocalScale({0, 0});  // shrunk away: no shape left
  EXPECT_FALSE(floor->IsInWorld());
  room->SetLocalScale({1, 1});

  Node* other = e.CreateNode("Other");
  other->SetLocalPosition({10, 10});
  floorNode->SetParent(other, false);
  EXPECT_EQ(physics.OverlapPoint({100, 10}), floor);  // local placement kept: the size is now in world units
  floor->SetSize({1, 1});
  EXPECT_EQ(physics.OverlapPoint({10.4f, 10.4f}), floor);

  // A collider re-parented under a body moves with that body from then on.
  Node* mover = e.CreateNode("Mover");
  auto* rb = mover->AddComponent<Rigidbody2D>();
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  // Here the world placement is kept, so the floor stays at (10, 10) though its new parent is at
  // the origin. One step at speed 60 then moves both by 1, and the floor covers x 10.5 to 11.5.
  floorNode->SetParent(mover, true);
  EXPECT_EQ(floor->AttachedRigidbody(), rb);
  rb->SetVelocity({60, 0});
  e.Step(kDt);
  EXPECT_NEAR(mover->Position().x, 1.0f, 1e-4f);
  EXPECT_EQ(physics.OverlapPoint({11.4f, 10.4f}), floor);

  // Inactive or unsimulated colliders leave the world.
  rb->SetSimulated(false);
  EXPECT_EQ(physics.OverlapPoint({11.4f, 10.4f}), nullptr);
  // Simulation is turned back on first, so the next miss is due to the inactive node alone.
  rb->SetSimulated(true);
  mover->SetActive(false);
  EXPECT_EQ(physics.OverlapPoint({11.4f, 10.4f}), nullptr);
}

TEST(PhysicsContact, IgnoredLayersPassThrough) {
  Engine e;
  auto& physics = e.System<PhysicsSystem>();
  const int ghost = Layers::NameToLayer("Ghost");
  physics.IgnoreLayerCollision(ghost, Layers::kDefault);
  Box(e, "floor", {0, 0}, {10, 1});
  Node* body = e.CreateNode("ghost");
  body->SetLayer(ghost);
  body->SetLocalPosition({0, 2});
  body->AddComponent<Rigidbody2D>();
  body->AddComponent<BoxCollider2D>();
  auto* rec = body->AddComponent<Recorder>();
  for (int i = 0; i < 60; ++i) e.Step(kDt);
  EXPECT_TRUE(rec->entered.empty());
  // The floor's underside is at -0.5, so a centre below -1 means the body went right through.
  EXPECT_LT(body->Position().y, -1.0f);
}

}  // namespace
}  // namespace kb
