#pragma once
// An orthographic camera on a node. It sees the layers in its culling mask; cameras draw in
// order of depth. One world unit is 100 reference pixels at the default size of 9.6.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Layers.h"
#include "platform/core/Math.h"

namespace kb {

class Camera : public Component {
 public:
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight > 1e-4f ? halfHeight : 1e-4f; }
  int Depth() const { return _depth; }
  void SetDepth(int d) { _depth = d; }
  uint32_t CullingMask() const { return _cullingMask; }
  void SetCullingMask(uint32_t mask) { _cullingMask = mask; }
  Color BackgroundColor() const { return _background; }
  void SetBackgroundColor(Color c) { _background = c; }
  bool ClearsColor() const { return _clearsColor; }
  void SetClearsColor(bool on) { _clearsColor = on; }

  float Aspect() const;
  // Half-extents of the visible world rectangle.
  Vec2 HalfExtents() const { return {_orthographicSize * Aspect(), _orthographicSize}; }
  Rect VisibleWorldRect() const;
  Vec2 WorldToScreenPoint(Vec2 world) const;
  Vec2 ScreenToWorldPoint(Vec2 screen) const;
  // World to target pixels (top-left origin, y down), as the renderer draws.
  Affine WorldToPixels() const;

  // The enabled camera tagged "MainCamera", else the enabled camera of lowest depth.
  static Camera* Main();

 private:
  float _orthographicSize = 9.6f;
  int _depth = 0;
  uint32_t _cullingMask = Layers::kAll;
  Color _background = Color::Hex(0x20243a);
  bool _clearsColor = true;
};

}  // namespace kb
