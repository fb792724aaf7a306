// A level's worth of physics in interface space: seven rooms (floor, room trigger, two units
// standing on the floor, an item trigger), two walls and the hero (body, feet, search area).
// Each frame: the hero's target search (one overlap query) and one engine frame with the
// physics step.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"

namespace kb {
namespace {

struct Room {
  Engine engine;
  BoxCollider2D* search = nullptr;
  std::vector<Rigidbody2D*> bodies;
  int enemy = Layers::NameToLayer("Enemy");

  Room() {
    Node* canvas = engine.CreateNode("Level");
    canvas->SetLocalScale({0.01f, 0.01f});
    auto box = [&](Node* parent, const char* name, Vec2 pos, Vec2 size, bool trigger) {
      Node* n = parent->CreateChild(name);
      n->SetLocalPosition(pos);
      auto* b = n->AddComponent<BoxCollider2D>();
      b->SetSize(size);
      b->SetIsTrigger(trigger);
      return n;
    };
    for (int i = 0; i < 7; ++i) {
      Node* room = canvas->CreateChild("Room");
      room->SetLocalPosition({300, -900 + i * 310.0f});
      box(room, "Floor", {0, -140}, {370, 20}, false)->SetTag("Ground");
      box(room, "RoomArea", {0, 0}, {370, 300}, true);
      for (int u = 0; u < 2; ++u) {
        Node* unit = box(room, "Enemy", {40.0f + u * 90, -80}, {60, 100}, false);
        unit->SetLayer(enemy);
        auto* rb = unit->AddComponent<Rigidbody2D>();
        rb->SetFreezeRotation(true);
        bodies.push_back(rb);
      }
      Node* item = room->CreateChild("Item");
      item->SetLocalPosition({-120, -100});
      item->SetLayer(enemy);
      auto* c = item->AddComponent<CircleCollider2D>();
      c->SetRadius(30);
      c->SetIsTrigger(true);
    }
    box(canvas, "WallLeft", {100, 0}, {20, 2200}, false);
    box(canvas, "WallRight", {500, 0}, {20, 2200}, false);
    Node* hero = canvas->CreateChild("Hero");
    hero->SetLocalPosition({200, -980});
    auto* rb = hero->AddComponent<Rigidbody2D>();
    rb->SetFreezeRotation(true);
    bodies.push_back(rb);
    hero->AddComponent<BoxCollider2D>()->SetSize({60, 110});
    box(hero, "Feet", {0, -50}, {40, 10}, false);
    search = box(hero, "Search", {100, 0}, {360, 120}, true)->GetComponent<BoxCollider2D>();
    for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60);  // settled on the floors
  }
};

void BM_RoomOverlapAndStep(benchmark::State& state) {
  Room room;
  auto& physics = room.engine.System<PhysicsSystem>();
  size_t found = 0;
  for (auto _ : state) {
    found += physics.OverlapCollider(room.search, Layers::Mask(room.enemy), true).size();
    room.engine.Step(1.0f / 60);
  }
  benchmark::DoNotOptimize(found);
  state.counters["colliders"] = static_cast<double>(physics.ColliderCount());
}
BENCHMARK(BM_RoomOverlapAndStep);

// The same with every body kept awake (units nudged each frame): the worst case.
void BM_RoomOverlapAndStepAllAwake(benchmark::State& state) {
  Room room;
  auto& physics = room.engine.System<PhysicsSystem>();
  size_t found = 0;
  for (auto _ : state) {
    for (Rigidbody2D* rb : room.bodies) rb->WakeUp();
    found += physics.OverlapCollider(room.search, Layers::Mask(room.enemy), true).size();
    room.engine.Step(1.0f / 60);
  }
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_RoomOverlapAndStepAllAwake);

}  // namespace
}  // namespace kb
