/*
 * Passes the piece's level list to StageFlags for every question and change, keeping no progress
 * of its own beside that list. An import runs in two steps, parse then apply, and only a text that
 * parses reaches the second.
 */
#include "kingdom/FurnitureResources.h"

#include "kingdom/StageFlags.h"
#include "platform/core/Log.h"

namespace kb {

const FurnitureData* FurnitureResources::FurnitureCurrent() const { return StageFlags::LastUnlocked(FurnitureLevels); }

bool FurnitureResources::IsComplete() const { return StageFlags::AllUnlocked(FurnitureLevels); }

void FurnitureResources::Upgrade() const { StageFlags::UnlockFirstLocked(FurnitureLevels); }

std::string FurnitureResources::ConvertData() const { return StageFlags::Join(FurnitureLevels); }

bool FurnitureResources::TransformData(std::string_view text) const {
  std::string why;
  auto flags = StageFlags::Parse(text, &why);
  if (!flags) {
    Log::Warn("Furniture import refused, nothing changed: ", why);
    return false;
  }
  StageFlags::Apply(FurnitureLevels, *flags);
  return true;
}

}  // namespace kb
