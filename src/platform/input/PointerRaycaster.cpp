/*
 * Walks the scene tree and then the persistent tree depth first, testing nodes against a screen
 * point, and returns the hits sorted from topmost down. A state copied at each step carries what a
 * node inherits from its ancestors: sorting group, canvas, blocking and clips. Nodes that pass
 * these filters have their graphics and colliders tested, and a hit is stored with a key that
 * mirrors drawing order. Collider transforms are synced before the walk, and automatic syncing
 * stays off until it ends.
 */
#include "platform/input/PointerRaycaster.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace kb {
namespace {

// Passed by value, so what a node's components change reaches its subtree but not its siblings or
// parent.
struct WalkState {
  bool hasGroup = false;
  int groupLayer = 0, groupOrder = 0;
  bool blocks = true;
  Canvas* canvas = nullptr;
  std::vector<std::pair<Affine, Rect>> clips;  // world-to-local of the clip node, and its rectangle
};

using Key = std::tuple<int, int, int, int, int, size_t>;

// One Walker serves both roots, so the counter runs on and persistent nodes win ties against scene
// nodes.
struct Walker {
  Walker(Vec2 s, bool triggers) : screen(s), hitTriggers(triggers) {}
  Vec2 screen;
  bool hitTriggers;
  size_t counter = 0;
  std::map<Camera*, Vec2> worldPoints;
  Camera* mainCamera = nullptr;
  bool mainCameraFound = false;

  // The separate flag lets a null result be remembered too, so the lookup runs once per raycast.
  Camera* MainCamera() {
    if (!mainCameraFound) mainCamera = Camera::Main(), mainCameraFound = true;
    return mainCamera;
  }
  std::vector<std::pair<Key, PointerHit>> hits;

  Vec2 WorldPoint(Camera* cam) {
    auto it = worldPoints.find(cam);
    if (it != worldPoints.end()) return it->second;
    return worldPoints[cam] = cam->ScreenToWorldPoint(screen);
  }

  void Walk(Node* node, WalkState state) {
    // Returning here drops the whole subtree, not just this node.
    if (!node->ActiveSelf() || node->IsDestroying()) return;
    for (size_t i = 0; i < node->ComponentCount(); ++i) {
      Component* c = node->ComponentAt(i);
      if (!c->Enabled() || c->IsDestroying()) continue;
      // An inner group replaces the outer one rather than combining with it. Canvases are looked
      // for among sorting groups only.
      if (auto* g = dynamic_cast<SortingGroup*>(c)) {
        state.hasGroup = true;
        state.groupLayer = g->SortingLayer();
        state.groupOrder = g->SortingOrder();
        if (auto* canvas = dynamic_cast<Canvas*>(c)) state.canvas = canvas;
      } else if (auto* cg = dynamic_cast<CanvasGroup*>(c)) {
        if (!cg->BlocksRaycasts()) state.blocks = false;
      } else if (auto* clip = dynamic_cast<ClipRect*>(c)) {
        state.clips.push_back({node->WorldToLocal(), clip->LocalRect()});
      }
    }
    // Numbered before the children, so a child lies above its parent and a later sibling above an
    // earlier one with its subtree.
    size_t order = counter++;
    // The ignored layer skips this node alone; its children are still walked. A cleared blocks
    // flag, by contrast, holds for everything below.
    if (state.blocks && node->Layer() != PointerRaycaster::kIgnoreRaycastLayer) Test(node, state, order);
    for (size_t i = 0; i < node->ChildCount(); ++i) Walk(node->Child(i), state);
  }

  void Test(Node* node, const WalkState& state, size_t order) {
    // A canvas without an event camera does not fall back to the main camera: its nodes are not
    // hit.
    Camera* cam = state.canvas ? state.canvas->EventCamera() : MainCamera();
    if (!cam || !(cam->CullingMask() & Layers::Mask(node->Layer()))) return;
    Vec2 world = WorldPoint(cam);
    for (auto& [toLocal, rect] : state.clips)
      if (!rect.Contains(toLocal.Apply(world))) return;
    PointerHit hit;
    Drawable* drawable = nullptr;
    for (size_t i = 0; i < node->ComponentCount(); ++i) {
      Component* c = node->ComponentAt(i);
      if (!c->Enabled() || c->IsDestroying()) continue;
      if (auto* d = dynamic_cast<Drawable*>(c); d && !drawable) drawable = d;
      // The loop goes on after a hit because the drawable that gives the sorting values may come
      // later in the component list.
      if (hit.node) continue;
      if (auto* g = dynamic_cast<Graphic*>(c)) {
        RectTransform* rt = g->GetRectTransform();
        if (g->RaycastTarget() && rt && rt->ContainsWorldPoint(world)) {
          hit.node = node;
          hit.overInterface = true;
        }
      } else if (auto* col = dynamic_cast<Collider2D*>(c)) {
        if ((hitTriggers || !col->IsTrigger()) && col->OverlapPoint(world)) {
          hit.node = node;
          hit.collider = col;
        }
      }
    }
    if (!hit.node) return;
    hit.camera = cam;
    hit.worldPosition = world;
    int ownLayer = drawable ? drawable->SortingLayer() : 0, ownOrder = drawable ? drawable->SortingOrder() : 0;
    // Without a group, the node's own layer and order fill the group's places too. At equal depth
    // and layer 0, an ungrouped node of order 5 (0,5,0,5) lies above one of order 9 inside a group
    // of order 3 (0,3,0,9), since 5 beats 3 first.
    Key key{cam->Depth(), state.hasGroup ? state.groupLayer : ownLayer, state.hasGroup ? state.groupOrder : ownOrder,
            ownLayer, ownOrder, order};
    hits.push_back({key, hit});
  }
};

}  // namespace

std::vector<PointerHit> PointerRaycaster::RaycastAll(Engine& engine, Vec2 screenPoint, bool hitTriggers) {
  // Bring the colliders up to date once, then test them without re-syncing each time.
  PhysicsSystem* physics = engine.FindSystem<PhysicsSystem>();
  bool autoSync = physics && physics->AutoSyncTransforms();
  if (physics) {
    physics->SyncTransforms();
    physics->SetAutoSyncTransforms(false);
  }
  Walker w(screenPoint, hitTriggers);
  w.Walk(engine.SceneRoot(), WalkState{});
  w.Walk(engine.PersistentRoot(), WalkState{});
  // Puts back the setting found at the start, which may have been off.
  if (physics) physics->SetAutoSyncTransforms(autoSync);
  std::stable_sort(w.hits.begin(), w.hits.end(), [](auto& a, auto& b) { return a.first > b.first; });
  std::vector<PointerHit> out;
  for (auto& [key, hit] : w.hits) out.push_back(hit);
  return out;
}

std::optional<PointerHit> PointerRaycaster::Raycast(Engine& engine, Vec2 screenPoint, bool hitTriggers) {
  auto all = RaycastAll(engine, screenPoint, hitTriggers);
  if (all.empty()) return std::nullopt;
  return all.front();
}

}  // namespace kb
