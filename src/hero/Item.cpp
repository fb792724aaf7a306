/*
 * Copies the level-file fields that items share into the item.
 */
#include "hero/Item.h"

#include "level/LevelData.h"

namespace kb {

void Item::Setup(const LevelUnit& data) {
  _className = data.className;
  EquipType = data.EquipType;
}

}  // namespace kb
