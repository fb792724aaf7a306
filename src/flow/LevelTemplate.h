#pragma once
// A loaded level asset, ready to be installed by the level root: the checked level and the two
// indexes it was loaded for (the asset it came from and the level counter it serves).
#include <memory>

#include "level/LevelData.h"

namespace kb {

class LevelTemplate {
 public:
  explicit LevelTemplate(LevelData level) : data(std::move(level)) {}

  LevelData data;

  int CurrentRealLevelIndex() const { return _real; }
  int CurrentFakeLevelIndex() const { return _fake; }
  void SetLevelLoaded(int realLevelIndex, int fakeLevelIndex) {
    _real = realLevelIndex;
    _fake = fakeLevelIndex;
  }

 private:
  int _real = -1;
  int _fake = -1;
};

using LevelTemplatePtr = std::shared_ptr<LevelTemplate>;

}  // namespace kb
