#pragma once
// A ghost wolf: the common attack, idle and death.
#include "enemies/EnemyUnit.h"

namespace kb {

class EnemyWolfGhost final : public EnemyUnit {};

}  // namespace kb
