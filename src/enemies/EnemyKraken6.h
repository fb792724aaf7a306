#pragma once
// An arm of the kraken: the common animations; the hero places his hit effects by its class.
#include "enemies/EnemyUnit.h"

namespace kb {

class EnemyKraken6 final : public EnemyUnit {};

}  // namespace kb
