#pragma once
// A holder of gems. Used by the hero (on a CollectGold level that wins), its gems fly to him one
// after the other; used, it counts no more.
#include <vector>

#include "platform/core/Object.h"

#include "hero/Item.h"

namespace kb {

class Gems;

class GemHandles : public Item {
 public:
  GemHandles() { _type = EUnitType::Gem; }
  void Setup(const LevelUnit& data) override;
  void Collect(IUnit* target) override;
  void Dispose();

  float duration = 0.5f;
  float durationIncreasePerGem = 0.1f;
  std::vector<Ref<Gems>> gems;
  bool _flagCollectGem = false;

 protected:
  void Start() override;

 private:
  int _gemCount = 0;
};

}  // namespace kb
