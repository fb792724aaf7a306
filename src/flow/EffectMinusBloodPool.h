#pragma once
// Fifteen floating minus numbers over a boss, in three groups of five: "-L", "-(L+1)" and
// "-(L+2)", L being the level being played (zero-based: the looped asset past the last level
// asset, else the counter). GenerateEffect floats a free number of a random group.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace kb {

class EffectMinusBossBlood;

class EffectMinusBloodPool : public Component {
 public:
  // Makes one number (hidden) under the given parent; the standard number when empty.
  std::function<EffectMinusBossBlood*(Node* parent)> effectMinusBlood;
  std::vector<Ref<EffectMinusBossBlood>> pooler;

  static constexpr int kGroups = 3;
  static constexpr int kPerGroup = 5;

  void GenerateEffect();
  // Floats a free number of group g (1 to 3); false when all five of it are shown.
  bool GenerateEffect(int group);
  void HideAllEffect();

  static int LevelNumber();

 protected:
  void Start() override;
};

}  // namespace kb
