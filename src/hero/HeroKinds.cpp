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
#include "platform/skeleton/SkeletonData.h"

namespace kb {

namespace {

// The game's attack animations land their blow on "Start ATK" and finish on "End ATK"; a stand-in
// figure's attacks must do the same or the fight never resolves.
std::vector<SkeletonEvent> PlaceholderAttackEvents(std::string_view animation, float duration) {
  const bool attack = animation.starts_with("ATK") || animation.starts_with("Attack") || animation == "leg" ||
                      animation == "leg2";
  if (!attack) return {};
  SkeletonEvent blow, end;
  blow.name = "Start ATK";
  blow.time = duration * 0.4f;
  end.name = "End ATK";
  end.time = duration * 0.95f;
  return {blow, end};
}

}  // namespace

void RegisterHeroKinds(UnitFactory& factory) {
  SkeletonData::SetPlaceholderEvents(PlaceholderAttackEvents);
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
