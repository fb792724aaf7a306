/*
 * Exercises the node tree: placement under a new parent, sibling order, and searches by path, name
 * or component type. Every test builds a small tree in its own Engine. Changes are checked at
 * once, and only the test of remembered searches steps the engine, after it has destroyed
 * something.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"

namespace kb {
namespace {

void ExpectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
}

TEST(Node, ReparentKeepsWorldPlacementOrLocalValues) {
  Engine engine;
  Node* a = engine.CreateNode("a");
  a->SetLocalPosition({10, 0});
  a->SetLocalRotation(90);
  a->SetLocalScale({2, 2});
  Node* b = engine.CreateNode("b");
  b->SetLocalPosition({1, 1});

  // The offset from a is (-9, 1). Turned back by 90 degrees it is (1, 9), and divided by the scale
  // of 2 it gives the local (0.5, 4.5).
  b->SetParent(a, true);
  ExpectNear(b->Position(), {1, 1});
  EXPECT_NEAR(b->Rotation(), 0, 1e-3f);
  ExpectNear(b->LossyScale(), {1, 1});
  ExpectNear(b->LocalPosition(), {0.5f, 4.5f});

  Node* c = engine.CreateNode("c");
  c->SetLocalPosition({1, 0});
  // Here the local values stay and the world position follows: (1, 0) doubled is (2, 0), turned is
  // (0, 2), and moved by a's position is (10, 2).
  c->SetParent(a, false);
  ExpectNear(c->LocalPosition(), {1, 0});
  ExpectNear(c->Position(), {10, 2});

  c->SetParent(nullptr);
  EXPECT_EQ(c->Parent(), nullptr);
  ExpectNear(c->Position(), {10, 2});
}

TEST(Node, RefusesToMoveUnderItsOwnChild) {
  Engine engine;
  Node* a = engine.CreateNode("a");
  Node* b = a->CreateChild("b");
  // This would close a loop, a under b under a, so both links must stay as they were.
  a->SetParent(b);
  EXPECT_EQ(b->Parent(), a);
  EXPECT_EQ(a->Parent(), nullptr);
}

TEST(Node, SiblingOrder) {
  Engine engine;
  Node* p = engine.CreateNode("p");
  Node* x = p->CreateChild("x");
  Node* y = p->CreateChild("y");
  Node* z = p->CreateChild("z");
  EXPECT_EQ(z->SiblingIndex(), 2);
  // The order goes from x y z to z x y here, then z y x, and back to z x y once y is sent last.
  z->SetAsFirstSibling();
  EXPECT_EQ(p->Child(0), z);
  x->SetAsLastSibling();
  EXPECT_EQ(p->Child(2), x);
  y->SetSiblingIndex(99);  // clamped
  EXPECT_EQ(p->Child(2), y);
  EXPECT_EQ(p->Child(1), x);
}

// The number tells a test which marker a search returned.
struct Marker : Component {
  int id = 0;
};
struct Other : Component {};

TEST(Node, FindsComponentsAndNodes) {
  Engine engine;
  Node* p = engine.CreateNode("p");
  Node* hidden = p->CreateChild("hidden");
  hidden->AddComponent<Marker>()->id = 1;
  hidden->SetActive(false);
  Node* shown = p->CreateChild("shown");
  Node* deep = shown->CreateChild("deep");
  deep->AddComponent<Marker>()->id = 2;

  // The hidden node comes first in the tree, so the default search must pass over it to reach 2.
  EXPECT_EQ(p->GetComponentInChildren<Marker>()->id, 2);
  EXPECT_EQ(p->GetComponentInChildren<Marker>(true)->id, 1);
  EXPECT_EQ(p->GetComponentsInChildren<Marker>(true).size(), 2u);
  EXPECT_EQ(engine.FindObjectOfType<Marker>()->id, 2);
  EXPECT_EQ(engine.FindObjectOfType<Other>(), nullptr);
  // The search upwards includes the node it starts from.
  EXPECT_EQ(deep->GetComponentInParent<Marker>()->id, 2);
  EXPECT_EQ(p->Find("shown/deep"), deep);
  EXPECT_EQ(p->Find("shown/nothing"), nullptr);
  EXPECT_EQ(p->FindDeep("deep"), deep);
  EXPECT_EQ(engine.FindNode("deep"), deep);
  EXPECT_EQ(engine.FindNode("hidden"), nullptr);
}

// Searches are remembered between changes; every kind of change must be seen by the next search.
TEST(Node, RememberedSearchesSeeEveryChange) {
  Engine engine;
  Node* a = engine.CreateNode("a");
  Node* b = engine.CreateNode("b");
  auto ids = [&] {
    std::vector<int> out;
    for (Marker* m : engine.FindObjectsOfType<Marker>()) out.push_back(m->id);
    return out;
  };
  // Zero means nothing was found, so markers are numbered from 1.
  auto first = [&] {
    Marker* m = engine.FindObjectOfType<Marker>();
    return m ? m->id : 0;
  };
  EXPECT_EQ(first(), 0);
  Marker* ma = a->AddComponent<Marker>();
  ma->id = 1;
  EXPECT_EQ(first(), 1);
  Node* bChild = b->CreateChild("child");
  bChild->AddComponent<Marker>()->id = 2;
  EXPECT_EQ(ids(), (std::vector<int>{1, 2}));

  a->SetActive(false);
  EXPECT_EQ(first(), 2);
  EXPECT_EQ(engine.FindObjectOfType<Marker>(true)->id, 1);
  a->SetActive(true);
  ma->SetEnabled(false);  // a disabled component is still found, as before
  EXPECT_EQ(ids(), (std::vector<int>{1, 2}));

  // Results follow tree order, not the order in which markers were added.
  b->SetSiblingIndex(0);
  EXPECT_EQ(first(), 2);
  // A node's own components come before those of its children, so 1 leads again.
  bChild->SetParent(a);
  EXPECT_EQ(ids(), (std::vector<int>{1, 2}));
  b->SetSiblingIndex(1);
  // The search must miss a destroyed component at once, before the step that ends the frame.
  engine.Destroy(ma);
  EXPECT_EQ(first(), 2);
  engine.Step(1.0f / 60);
  // This takes the child and marker 2 with it.
  a->Destroy();
  EXPECT_EQ(first(), 0);
  engine.Step(1.0f / 60);
  EXPECT_TRUE(ids().empty());

  // Another engine never sees what this one found.
  b->AddComponent<Marker>()->id = 3;
  EXPECT_EQ(first(), 3);
  {
    Engine other;
    EXPECT_EQ(other.FindObjectOfType<Marker>(), nullptr);
  }
}

}  // namespace
}  // namespace kb
