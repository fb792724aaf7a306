#pragma once
// A bear: the common attack, idle and death.
#include "enemies/EnemyUnit.h"

namespace kb {

class EnemyBear final : public EnemyUnit {};

}  // namespace kb
