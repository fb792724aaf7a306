/*
 * Builds canvases and their cameras, and keeps a screen-space canvas fitted to its camera. Awake
 * makes sure the node has a RectTransform, registers with the layout system and brings up input.
 * UpdatePlacement then recomputes scale, rotation, position and size from the current camera, and
 * leaves a world canvas untouched. The factories set mode and camera after AddComponent, since
 * Awake needs neither.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/LayoutSystem.h"
#include "platform/ui/RectTransform.h"

namespace kb {

void Canvas::Awake() {
  if (!GetNode()->GetComponent<RectTransform>()) GetNode()->AddComponent<RectTransform>();
  GetEngine().System<LayoutSystem>().Register(this);
  GetEngine().System<InputSystem>();  // an interface takes touches
}

// The layout system is looked up and checked because it may be absent by now.
void Canvas::OnDestroy() {
  if (auto* ls = GetEngine().FindSystem<LayoutSystem>()) ls->Unregister(this);
}

Camera* Canvas::EventCamera() const {
  Camera* c = _camera.Get();
  return c && c->IsActiveAndEnabled() ? c : Camera::Main();
}

void Canvas::UpdatePlacement() {
  if (_mode != RenderMode::ScreenSpaceCamera) return;
  Camera* cam = EventCamera();
  if (!cam) return;
  Node* n = GetNode();
  // World units per interface pixel: a camera of size 5 over a height of 1000 gives 10 / 1000 =
  // 0.01, so the canvas fills the view's height.
  float scale = 2 * cam->OrthographicSize() / Screen::Height();
  n->SetLocalScale({scale, scale});
  n->SetLocalRotation(0);
  n->SetPosition(cam->GetNode()->Position());
  if (auto* rt = n->GetComponent<RectTransform>()) rt->SetSize(Screen::Size());
}

Canvas* Canvas::CreateScreenCanvas(Engine& engine, const std::string& name, Camera* camera, int sortingOrder,
                                   Node* parent) {
  Node* n = engine.CreateNode(name, parent);
  n->SetLayer(Layers::kUI);
  auto* canvas = n->AddComponent<Canvas>();
  canvas->SetMode(RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  canvas->SetSortingOrder(sortingOrder);
  // Needs the mode and camera set above: in the default world mode it would return at once.
  canvas->UpdatePlacement();
  return canvas;
}

Canvas* Canvas::CreateWorldCanvas(Engine& engine, const std::string& name, Vec2 sizePixels, Vec2 worldPosition,
                                  Camera* camera, Node* parent) {
  Node* n = engine.CreateNode(name, parent);
  n->SetLocalScale({kPixelsToUnits, kPixelsToUnits});
  n->SetPosition(worldPosition);
  auto* canvas = n->AddComponent<Canvas>();
  canvas->SetMode(RenderMode::WorldSpace);
  canvas->SetWorldCamera(camera);
  // Relies on Awake having added the RectTransform during AddComponent.
  n->GetComponent<RectTransform>()->SetSize(sizePixels);
  return canvas;
}

Camera* Canvas::CreateInterfaceCamera(Engine& engine, const std::string& name, int depth) {
  Node* n = engine.CreateNode(name);
  // Far from any level, so a world camera never sees the screen canvases even if it draws the UI layer.
  n->SetLocalPosition({1000, 1000});
  auto* cam = n->AddComponent<Camera>();
  cam->SetCullingMask(Layers::Mask(Layers::kUI));
  cam->SetDepth(depth);
  cam->SetClearsColor(false);
  return cam;
}

}  // namespace kb
