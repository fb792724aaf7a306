#pragma once
// A wolf: the common attack, idle and death.
#include "enemies/EnemyUnit.h"

namespace kb {

class EnemyWolf final : public EnemyUnit {};

}  // namespace kb
