#include "level/GenericItem.h"

namespace kb {

void GenericItem::Setup(const LevelUnit& data) {
  _data = data;
  // The lock is never something to visit: it is spent from the start.
  _state = data.className == "ItemLock" ? EUnitState::Invalid : EUnitState::Normal;
}

}  // namespace kb
