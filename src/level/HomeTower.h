#pragma once
// The hero's own tower, on the left; rooms grow on it as the first visit tower shrinks.
#include "level/Tower.h"

namespace kb {

class HomeTower : public Tower {
 public:
  // The scene's home tower, looked up at first use and kept while it lives.
  static HomeTower* Instance();

  static constexpr float kLocalX = -300;
  static constexpr float kLeftInset = 20;

 protected:
  void StartTower() override;
};

}  // namespace kb
