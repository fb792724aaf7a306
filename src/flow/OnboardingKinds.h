#pragma once
// Lets the levels built by `factory` carry their tutorials (the game calls it once at start-up).
namespace kb {

class UnitFactory;

void RegisterOnboardingKinds(UnitFactory& factory);

}  // namespace kb
