#pragma once
// A fire spirit: the common attack, idle and death.
#include "enemies/EnemyUnit.h"

namespace kb {

class EnemyFire final : public EnemyUnit {};

}  // namespace kb
