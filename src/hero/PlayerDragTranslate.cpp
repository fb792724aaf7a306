/*
 * Turns finger movement into a new local position once per frame. Update() first lets one of the
 * two translate methods put the object where the finger wants it, then measures that step, adds it
 * to what earlier frames left over and places the object again with only the share that damping
 * allows. The remainder waits in remainingTranslation for the next frame.
 */
#include "hero/PlayerDragTranslate.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/input/FingerSelectable.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace kb {

void PlayerDragTranslate::Awake() {
  // Only the finger that picked this object up drags it.
  if (auto* selectable = GetNode()->GetComponentInParent<FingerSelectable>()) Use.SetRequiredSelectable(selectable);
}

void PlayerDragTranslate::Update() {
  Node* node = GetNode();
  const Vec2 oldLocal = node->LocalPosition();
  auto fingers = Use.UpdateAndGetFingers(GetEngine().System<InputSystem>());
  Vec2 delta = FingerFilter::ScreenDelta(fingers);
  if (delta.SqrLength() >= 1e-10f) {
    _dragTranslateFlag = true;
    if (node->GetComponent<RectTransform>())
      TranslateInterface(delta);
    else
      TranslateWorld(delta);
  }

  remainingTranslation += node->LocalPosition() - oldLocal;
  // With damping 10 and a 0.016 s frame, f is about 0.15: of 100 units owed, 15 are moved now and
  // 85 stay owed. A negative damping gives f = 1, so all of it is moved at once.
  float f = damping < 0 ? 1.0f : Clamp01(1.0f - std::exp(-damping * DeltaTime()));
  Vec2 r = remainingTranslation * (1.0f - f);
  node->SetLocalPosition(oldLocal + remainingTranslation - r);
  // After release, inertia hands back part of what was just paid off, so the glide lasts longer:
  // at 0.5 the 85 above becomes 92.5.
  if (fingers.empty() && inertia > 0 && damping > 0) r = Vec2::Lerp(r, remainingTranslation, Clamp01(inertia));
  remainingTranslation = r;
}

void PlayerDragTranslate::TranslateInterface(Vec2 screenDelta) {
  Camera* camera = _camera.Get();
  if (!camera)
    if (auto* canvas = GetNode()->GetComponentInParent<Canvas>()) camera = canvas->EventCamera();
  if (!camera) camera = Camera::Main();
  if (!camera) return;
  Vec2 screen = camera->WorldToScreenPoint(GetNode()->Position()) + screenDelta * sensitivity;
  Vec2 world;
  if (RectTransform::ScreenPointToWorldPoint(screen, camera, &world)) {
    GetNode()->SetPosition(world);
    if (valiateAction) valiateAction();
  }
}

void PlayerDragTranslate::TranslateWorld(Vec2 screenDelta) {
  Camera* camera = _camera.Get() ? _camera.Get() : Camera::Main();
  if (!camera) {
    Log::Error("PlayerDragTranslate on '", GetNode()->Name(), "': no camera to drag through");
    return;
  }
  Vec2 screen = camera->WorldToScreenPoint(GetNode()->Position()) + screenDelta * sensitivity;
  GetNode()->SetPosition(camera->ScreenToWorldPoint(screen));
}

}  // namespace kb
