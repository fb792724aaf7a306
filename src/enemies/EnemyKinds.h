#pragma once
// Makes every enemy and boss class of the level files known to a unit factory, by class name.
// Called once at start-up (and by tests) next to the other subsystems' registrations.
namespace kb {

class UnitFactory;

void RegisterEnemyKinds(UnitFactory& factory);

}  // namespace kb
