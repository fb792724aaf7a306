#pragma once
// A filled rectangle, rounded rectangle, circle or sprite covering the node's rectangle. A sprite
// can be stretched (Simple), drawn with its borders kept (Sliced, for frames and buttons of any
// size) or cut to a fraction (Filled, for bars). Shapes may carry an outline.
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace kb {

class Renderer;

class Image : public Graphic {
 public:
  enum class ShapeKind { Rect, RoundedRect, Circle, Sprite };
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical };

  Image() : Graphic(true) {}

  ShapeKind Shape() const { return _shape; }
  void SetShape(ShapeKind s) { _shape = s; }
  float CornerRadius() const { return _cornerRadius; }
  void SetCornerRadius(float r) { _cornerRadius = r; }
  const kb::Sprite& GetSprite() const { return _sprite; }
  // Setting a sprite makes the image draw it; an empty sprite goes back to a rectangle.
  void SetSprite(kb::Sprite sprite);
  Type ImageType() const { return _type; }
  void SetImageType(Type t) { _type = t; }
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float f) { _fillAmount = Clamp01(f); }
  FillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod m) { _fillMethod = m; }
  bool PreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool on) { _preserveAspect = on; }
  void SetOutline(float width, kb::Color color) {
    _outlineWidth = width;
    _outlineColor = color;
  }
  float OutlineWidth() const { return _outlineWidth; }

  // The sprite's size in pixels: declared with the sprite, else read from its texture through the
  // renderer (zero when neither is known, as headless without a renderer).
  Vec2 NativeSize() const;
  // Sizes the rectangle to NativeSize() (nothing when it is unknown).
  void SetNativeSize();

  void Draw(Painter& painter) override;

 private:
  Renderer* FindRenderer() const;
  void DrawSprite(Painter& painter, const kb::Rect& r, kb::Color c);
  kb::Rect FillRect(const kb::Rect& r) const;

  ShapeKind _shape = ShapeKind::Rect;
  float _cornerRadius = 16;
  kb::Sprite _sprite;
  Type _type = Type::Simple;
  float _fillAmount = 1;
  FillMethod _fillMethod = FillMethod::Horizontal;
  bool _preserveAspect = false;
  float _outlineWidth = 0;
  kb::Color _outlineColor = kb::Color::Black();
  mutable Vec2 _textureSize{};  // learnt from the renderer
};

}  // namespace kb
