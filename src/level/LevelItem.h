#pragma once
// One button of a level list: it shows its place among its siblings plus one, and a click makes
// that level the player's next (the counter is its zero-based place) and opens the game scene.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace kb {

class Label;

class LevelItem : public Component {
 public:
  Ref<Label> level;

  void OnClickLevelItem();
  // The level counter the button stands for.
  int LevelIndex() const;

 protected:
  void Start() override;
};

}  // namespace kb
