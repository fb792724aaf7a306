/*
 * Converts between world and screen through one scale, pixels per world unit, and picks the main
 * camera. The scale is screen height over twice the orthographic size: 1080 pixels at size 5 give
 * 108. The node's position maps to the screen centre.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/render/Screen.h"

namespace kb {

float Camera::Aspect() const { return Screen::Height() > 0 ? Screen::Width() / Screen::Height() : 1.0f; }

Rect Camera::VisibleWorldRect() const { return Rect::FromCenter(GetNode()->Position(), HalfExtents() * 2); }

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
  Vec2 rel = world - GetNode()->Position();
  float ppu = Screen::Height() / (2 * _orthographicSize);
  return {Screen::Width() / 2 + rel.x * ppu, Screen::Height() / 2 + rel.y * ppu};
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
  float ppu = Screen::Height() / (2 * _orthographicSize);
  return GetNode()->Position() + Vec2{(screen.x - Screen::Width() / 2) / ppu, (screen.y - Screen::Height() / 2) / ppu};
}

// Unlike WorldToScreenPoint, y grows downwards here, hence the negative scale.
Affine Camera::WorldToPixels() const {
  float ppu = Screen::Height() / (2 * _orthographicSize);
  Vec2 c = GetNode()->Position();
  // x' = (x - cx) * ppu + W/2 ; y' = H/2 - (y - cy) * ppu
  return {ppu, 0, 0, -ppu, Screen::Width() / 2 - c.x * ppu, Screen::Height() / 2 + c.y * ppu};
}

// An active tagged camera wins at once; otherwise the lowest depth does, and the first found on a
// tie.
Camera* Camera::Main() {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  Camera* best = nullptr;
  for (Camera* c : e->FindObjectsOfType<Camera>()) {
    if (!c->IsActiveAndEnabled()) continue;
    if (c->GetNode()->CompareTag("MainCamera")) return c;
    if (!best || c->Depth() < best->Depth()) best = c;
  }
  return best;
}

}  // namespace kb
