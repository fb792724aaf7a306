#pragma once
// One stage of a castle or one level of a piece of furniture: what it looks like, what it costs,
// and the record key of the flag that says it is built.
#include <string>

#include "record/Data.h"

namespace kb {

struct StageData {
  std::string Id;      // record key of the built flag; unique over every catalogue
  std::string Sprite;  // the art of this stage (see KingdomArt)
  int Cost = 0;        // price in coins

  bool IsUnlocked() const { return Data::IsUnlocked(Id); }
  void SetIsUnlocked(bool built) const { Data::SetIsUnlocked(Id, built); }
};

// A castle's stages and a piece's levels are the same kind of entry.
using CastleData = StageData;
using FurnitureData = StageData;

}  // namespace kb
