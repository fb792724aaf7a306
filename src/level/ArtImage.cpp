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
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  Rect r = rt->LocalRect();
  r.h -= topInset;
  if (r.w <= 0 || r.h <= 0) return;
  LevelArt::Paint(path, painter, r, DrawColor());
}

}  // namespace kb
