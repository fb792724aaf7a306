/*
 * Registers OnboardingBuilder::Build as the tutorial builder of the given unit factory.
 */
#include "flow/OnboardingKinds.h"

#include "flow/OnboardingBuilder.h"
#include "level/UnitFactory.h"

namespace kb {

void RegisterOnboardingKinds(UnitFactory& factory) { factory.RegisterTutorial(&OnboardingBuilder::Build); }

}  // namespace kb
