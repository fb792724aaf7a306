#pragma once
// A guard with a stick: the common attack, idle and death.
#include "enemies/EnemyUnit.h"

namespace kb {

class EnemyPoliceStick final : public EnemyUnit {};

}  // namespace kb
