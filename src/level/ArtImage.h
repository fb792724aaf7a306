#pragma once
// An Image that draws the level's vector art: a sprite whose path is "art:NAME" is painted by
// LevelArt in the image's rectangle (tinted by its colour, so colour fades work as on any image);
// any other sprite draws as usual. Art sprites declare their native size, so SetNativeSize works.
#include "platform/ui/Image.h"

namespace kb {

class ArtImage : public Image {
 public:
  // Part of the rectangle kept clear at the top (a tower's wall stops under its roof).
  float topInset = 0;

  void Draw(Painter& painter) override;
  bool OpaqueArea(Rect* local) const override;

 private:
  // The rectangle the art is painted over; false when nothing is painted.
  bool ArtRect(Rect* r) const;
};

}  // namespace kb
