/*
 * Paints the node's rectangle as a plain shape or a textured sprite. Draw takes the area from the
 * RectTransform and the colour from DrawColor, then branches on the shape kind and hands sprites
 * to DrawSprite. FillRect cuts the area of Filled images for rectangles, rounded rectangles and
 * sprites alike. Drawing a sprite also stores its texture size in _textureSize, which NativeSize
 * reads when the sprite declares no size of its own.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Paths.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/RectTransform.h"

namespace kb {
namespace {

// Absolute paths pass unchanged. When the asset lookup yields nothing, the given path is kept, so
// the load is still tried with it.
std::string ResolvePath(const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  std::string p = Paths::Asset(path);
  return p.empty() ? path : p;
}

// Moves the four sides inwards by d. Sizes stop at 0: a width of 10 inset by 6 gives 0, not -2.
kb::Rect Inset(const kb::Rect& r, float d) { return {r.x + d, r.y + d, std::max(0.0f, r.w - 2 * d), std::max(0.0f, r.h - 2 * d)}; }

}  // namespace

void Image::SetSprite(kb::Sprite sprite) {
  _sprite = std::move(sprite);
  // The size learnt from the former texture must not be reported for the new sprite.
  _textureSize = {};
  // This overrides an earlier SetShape, so a different shape has to be set after the sprite.
  _shape = _sprite.Empty() ? ShapeKind::Rect : ShapeKind::Sprite;
}

Renderer* Image::FindRenderer() const {
  auto* rs = GetEngine().FindSystem<RenderSystem>();
  return rs ? rs->GetRenderer() : nullptr;
}

Vec2 Image::NativeSize() const {
  if (_sprite.Empty()) return {};
  if (_sprite.size.x > 0 && _sprite.size.y > 0) return _sprite.size;
  // The texture is asked for its size until one is known. Without a renderer or after a failed
  // load the cache stays zero, and the next call tries again.
  if (_textureSize.x <= 0) {
    if (Renderer* r = FindRenderer())
      if (TextureId tex = r->LoadTexture(ResolvePath(_sprite.path))) _textureSize = r->TextureSize(tex);
  }
  return _textureSize;
}

void Image::SetNativeSize() {
  Vec2 size = NativeSize();
  if (size.x <= 0 || size.y <= 0) return;
  if (auto* rt = GetRectTransform()) {
    // With both anchors on one point the size delta is the whole size, not an addition to a
    // stretched span.
    rt->SetAnchors(rt->AnchorMin(), rt->AnchorMin());
    rt->SetSizeDelta(size);
  }
}

// The cut keeps the r.x and r.y edges, so bars grow from the left or the bottom: a width of 200 at
// fill 0.25 becomes 50.
kb::Rect Image::FillRect(const kb::Rect& r) const {
  if (_type != Type::Filled) return r;
  if (_fillMethod == FillMethod::Horizontal) return {r.x, r.y, r.w * _fillAmount, r.h};
  return {r.x, r.y, r.w, r.h * _fillAmount};
}

void Image::Draw(Painter& painter) {
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  kb::Rect r = rt->LocalRect();
  kb::Color c = DrawColor();
  if (r.w <= 0 || r.h <= 0 || c.a <= 0) return;
  switch (_shape) {
    case ShapeKind::Sprite:
      DrawSprite(painter, r, c);
      return;
    case ShapeKind::Rect:
      painter.FillRect(FillRect(r), c);
      // The outline follows the uncut rectangle, so a bar keeps its full frame while the fill
      // shrinks. The inset of half the width keeps a stroke centred on that path inside the
      // rectangle.
      if (_outlineWidth > 0) painter.OutlineRect(Inset(r, _outlineWidth / 2), _outlineWidth, _outlineColor * Tint());
      return;
    case ShapeKind::RoundedRect: {
      // A radius beyond half the shorter side cannot be drawn: 16 on a 100 by 20 rectangle becomes
      // 10.
      float radius = std::min(_cornerRadius, std::min(r.w, r.h) / 2);
      kb::Rect f = FillRect(r);
      // The filled part may be narrower than the whole, so the radius is limited again: 10 by 20
      // allows 5.
      painter.FillRoundedRect(f, std::min(radius, std::min(f.w, f.h) / 2), c);
      if (_outlineWidth > 0)
        painter.OutlineRoundedRect(Inset(r, _outlineWidth / 2), std::max(0.0f, radius - _outlineWidth / 2),
                                   _outlineWidth, _outlineColor * Tint());
      return;
    }
    case ShapeKind::Circle:
      painter.FillEllipse(r.Center(), {r.w / 2, r.h / 2}, c);
      if (_outlineWidth > 0)
        painter.OutlineCircle(r.Center(), std::min(r.w, r.h) / 2 - _outlineWidth / 2, _outlineWidth,
                              _outlineColor * Tint());
      return;
  }
}

void Image::DrawSprite(Painter& painter, const kb::Rect& rect, kb::Color c) {
  Renderer& renderer = painter.GetRenderer();
  TextureId tex = renderer.LoadTexture(ResolvePath(_sprite.path));
  if (!tex) return;
  Vec2 ts = renderer.TextureSize(tex);
  _textureSize = ts;
  if (ts.x <= 0 || ts.y <= 0) return;
  kb::Rect r = rect;
  if (_preserveAspect && _type != Type::Sliced) {
    // The smaller scale lets the whole picture fit: a 100 by 50 texture in 200 by 200 gets k = 2
    // and is drawn 200 by 100, centred.
    float k = std::min(r.w / ts.x, r.h / ts.y);
    Vec2 size{ts.x * k, ts.y * k};
    r = kb::Rect::FromCenter(r.Center(), size);
  }
  if (_type == Type::Simple) {
    painter.Image(tex, r, c);
    return;
  }
  if (_type == Type::Filled) {
    kb::Rect f = FillRect(r);
    // The texture is cut by the same fraction as the rectangle, so the picture is cropped, not
    // squeezed. Rows count from the top, so a vertical fill of 0.25 shows v from 0.75 to 1, the
    // lowest quarter.
    kb::Rect uv = _fillMethod == FillMethod::Horizontal ? kb::Rect{0, 0, _fillAmount, 1}
                                                        : kb::Rect{0, 1 - _fillAmount, 1, _fillAmount};
    painter.Image(tex, f, c, uv);
    return;
  }
  // Sliced: the corners keep their pixel size, the edges stretch along, the middle both ways.
  float left = _sprite.borderLeft, right = _sprite.borderRight, bottom = _sprite.borderBottom, top = _sprite.borderTop;
  // Borders that do not fit shrink in proportion: 30 and 10 in a width of 20 become 15 and 5,
  // leaving no middle.
  if (left + right > r.w && left + right > 0) {
    float k = r.w / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.h && bottom + top > 0) {
    float k = r.h / (bottom + top);
    bottom *= k;
    top *= k;
  }
  float xs[4] = {r.x, r.x + left, r.x + r.w - right, r.x + r.w};
  float ys[4] = {r.y, r.y + bottom, r.y + r.h - top, r.y + r.h};
  // Texture coordinates use the unshrunk borders, so a squeezed corner still shows its whole
  // picture.
  float us[4] = {0, _sprite.borderLeft / ts.x, 1 - _sprite.borderRight / ts.x, 1};
  float vs[4] = {1, 1 - _sprite.borderBottom / ts.y, _sprite.borderTop / ts.y, 0};  // image rows from the top
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      kb::Rect dst{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      // Zero borders or a used-up middle leave cells without area.
      if (dst.w <= 0 || dst.h <= 0) continue;
      painter.Image(tex, dst, c, {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]});
    }
}

}  // namespace kb
