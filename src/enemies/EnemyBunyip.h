#pragma once
// A bunyip: the common attack, idle and death.
#include "enemies/EnemyUnit.h"

namespace kb {

class EnemyBunyip final : public EnemyUnit {};

}  // namespace kb
