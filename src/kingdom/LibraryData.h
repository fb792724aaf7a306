#pragma once
// One character of the library: how it is drawn (a picture, else its skeleton), its name and the
// level that opens it, and where it stands in the library popup (first placement) and in the
// information popup of a locked character (second placement).
#include <cstdint>
#include <string>

#include "kingdom/LibrarySkeletonData.h"
#include "platform/core/Math.h"

namespace kb {

struct Vec3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vec3&) const = default;
};

struct LibraryData {
  std::string Image;         // picture under assets/; empty: drawn as its skeleton
  std::string SkeDataAsset;  // skeleton under assets/skeletons/
  std::string Name;
  int32_t LevelUnlock = 0;
  std::string Sprite;        // avatar picture; empty: the entry shows the skeleton small
  std::string Description;
  bool IsFlipXSprite = false;
  LibrarySkeletonData LibraryAnimation;
  bool IsFlipX = false;
  Vec3 Scale{1.5f, 1.5f, 1.5f};
  Vec3 Offset{-175, 200, 0};
  Vec3 Rotation{};
  bool IsFlipX2 = false;
  Vec3 Scale2{1.5f, 1.5f, 1.5f};
  Vec3 Offset2{};

  const std::string& SkeletonDataAsset() const { return SkeDataAsset; }
  // Open once the player has reached the level; reached levels count even after the counter
  // started again from the first level.
  bool IsUnlocked() const;
  // The term of its name and of its description ("LibraryPopup_txt" + Name [+ "Description"]).
  std::string NameTerm() const { return "LibraryPopup_txt" + Name; }
  std::string DescriptionTerm() const { return "LibraryPopup_txt" + Name + "Description"; }
};

}  // namespace kb
