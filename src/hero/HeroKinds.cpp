#include "hero/HeroKinds.h"

#include "hero/GemHandles.h"
#include "hero/ItemChest.h"
#include "hero/ItemEquip.h"
#include "hero/ItemLock.h"
#include "hero/ItemMultiOrDivi.h"
#include "hero/ItemTeleport.h"
#include "hero/ItemTrap.h"
#include "hero/Player.h"
#include "hero/Princess.h"
#include "level/UnitFactory.h"

namespace kb {

void RegisterHeroKinds(UnitFactory& factory) {
  factory.Register<Player>("Player");
  factory.Register<Princess>("Princess");
  factory.Register<ItemMultiOrDivi>("ItemMultiOrDivi");
  factory.Register<ItemEquip>("ItemEquip");
  factory.Register<ItemChest>("ItemChest");
  factory.Register<ItemLock>("ItemLock");
  factory.Register<ItemTeleport>("ItemTeleport");
  factory.Register<ItemTrap>("ItemTrap");
  factory.Register<GemHandles>("GemHandles");
}

}  // namespace kb
