#pragma once
// A tower the hero visits: its rooms hold the level's content and shrink away as he empties them.
#include "level/Tower.h"

namespace kb {

class VisitTower : public Tower {
 public:
  // The scene's first visit tower, looked up at first use and kept while it lives.
  static VisitTower* Instance();

  static constexpr float kRoomWidth = 368.83f;
  static constexpr float kRoomHeight = 306;

 protected:
  void StartTower() override;
};

}  // namespace kb
