#pragma once
// Registers the hero's kinds with the unit factory: the hero, the princess and every item.
namespace kb {

class UnitFactory;

void RegisterHeroKinds(UnitFactory& factory);

}  // namespace kb
