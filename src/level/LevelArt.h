#pragma once
// The level's look, drawn as vector shapes: sprites named "art:NAME" (towers, roofs, rooms, floors,
// highlights, sky and ground) and their painting. Swapping in bitmap sprites later needs no code
// change: any other sprite path draws as a normal image.
#include <string>
#include <string_view>

#include "platform/render/Painter.h"
#include "platform/ui/Sprite.h"

namespace kb {

class LevelArt {
 public:
  static Sprite Sky();
  static Sprite Ground();
  static Sprite TowerWall();       // visit tower: grey stone
  static Sprite HomeTowerWall();   // home tower: warm sandstone
  static Sprite JapanTowerWall();
  static Sprite Roof();
  static Sprite HomeRoof();
  static Sprite Foot();
  static Sprite HomeFoot();
  static Sprite Room();            // a visit-tower room
  static Sprite HomeRoom();        // the home-tower look of a room ("Slot1", grown rooms)
  static Sprite Floor();
  static Sprite HighlightCan();
  static Sprite HighlightCant();
  static Sprite Flag();
  static Sprite Banner();          // the label plate behind a power number

  static bool IsArt(std::string_view path);
  // Paints the art `path` over `r` (local units), every colour multiplied by `tint`.
  static void Paint(std::string_view path, Painter& p, const Rect& r, Color tint);
  // The part of `r` that Paint covers whole with opaque colour when the tint is opaque; false for
  // art with no such part.
  static bool OpaqueArea(std::string_view path, const Rect& r, Rect* opaque);
};

}  // namespace kb
