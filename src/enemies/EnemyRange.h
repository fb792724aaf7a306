#pragma once
// A ranged fighter: the common attack, idle and death.
#include "enemies/EnemyUnit.h"

namespace kb {

class EnemyRange final : public EnemyUnit {};

}  // namespace kb
