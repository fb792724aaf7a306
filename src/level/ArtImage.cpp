/*
 * Paints art sprites through LevelArt and hands other sprites to Image. Drawing and the opaque
 * area share ArtRect, so both follow the same inset rectangle.
 */
#include "level/ArtImage.h"

#include "level/LevelArt.h"
#include "platform/ui/RectTransform.h"

namespace kb {

void ArtImage::Draw(Painter& painter) {
  const std::string& path = GetSprite().path;
  if (!LevelArt::IsArt(path)) {
    Image::Draw(painter);
    return;
  }
  Rect r;
  if (ArtRect(&r)) LevelArt::Paint(path, painter, r, DrawColor());
}

bool ArtImage::ArtRect(Rect* r) const {
  RectTransform* rt = GetRectTransform();
  if (!rt) return false;
  *r = rt->LocalRect();
  // Y grows upward, so a smaller height clears the top.
  r->h -= topInset;
  return r->w > 0 && r->h > 0;
}

bool ArtImage::OpaqueArea(Rect* local) const {
  const std::string& path = GetSprite().path;
  Rect r;
  return LevelArt::IsArt(path) && DrawColor().a >= 1 && ArtRect(&r) && LevelArt::OpaqueArea(path, r, local);
}

}  // namespace kb
