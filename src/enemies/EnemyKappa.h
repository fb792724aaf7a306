#pragma once
// A kappa: the common animations; like the goblin its label shows the power negated and the hero
// does not take it (the unit's class name says so).
#include "enemies/EnemyUnit.h"

namespace kb {

class EnemyKappa final : public EnemyUnit {};

}  // namespace kb
