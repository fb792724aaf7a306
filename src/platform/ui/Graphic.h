#pragma once
// An interface drawable that fills its RectTransform: the base of Image and Label. Color() is the
// authored colour (what colour tweens animate); the tint is a second multiplier that buttons use
// for their pressed look, so the two never fight. A graphic that is a raycast target takes
// touches inside its rectangle.
#include "platform/render/Drawable.h"

namespace kb {

class RectTransform;

class Graphic : public Drawable {
 public:
  kb::Color Color() const { return _color; }
  void SetColor(kb::Color c) { _color = c; }
  kb::Color Tint() const { return _tint; }
  void SetTint(kb::Color c) { _tint = c; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float a) { _color.a = a; }
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool on) { _raycastTarget = on; }
  RectTransform* GetRectTransform() const;

 protected:
  explicit Graphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}
  void Awake() override;
  kb::Color DrawColor() const { return _color * _tint; }

 private:
  kb::Color _color = kb::Color::White();
  kb::Color _tint = kb::Color::White();
  bool _raycastTarget;
};

}  // namespace kb
